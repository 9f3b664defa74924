// FreeDictEntry: headword-line grammar and the length rules of the target
// fields. Senses are only ever kept whole, so a cut never leaves half a
// meaning behind.
#include "tools/importer/FreeDictEntry.h"

#include <QStringDecoder>
#include <QStringList>

namespace {


// Counts code points rather than UTF-16 units: the low half of a surrogate pair is skipped, so
// "a😀" (three units) counts as 2.
qsizetype characters(const QString& s)
{
    qsizetype n = 0;
    for (qsizetype i = 0; i < s.size(); ++i)
        if (!s.at(i).isLowSurrogate())
            ++n;
    return n;
}

QString leftCharacters(const QString& s, int max)
{
    // Working in UCS-4 keeps a cut from ever splitting a surrogate pair; `max` counts code points,
    // as in characters().
    const QList<uint> codePoints = s.toUcs4();
    if (codePoints.size() <= max)
        return s;
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(codePoints.constData()), max);
}

// Joins whole parts while the result stays within `max` characters.
QString joinWhole(const QStringList& parts, const QString& separator, int max)
{
    QString joined;
    // Stops at the first part that would overflow, so no later, shorter part is added after it;
    // the result is empty when the first part alone is longer than `max`. With "ab", "cd",
    // separator "; " and max 5: "ab" fits, "ab; cd" is 6, so the result is "ab".
    for (const QString& part : parts) {
        const QString candidate = joined.isEmpty() ? part : joined + separator + part;
        if (characters(candidate) > max)
            break;
        joined = candidate;
    }
    return joined;
}

struct HeadwordLine
{
    QString headword;
    QString pronunciation;
    QStringList abbreviations;
};

std::optional<HeadwordLine> parseHeadwordLine(const QString& line)
{
    // Annotations start at the first /, ( or < that opens the line or follows
    // a blank, so "and/or" or "a(b)" stay part of the headword.
    qsizetype start = line.size();
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if ((c == u'/' || c == u'(' || c == u'<') && (i == 0 || line.at(i - 1).isSpace())) {
            start = i;
            break;
        }
    }
    HeadwordLine result;
    result.headword = line.left(start).trimmed();
    qsizetype i = start;
    // Walks the bracketed groups one after another; blanks between them are skipped.
    while (i < line.size()) {
        const QChar open = line.at(i);
        if (open.isSpace()) {
            ++i;
            continue;
        }
        const QChar close = open == u'/' ? u'/' : open == u'(' ? u')' : open == u'<' ? u'>' : QChar();
        if (close.isNull())
            return std::nullopt; // stray text after the annotations
        const qsizetype end = line.indexOf(close, i + 1);
        if (end < 0)
            return std::nullopt; // annotation never closed
        // Only the first slash pair becomes the pronunciation; later pairs and every <...> group
        // are passed over.
        if (open == u'/' && result.pronunciation.isEmpty())
            result.pronunciation = line.mid(i + 1, end - i - 1).trimmed();
        if (open == u'(') {
            const QString abbreviation = line.mid(i + 1, end - i - 1).simplified();
            // Empty parentheses add no abbreviation.
            if (!abbreviation.isEmpty())
                result.abbreviations << abbreviation;
        }
        i = end + 1;
    }
    return result;
}

} // namespace

// Keeps the entry and drops its pronunciation.
std::optional<ImportEntry> parseFreeDictEntry(const QByteArray& text, const QString& indexKey)
{
    std::optional<FreeDictRow> row = parseFreeDictRow(text, indexKey);
    if (!row)
        return std::nullopt;
    return row->entry;
}

std::optional<FreeDictRow> parseFreeDictRow(const QByteArray& text, const QString& indexKey)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString decoded = decoder(text);
    // Invalid UTF-8 rejects the whole entry rather than replacing characters.
    if (decoder.hasError())
        return std::nullopt;

    QStringList lines = decoded.split(u'\n');
    for (QString& line : lines)
        line = line.trimmed();
    // The first line must be the headword line, so an entry that opens with a blank line is
    // rejected.
    if (lines.isEmpty() || lines.first().isEmpty())
        return std::nullopt;

    const std::optional<HeadwordLine> head = parseHeadwordLine(lines.first());
    // A headword over kHeadwordMax code points is rejected, never shortened.
    if (!head || head->headword.isEmpty() || characters(head->headword) > kHeadwordMax)
        return std::nullopt;

    QStringList senses;
    // Blank lines between senses are dropped; each remaining line is one sense.
    for (qsizetype i = 1; i < lines.size(); ++i)
        if (!lines.at(i).isEmpty())
            senses << lines.at(i);
    if (senses.isEmpty())
        return std::nullopt;

    ImportEntry entry;
    entry.headword = head->headword;
    entry.translation = joinWhole(senses, QStringLiteral("; "), kTranslationMax);
    if (entry.translation.isEmpty()) // a first sense longer than the field
        entry.translation = leftCharacters(senses.first(), kTranslationMax);

    QStringList keys;
    // Abbreviations keep their order with duplicates removed.
    for (const QString& abbreviation : head->abbreviations)
        if (!keys.contains(abbreviation))
            keys << abbreviation;
    const QString key = indexKey.trimmed();
    // The index key is added only when it differs from the lowercased headword: headword "Apple"
    // with key "apple" adds nothing. Keys that no longer fit kKeysMax are dropped whole.
    if (!key.isEmpty() && key != entry.headword.toLower() && !keys.contains(key))
        keys << key;
    entry.keys = joinWhole(keys, QStringLiteral(" "), kKeysMax);
    return FreeDictRow{ entry, head->pronunciation };
}
