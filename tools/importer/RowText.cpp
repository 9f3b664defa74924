// RowText: the mark is the part-of-speech label the Apertium rows are given
// (ApertiumEntry.h), so a word that merely ends in a dot is never one.
#include "tools/importer/RowText.h"
#include "tools/importer/ApertiumEntry.h"

#include <QRegularExpression>

#include <vector>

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

QString withoutRepeatedAlternatives(const QString& translation)
{
    static const QRegularExpression number(QStringLiteral("^(\\d+)\\. "));
    const QString mark = partOfSpeechMark(translation);
    const QStringList pieces = translation.mid(mark.size()).split(QStringLiteral("; "));
    const bool numbered = pieces.size() > 1;
    std::vector<QStringList> senses;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        QString piece = pieces[i];
        const QRegularExpressionMatch match = number.match(piece);
        if (match.hasMatch() != numbered || (numbered && match.captured(1).toInt() != i + 1))
            return translation;
        piece.remove(0, match.capturedLength());
        const QStringList synonyms = piece.split(QStringLiteral(", "));
        for (const QString& synonym : synonyms)
            if (synonym.trimmed().isEmpty() || synonym.count(u'(') != synonym.count(u')'))
                return translation;
        senses.push_back(synonyms);
    }
    QStringList seen;
    bool repeated = false;
    std::vector<QStringList> kept;
    for (const QStringList& synonyms : senses) {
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
    QStringList parts;
    for (size_t i = 0; i < kept.size(); ++i)
        parts << (kept.size() > 1 ? QStringLiteral("%1. ").arg(i + 1) : QString()) + kept[i].join(QStringLiteral(", "));
    return mark + parts.join(QStringLiteral("; "));
}
