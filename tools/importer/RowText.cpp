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
