// SupplementaryRows: reads the list and gives its translations to the rows.
#include "tools/importer/SupplementaryRows.h"

#include "tools/importer/ApertiumEntry.h"
#include "tools/importer/ImportError.h"
#include "tools/importer/ReaderList.h"
#include "tools/importer/RowText.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// The part-of-speech mark of an Apertium book's text, "" for the others.
QString markOf(const Book& book, const QString& text)
{
    return book.isApertium() ? partOfSpeechMark(text) : QString();
}

const QRegularExpression& numberedSense()
{
    static const QRegularExpression number(QStringLiteral("^\\d+\\. |; \\d+\\. "));
    return number;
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
    SupplementaryRows rows;
    readReaderList(path, { QStringLiteral("book"), QStringLiteral("headword"), QStringLiteral("translation") },
                   [&](const ReaderListLine& line) {
                       rows.add(line.book, line.fields[1], line.fields[2].trimmed(), line.where);
                   });
    return rows;
}

void SupplementaryRows::add(const Book& book, const QString& headword, const QString& translation,
                            const QString& where)
{
    if (!fitsField(translation, kTranslationMax) || !fitsField(headword, kHeadwordMax))
        throw ImportError(QStringLiteral("%1: \"%2\" is longer than a row holds").arg(where, headword));
    for (const Line& line : m_lines)
        if (line.book == &book && line.headword == headword && line.translation == translation)
            throw ImportError(QStringLiteral("%1: \"%2\" of %3 / %4 is listed already at %5")
                                  .arg(where, translation, book.name, headword, line.where));
    m_lines.push_back({ &book, headword, translation, where });
}

SupplementaryRows::Applied SupplementaryRows::applyTo(std::vector<BookRow>& rows, const std::vector<const Book*>& books,
                                                      const std::function<void(BookRow&)>& newRow) const
{
    Applied applied;
    for (const Line& line : m_lines) {
        const Book& ofBook = *line.book;
        const auto found = std::find(books.begin(), books.end(), &ofBook);
        const size_t book = size_t(found - books.begin());
        const QString said = line.where.isEmpty() ? ofBook.name + u'\t' + line.headword : line.where;
        if (found == books.end()) {
            applied.unused << said + QStringLiteral(": no book \"%1\" was imported").arg(ofBook.name);
            continue;
        }
        const QString mark = markOf(ofBook, line.translation);
        const QString sense = line.translation.mid(mark.size());
        auto row = std::find_if(rows.begin(), rows.end(), [&](const BookRow& r) {
            return r.book == book && r.entry.headword == line.headword
                && (!ofBook.isApertium() || markOf(ofBook, r.entry.translation) == mark);
        });
        if (row == rows.end()) {
            rows.push_back({ ImportEntry{ line.headword, line.translation, QString() }, book, true });
            if (newRow)
                newRow(rows.back());
            ++applied.added;
            continue;
        }
        QString& text = row->entry.translation;
        const QString senses = text.mid(mark.size());
        const QStringList present = splitAlternatives(senses);
        const QStringList given = splitAlternatives(sense);
        if (std::all_of(given.begin(), given.end(), [&](const QString& a) { return present.contains(a); })) {
            applied.unused << said + QStringLiteral(": the row holds \"%1\" already").arg(sense);
            continue;
        }
        const QString longer = mark + withSense(senses, sense);
        if (!fitsField(longer, kTranslationMax)) {
            applied.unused << said + QStringLiteral(": the row would grow past its field");
            continue;
        }
        text = longer;
        row->byHand = true;
        ++applied.extended;
    }
    return applied;
}
