// SupplementaryRows: reads the list and gives its translations to the rows.
#include "tools/importer/SupplementaryRows.h"

#include "tools/importer/ApertiumEntry.h"
#include "tools/importer/ImportError.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace {

bool isApertiumBook(const QString& book)
{
    return book.endsWith(QStringLiteral("(Apertium)"));
}

// The part-of-speech mark of an Apertium book's text, "" for the others.
QString markOf(const QString& book, const QString& text)
{
    return isApertiumBook(book) ? partOfSpeechMark(text) : QString();
}

const QRegularExpression& numberedSense()
{
    static const QRegularExpression number(QStringLiteral("^\\d+\\. |; \\d+\\. "));
    return number;
}

// The alternatives of a text without its mark: senses and synonyms apart.
QStringList alternativesIn(const QString& text)
{
    static const QRegularExpression separator(QStringLiteral("; \\d+\\. |^\\d+\\. |, |; "));
    QStringList alternatives;
    for (const QString& part : text.split(separator, Qt::SkipEmptyParts))
        alternatives << part.trimmed();
    return alternatives;
}

// `senses` (without mark) with `sense` as its last, numbered.
QString withSense(const QString& senses, const QString& sense)
{
    if (!senses.contains(numberedSense()))
        return QStringLiteral("1. %1; 2. %2").arg(senses, sense);
    const qsizetype count = senses.count(numberedSense());
    return QStringLiteral("%1; %2. %3").arg(senses).arg(count + 1).arg(sense);
}

} // namespace

SupplementaryRows SupplementaryRows::load(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ImportError(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
    SupplementaryRows rows;
    const QString name = QFileInfo(path).fileName();
    int lineNumber = 0;
    while (!file.atEnd()) {
        ++lineNumber;
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList fields = line.split(u'\t');
        if (fields.size() < 3 || fields[0].isEmpty() || fields[1].isEmpty() || fields[2].trimmed().isEmpty())
            throw ImportError(QStringLiteral("%1:%2: want book, headword and translation").arg(path).arg(lineNumber));
        rows.add(fields[0], fields[1], fields[2].trimmed(), QStringLiteral("%1:%2").arg(name).arg(lineNumber));
    }
    return rows;
}

void SupplementaryRows::add(const QString& book, const QString& headword, const QString& translation,
                            const QString& where)
{
    if (translation.size() > kTranslationMax || headword.size() > kHeadwordMax)
        throw ImportError(QStringLiteral("%1: \"%2\" is longer than a row holds").arg(where, headword));
    for (const Line& line : m_lines)
        if (line.book == book && line.headword == headword && line.translation == translation)
            throw ImportError(QStringLiteral("%1: \"%2\" of %3 / %4 is listed already at %5")
                                  .arg(where, translation, book, headword, line.where));
    m_lines.push_back({ book, headword, translation, where });
}

SupplementaryRows::Applied SupplementaryRows::applyTo(std::vector<Row>& rows, const QStringList& bookNames,
                                                      const std::function<void(Row&)>& newRow) const
{
    Applied applied;
    for (const Line& line : m_lines) {
        const qsizetype book = bookNames.indexOf(line.book);
        const QString said = line.where.isEmpty() ? line.book + u'\t' + line.headword : line.where;
        if (book < 0) {
            applied.unused << said + QStringLiteral(": no book \"%1\" was imported").arg(line.book);
            continue;
        }
        const QString mark = markOf(line.book, line.translation);
        const QString sense = line.translation.mid(mark.size());
        auto row = std::find_if(rows.begin(), rows.end(), [&](const Row& r) {
            return r.second == size_t(book) && r.first.headword == line.headword
                && (!isApertiumBook(line.book) || markOf(line.book, r.first.translation) == mark);
        });
        if (row == rows.end()) {
            rows.push_back({ ImportEntry{ line.headword, line.translation, QString() }, size_t(book) });
            if (newRow)
                newRow(rows.back());
            ++applied.added;
            continue;
        }
        QString& text = row->first.translation;
        const QString senses = text.mid(mark.size());
        const QStringList present = alternativesIn(senses);
        const QStringList given = alternativesIn(sense);
        if (std::all_of(given.begin(), given.end(), [&](const QString& a) { return present.contains(a); })) {
            applied.unused << said + QStringLiteral(": the row holds \"%1\" already").arg(sense);
            continue;
        }
        const QString longer = mark + withSense(senses, sense);
        if (longer.size() > kTranslationMax) {
            applied.unused << said + QStringLiteral(": the row would grow past its field");
            continue;
        }
        text = longer;
        ++applied.extended;
    }
    return applied;
}
