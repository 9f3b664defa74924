// RowText: the mark is the part-of-speech label the Apertium rows are given
// (ApertiumEntry.h), so a word that merely ends in a dot is never one.
#include "tools/importer/RowText.h"
#include "tools/importer/ApertiumEntry.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// `text` cut at each `separator` outside brackets; `closed` tells whether
// every bracket was opened and closed in turn.
QStringList splitOutsideBrackets(const QString& text, QStringView separator, bool& closed)
{
    // Depth counts the brackets open so far, and a separator is cut only at depth 0; `closed`
    // starts true and can only turn false.
    QStringList pieces;
    int depth = 0;
    closed = true;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'(') {
            ++depth;
        } else if (text[i] == u')') {
            // A ")" with nothing open marks the text unclosed, but depth stays at 0, so later
            // separators still cut: "a) b; c" gives "a) b" and "c".
            closed = closed && depth > 0;
            depth = std::max(depth - 1, 0);
        } else if (depth == 0 && QStringView(text).sliced(i).startsWith(separator)) {
            pieces << text.mid(start, i - start);
            start = i + separator.size();
            // The loop's ++i then lands just past the separator: in "a; b" the cut is at 1, start
            // becomes 3, and the next character read is 3.
            i = start - 1;
        }
    }
    // The last piece is always added, so an empty text gives one empty piece and "a; " gives "a"
    // and "".
    pieces << text.mid(start);
    // A bracket still open at the end runs to the end and keeps the whole rest in one piece: "a
    // (b; c" is one piece, not exact.
    closed = closed && depth == 0;
    return pieces;
}

} // namespace

RowParts RowParts::of(const QString& translation, bool marked)
{
    // Only a leading number, a dot and one blank count as a sense number.
    static const QRegularExpression numberPattern(QStringLiteral("^(\\d+)\\. "));
    RowParts parts;
    parts.mark = marked ? partOfSpeechMark(translation) : QString();
    bool closed = true;
    const QStringList pieces = splitOutsideBrackets(translation.mid(parts.mark.size()), u"; ", closed);
    parts.exact = closed;
    // The split always gives at least one piece, so first() is there; the first piece alone
    // decides whether the row is numbered.
    parts.numbered = pieces.first().startsWith(QStringLiteral("1. "));
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const QRegularExpressionMatch number = numberPattern.match(pieces[i]);
        // Numbered rows need "1. ", "2. ", ... in turn and unnumbered rows no number at all: "1.
        // a; 3. b" is read as two senses but not exact.
        if (number.hasMatch() != parts.numbered || (parts.numbered && number.captured(1).toInt() != i + 1))
            parts.exact = false;
        // With no number the captured length is 0 and the piece stays whole.
        const QStringList synonyms = splitOutsideBrackets(pieces[i].mid(number.capturedLength()), u", ", closed);
        for (const QString& synonym : synonyms)
            parts.exact = parts.exact && !synonym.trimmed().isEmpty();
        parts.senses.push_back(synonyms);
    }
    // The round trip catches what the checks above let through: "01. a" reads as sense 1 but gives
    // back "1. a".
    parts.exact = parts.exact && parts.text() == translation;
    return parts;
}

QStringList RowParts::alternatives() const
{
    QStringList all;
    for (const QStringList& synonyms : senses)
        for (const QString& synonym : synonyms)
            if (const QString alternative = synonym.trimmed(); !alternative.isEmpty())
                all << alternative;
    return all;
}

QString RowParts::text() const
{
    QStringList parts;
    for (size_t i = 0; i < senses.size(); ++i)
        parts << (numbered ? QStringLiteral("%1. ").arg(i + 1) : QString()) + senses[i].join(QStringLiteral(", "));
    return mark + parts.join(QStringLiteral("; "));
}

QStringList splitAlternatives(const QString& translation, QString* mark)
{
    const RowParts parts = RowParts::of(translation);
    if (mark)
        *mark = parts.mark;
    return parts.alternatives();
}

std::optional<RowParts> splitRow(const QString& translation)
{
    RowParts parts = RowParts::of(translation);
    if (!parts.exact)
        return std::nullopt;
    return parts;
}

QString withoutRepeatedAlternatives(const QString& translation)
{
    std::optional<RowParts> split = splitRow(translation);
    // Several senses are numbered, one is not; any other text stays as it is.
    if (!split || split->numbered != (split->senses.size() > 1))
        return translation;
    QStringList seen;
    bool repeated = false;
    std::vector<QStringList> kept;
    for (const QStringList& synonyms : split->senses) {
        QStringList left;
        for (const QString& synonym : synonyms) {
            // The first occurrence stays and later ones go; the comparison is exact, so "Go" and
            // "go" are both kept.
            repeated = repeated || seen.contains(synonym);
            if (!seen.contains(synonym)) {
                seen << synonym;
                left << synonym;
            }
        }
        if (!left.isEmpty())
            kept.push_back(left);
    }
    if (!repeated)
        return translation;
    split->senses = kept;
    split->numbered = kept.size() > 1;
    return split->text();
}
