// SuggestionMail: the plain-text mails a suggestion becomes, the subject and
// the address, as pure functions of the windows' texts. Translations hold one
// sense per line with CR breaks; every body line ends with CR.
#pragma once

#include <QByteArray>
#include <QString>

// One entry as the suggestion windows hold it.
struct SuggestedEntry
{
    QString word;          // W: the headword
    QString translation;   // T: one sense per line, CR between lines
    QString keys;          // K: further search words
};

namespace SuggestionMail {

// J(x): the senses of a translation made into one line, "; " between them.
QString joinSenses(const QString& translation);

// The new-entry mail's body.
QString newEntryBody(const SuggestedEntry& entry);
// The change mail's body: the entry as opened, then as edited.
QString changeBody(const SuggestedEntry& opened, const SuggestedEntry& edited);

// "Entry Suggestion for ES - " + dictionary (ES from the edition code).
QString newEntrySubject(const QString& editionCode, const QString& dictionary);
// "Entry Modify for ES - " + dictionary.
QString changeSubject(const QString& editionCode, const QString& dictionary);

// mailbox + "@" + domain.
QString address(const QString& mailbox, const QString& domain);

// What the mail program reads on its standard input: the body's UTF-8 bytes
// with LF line ends (a mail program reads a CR-only text as one line), then
// one LF.
QByteArray standardInput(const QString& body);

} // namespace SuggestionMail
