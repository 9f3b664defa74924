// SupplementaryRows: reads the list and gives its translations to the rows.
#include "tools/importer/SupplementaryRows.h"

#include "tools/importer/ApertiumEntry.h"
#include "tools/importer/ImportError.h"
#include "tools/importer/ReaderList.h"
#include "tools/importer/RowText.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace {

// The senses of a text without mark as the row shows them: numbered when
// several.
QString sensesText(std::vector<QStringList> senses)
{
    RowParts parts;
    parts.numbered = senses.size() > 1;
    parts.senses = std::move(senses);
    return parts.text();
}

// `senses` (without mark) with the senses of `added` after its own,
// numbered on ("1. hair; 2. coat" and "1. fur; 2. wool": four senses).
QString withSenses(const QString& senses, const QString& added)
{
    std::vector<QStringList> all = RowParts::of(senses, false).senses;
    for (const QStringList& sense : RowParts::of(added, false).senses)
        all.push_back(sense);
    return sensesText(std::move(all));
}

// `senses` (without mark) with the senses of `first` in front, their
// translations left out where the row had them ("1. hall; 2. room" with
// "room": "1. room; 2. hall"). A line of one sense that the row holds in
// one sense puts that sense first, its own translations leading
// ("room, space" with "space": "space, room").
QString withSensesFirst(const QString& senses, const QString& first)
{
    std::vector<QStringList> all = RowParts::of(first, false).senses;
    const bool oneSense = all.size() == 1;
    QSet<QString> moved;
    for (const QStringList& sense : std::as_const(all))
        for (const QString& alternative : sense)
            moved.insert(alternative);
    bool merged = false;
    for (QStringList kept : RowParts::of(senses, false).senses) {
        const qsizetype had = kept.size();
        kept.removeIf([&moved](const QString& alternative) { return moved.contains(alternative); });
        if (kept.isEmpty())
            continue;
        if (oneSense && !merged && had - kept.size() == moved.size()) {
            all.front() << kept;
            merged = true;
            continue;
        }
        all.push_back(kept);
    }
    return sensesText(std::move(all));
}

QString rowKey(size_t book, const QString& headword)
{
    return QString::number(book) + u'\t' + headword;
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
    // Book and headword → the rows, in order, so a line looks at its own rows alone.
    QHash<QString, std::vector<size_t>> rowsOf;
    for (size_t i = 0; i < rows.size(); ++i)
        rowsOf[rowKey(rows[i].book, rows[i].entry.headword)].push_back(i);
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
        const RowParts given = RowParts::of(line.translation, ofBook.isApertium());
        std::vector<size_t>& candidates = rowsOf[rowKey(book, line.headword)];
        const auto row = std::find_if(candidates.begin(), candidates.end(), [&](size_t r) {
            return !ofBook.isApertium() || partOfSpeechMark(rows[r].entry.translation) == given.mark;
        });
        if (row == candidates.end()) {
            candidates.push_back(rows.size());
            rows.push_back({ ImportEntry{ line.headword, line.translation, QString() }, book, true });
            if (newRow)
                newRow(rows.back());
            ++applied.added;
            applied.done.push_back({ book, line.headword, said + QStringLiteral(": a row of its own") });
            continue;
        }
        const QString done = applyToRow(line, given, rows[*row], applied, said);
        if (!done.isEmpty())
            applied.done.push_back({ book, line.headword, said + QStringLiteral(": ") + done });
    }
    return applied;
}

QString SupplementaryRows::applyToRow(const Line& line, const RowParts& given, BookRow& row, Applied& applied,
                                      const QString& said)
{
    const QString& mark = given.mark;
    QString& text = row.entry.translation;
    const QString senses = text.mid(mark.size());
    const QString sense = line.translation.mid(mark.size());
    const QStringList present = RowParts::of(senses, false).alternatives();
    const QStringList alternatives = given.alternatives();
    if (std::all_of(alternatives.begin(), alternatives.end(), [&](const QString& a) { return present.contains(a); })) {
        // The reader's order: the line's senses first, the row's others after.
        const QString reordered = mark + withSensesFirst(senses, sense);
        QStringList before = present;
        QStringList after = RowParts::of(reordered.mid(mark.size()), false).alternatives();
        before.sort();
        after.sort();
        if (before != after) {
            applied.unused << said + QStringLiteral(": the row cannot be put in the order \"%1\"").arg(sense);
            return {};
        }
        // A row that reads so already is kept so, unless a line above keeps it so already.
        const bool readSo = text == reordered;
        if (readSo && row.byHand) {
            applied.unused << said + QStringLiteral(": the row reads so already and is the reader's");
            return {};
        }
        text = reordered;
        row.byHand = true;
        ++applied.reordered;
        applied.readSo += readSo;
        return readSo ? QStringLiteral("kept in the order it has (\"%1\" first)").arg(sense)
                      : QStringLiteral("put \"%1\" first").arg(sense);
    }
    if (std::all_of(present.begin(), present.end(), [&](const QString& a) { return alternatives.contains(a); })) {
        // The reader's whole row, the row's translations among its own.
        text = line.translation;
        row.byHand = true;
        ++applied.reordered;
        return QStringLiteral("written in the row's place");
    }
    const QString longer = mark + withSenses(senses, sense);
    if (!fitsField(longer, kTranslationMax)) {
        applied.unused << said + QStringLiteral(": the row would grow past its field");
        return {};
    }
    text = longer;
    row.byHand = true;
    ++applied.extended;
    return QStringLiteral("\"%1\" added as a further sense").arg(sense);
}
