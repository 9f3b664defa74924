// ReviewedRows: reads the reviewed list and takes its alternatives out of
// the rows as they are shown.
#include "tools/importer/ReviewedRows.h"

#include "tools/importer/ImportEntry.h"
#include "tools/importer/ImportError.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

namespace {

QString keyOf(const QString& book, const QString& headword)
{
    return book + u'\t' + headword;
}

// "2. " in front of a sense.
const QRegularExpression& senseNumber()
{
    static const QRegularExpression number(QStringLiteral("^\\d+\\. "));
    return number;
}

// "n. ", "adj. ", "v. " in front of an Apertium row.
const QRegularExpression& partOfSpeechMark()
{
    static const QRegularExpression mark(QStringLiteral("^[a-z]+\\. (?=\\S)"));
    return mark;
}

QString withoutNumber(QString text)
{
    return text.remove(senseNumber());
}

} // namespace

ReviewedRows ReviewedRows::load(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ImportError(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
    ReviewedRows reviewed;
    int lineNumber = 0;
    while (!file.atEnd()) {
        ++lineNumber;
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList fields = line.split(u'\t');
        if (fields.size() < 3 || fields[0].isEmpty() || fields[1].isEmpty() || fields[2].isEmpty())
            throw ImportError(QStringLiteral("%1:%2: want book, headword and alternative").arg(path).arg(lineNumber));
        reviewed.add(fields[0], fields[1], fields[2]);
    }
    return reviewed;
}

void ReviewedRows::add(const QString& book, const QString& headword, const QString& alternative)
{
    QString shown = withoutNumber(alternative.trimmed());
    if (book.endsWith(QStringLiteral("(Apertium)")))
        shown.remove(partOfSpeechMark());
    m_out[keyOf(book, headword)].insert(withoutNumber(shown));
}

ReviewedRows::Kept ReviewedRows::apply(ImportEntry& entry, const QString& book) const
{
    const auto found = m_out.constFind(keyOf(book, entry.headword));
    if (found == m_out.constEnd())
        return Kept::All;
    const QSet<QString>& out = *found;
    if (out.contains(QStringLiteral("*")))
        return Kept::None;

    QString text = entry.translation;
    QString mark;
    if (book.endsWith(QStringLiteral("(Apertium)"))) {
        const QRegularExpressionMatch m = partOfSpeechMark().match(text);
        if (m.hasMatch()) {
            mark = m.captured();
            text.remove(0, mark.size());
        }
    }
    // An Apertium sense is one translation, a FreeDict one a list of them.
    QStringList senses;
    bool dropped = false;
    for (const QString& numbered : text.split(QStringLiteral("; "))) {
        const QString sense = withoutNumber(numbered);
        if (out.contains(sense)) {
            dropped = true;
            continue;
        }
        QStringList alternatives = sense.split(QStringLiteral(", "));
        const qsizetype before = alternatives.size();
        alternatives.removeIf([&](const QString& alternative) { return out.contains(alternative); });
        dropped = dropped || alternatives.size() != before;
        if (!alternatives.isEmpty())
            senses << alternatives.join(QStringLiteral(", "));
    }
    if (senses.isEmpty())
        return Kept::None;
    if (!dropped)
        return Kept::All;
    if (senses.size() > 1)
        for (qsizetype i = 0; i < senses.size(); ++i)
            senses[i] = QStringLiteral("%1. %2").arg(i + 1).arg(senses[i]);
    entry.translation = mark + senses.join(QStringLiteral("; "));
    return Kept::Some;
}
