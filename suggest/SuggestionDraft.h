// SuggestionDraft: what the user typed in a suggestion window and did not
// send, kept when the program ends without asking (a signal, a logout) and
// given back when that window opens next. The drafts of all windows live in
// one small JSON file in the data folder, one draft per window kind.
#pragma once

#include <QMap>
#include <QString>
#include <optional>

struct SuggestionDraft
{
    QString word;
    QString translation;   // CR between lines, as the form gives it
    QString keys;
    QString dictionary;    // the dictionary the suggestion is for
    // A change to an entry keeps the entry as it was opened.
    QString oldWord;
    QString oldTranslation;
    QString oldKeys;

    bool operator==(const SuggestionDraft&) const = default;
};

namespace SuggestionDrafts {

// The window kinds a draft belongs to.
inline const QString kNewEntry = QStringLiteral("newEntry");
inline const QString kModifyEntry = QStringLiteral("modifyEntry");

// The file's bytes and back; a file that does not parse holds no draft.
QByteArray encode(const QMap<QString, SuggestionDraft>& drafts);
QMap<QString, SuggestionDraft> decode(const QByteArray& bytes);

// Puts the drafts given in the file at path, beside the kinds it already
// holds (a draft not yet taken back stays). Throws IOException when the
// file cannot be written.
void keep(const QString& path, const QMap<QString, SuggestionDraft>& drafts);
// The draft of a kind, taken out of the file; none when there is none or
// the file cannot be read. A file left with no draft goes.
std::optional<SuggestionDraft> take(const QString& path, const QString& kind);

} // namespace SuggestionDrafts
