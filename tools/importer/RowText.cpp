// RowText: the mark is the part-of-speech label the Apertium rows are given
// (ApertiumEntry.h), so a word that merely ends in a dot is never one.
#include "tools/importer/RowText.h"
#include "tools/importer/ApertiumEntry.h"

#include <QRegularExpression>

QStringList splitAlternatives(const QString& translation, QString* mark)
{
    static const QRegularExpression separator(QStringLiteral("; \\d+\\. |^\\d+\\. |, |; "));
    const QString lead = partOfSpeechMark(translation);
    if (mark)
        *mark = lead;
    QStringList alternatives;
    for (const QString& part : translation.mid(lead.size()).split(separator, Qt::SkipEmptyParts))
        alternatives << part.trimmed();
    return alternatives;
}

QString RowParts::text() const
{
    QStringList parts;
    for (size_t i = 0; i < senses.size(); ++i)
        parts << (numbered ? QStringLiteral("%1. ").arg(i + 1) : QString()) + senses[i].join(QStringLiteral(", "));
    return mark + parts.join(QStringLiteral("; "));
}

std::optional<RowParts> splitRow(const QString& translation)
{
    static const QRegularExpression numberPattern(QStringLiteral("^(\\d+)\\. "));
    RowParts split;
    split.mark = partOfSpeechMark(translation);
    const QStringList pieces = translation.mid(split.mark.size()).split(QStringLiteral("; "));
    split.numbered = pieces.first().startsWith(QStringLiteral("1. "));
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        QString piece = pieces[i];
        const QRegularExpressionMatch number = numberPattern.match(piece);
        if (number.hasMatch() != split.numbered || (split.numbered && number.captured(1).toInt() != i + 1))
            return std::nullopt;
        piece.remove(0, number.capturedLength());
        const QStringList synonyms = piece.split(QStringLiteral(", "));
        for (const QString& synonym : synonyms)
            if (synonym.trimmed().isEmpty() || synonym.count(u'(') != synonym.count(u')'))
                return std::nullopt;
        split.senses.push_back(synonyms);
    }
    if (split.text() != translation)
        return std::nullopt;
    return split;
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
