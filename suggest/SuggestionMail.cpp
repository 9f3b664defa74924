// The suggestion mails, line by line. The header spellings and hyphen counts
// are what the maker's mail filters look for: keep them as they are.
#include "suggest/SuggestionMail.h"

namespace {

const QChar CR(u'\r');
const QChar TAB(u'\t');

const QString kAppearanceHeader = QStringLiteral("---------- ENTRY APPEAREANCE: ------------");
const QString kModifiesHeader = QStringLiteral("---------------- MODIFIES: ----------------");
const QString kTabSeparatedHeader = QStringLiteral("---------- TAB-SEPARATED ENTRY: ----------");

// Appends one line and its CR; a text of several lines gives several lines.
void line(QString& body, const QString& text = QString())
{
    body += text;
    body += CR;
}

QString tabSeparated(const SuggestedEntry& entry)
{
    return entry.word + TAB + SuggestionMail::joinSenses(entry.translation) + TAB + entry.keys;
}

QString yesNo(const QString& label, bool changed)
{
    return label + (changed ? QStringLiteral("yes") : QStringLiteral("no"));
}

// A dictionary name may hold a line break (one built-in name ends with CR);
// in a subject it would start a new mail header.
QString oneLine(QString text)
{
    text.replace(CR, u' ');
    text.replace(u'\n', u' ');
    return text;
}

QString editionTag(const QString& editionCode)
{
    return editionCode.left(2).toUpper();
}

} // namespace

namespace SuggestionMail {

QString joinSenses(const QString& translation)
{
    QString joined = translation;
    joined.replace(CR, QStringLiteral("; "));
    return joined;
}

QString newEntryBody(const SuggestedEntry& entry)
{
    QString body;
    line(body, kAppearanceHeader);
    line(body);
    line(body, entry.word);
    line(body, entry.translation);
    line(body);
    line(body, QStringLiteral("Keys: ") + entry.keys);
    line(body);
    line(body, kTabSeparatedHeader);
    line(body);
    line(body, tabSeparated(entry));
    return body;
}

QString changeBody(const SuggestedEntry& opened, const SuggestedEntry& edited)
{
    QString body;
    line(body, kAppearanceHeader);
    line(body);
    line(body, QStringLiteral("OLD:"));
    line(body, opened.word);
    line(body, opened.translation);
    line(body, QStringLiteral("Keys: ") + opened.keys);
    line(body);
    line(body, QStringLiteral("NEW:"));
    line(body, edited.word);
    line(body, edited.translation);
    line(body, QStringLiteral("Keys: ") + edited.keys);
    line(body);
    line(body, kModifiesHeader);
    line(body);
    line(body, yesNo(QStringLiteral("Word: "), opened.word != edited.word));
    line(body, yesNo(QStringLiteral("Translation: "), opened.translation != edited.translation));
    line(body, yesNo(QStringLiteral("Keys: "), opened.keys != edited.keys));
    line(body);
    line(body, kTabSeparatedHeader);
    line(body);
    line(body, QStringLiteral("OLD:"));
    line(body, tabSeparated(opened));
    line(body);
    line(body, QStringLiteral("NEW:"));
    line(body, tabSeparated(edited));
    return body;
}

QString newEntrySubject(const QString& editionCode, const QString& dictionary)
{
    return oneLine(QStringLiteral("Entry Suggestion for ") + editionTag(editionCode) + QStringLiteral(" - ") + dictionary);
}

QString changeSubject(const QString& editionCode, const QString& dictionary)
{
    return oneLine(QStringLiteral("Entry Modify for ") + editionTag(editionCode) + QStringLiteral(" - ") + dictionary);
}

QString address(const QString& mailbox, const QString& domain)
{
    return mailbox + u'@' + domain;
}

QByteArray standardInput(const QString& body)
{
    QString text = body;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(CR, u'\n');
    return text.toUtf8() + '\n';
}

} // namespace SuggestionMail
