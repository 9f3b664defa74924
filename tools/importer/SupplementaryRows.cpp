// SupplementaryRows: reads the list and gives its translations to the rows.
#include "tools/importer/SupplementaryRows.h"

#include "tools/importer/ApertiumEntry.h"
#include "tools/importer/ImportError.h"
#include "tools/importer/ReaderList.h"
#include "tools/importer/RowText.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <optional>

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

// `senses` (without mark) with the senses of `added` at `place`, numbered
// on ("1. hair; 2. coat" and "fur" last: "1. hair; 2. coat; 3. fur"); a
// translation it gives leaves the row's own sense (a sense left with none
// goes).
QString withSensesAt(const QString& senses, const QString& added, int place)
{
    const std::vector<QStringList> given = RowParts::of(added, false).senses;
    QSet<QString> moved;
    for (const QStringList& sense : given)
        for (const QString& alternative : sense)
            moved.insert(alternative);
    std::vector<QStringList> all;
    for (QStringList kept : RowParts::of(senses, false).senses) {
        kept.removeIf([&moved](const QString& alternative) { return moved.contains(alternative); });
        if (!kept.isEmpty())
            all.push_back(kept);
    }
    const size_t at = place == ReaderSense::kAfterTheRows ? all.size() : std::min<size_t>(size_t(place - 1), all.size());
    all.insert(all.begin() + qsizetype(at), given.begin(), given.end());
    return sensesText(std::move(all));
}

// The line's senses as the row notes them, the first at the line's place.
std::vector<ReaderSense> readerSensesOf(const QString& text, int place)
{
    std::vector<ReaderSense> senses;
    for (const QStringList& sense : RowParts::of(text, false).senses) {
        senses.push_back({ sense, place });
        if (place != ReaderSense::kAfterTheRows)
            ++place;
    }
    return senses;
}

void noteReaderSenses(BookRow& row, const QString& text, int place)
{
    const std::vector<ReaderSense> given = readerSensesOf(text, place);
    row.readerSenses.insert(row.readerSenses.end(), given.begin(), given.end());
}

// The place a line's field gives: first when empty, "last", or a number
// from 1; none when it is none of these.
std::optional<int> placeNamed(const QString& field)
{
    if (field.isEmpty())
        return 1;
    if (field == u"last")
        return ReaderSense::kAfterTheRows;
    bool number = false;
    const int place = field.toInt(&number);
    return number && place >= 1 ? std::optional<int>(place) : std::nullopt;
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
                       const std::optional<int> place = placeNamed(line.fields.value(4).trimmed());
                       if (!place)
                           throw ImportError(QStringLiteral("%1: the place \"%2\" is none of first (empty), last "
                                                            "or a number")
                                                 .arg(line.where, line.fields.value(4)));
                       rows.add(line.book, line.fields[1], line.fields[2].trimmed(), line.where, *place);
                   });
    return rows;
}

void SupplementaryRows::add(const Book& book, const QString& headword, const QString& translation,
                            const QString& where, int place)
{
    if (!fitsField(translation, kTranslationMax) || !fitsField(headword, kHeadwordMax))
        throw ImportError(QStringLiteral("%1: \"%2\" is longer than a row holds").arg(where, headword));
    for (const Line& line : m_lines)
        if (line.book == &book && line.headword == headword && line.translation == translation)
            throw ImportError(QStringLiteral("%1: \"%2\" of %3 / %4 is listed already at %5")
                                  .arg(where, translation, book.name, headword, line.where));
    m_lines.push_back({ &book, headword, translation, where, place });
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
            rows.push_back({ ImportEntry{ line.headword, line.translation, QString() }, book,
                             readerSensesOf(line.translation.mid(given.mark.size()), 1) });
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
        // The reader's order: the line's senses at its place (first, a
        // sense of the row it names leading with them), the row's others around.
        const QString reordered =
            mark + (line.place == 1 ? withSensesFirst(senses, sense) : withSensesAt(senses, sense, line.place));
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
        if (readSo && !row.readerSenses.empty()) {
            applied.unused << said + QStringLiteral(": the row reads so already and is the reader's");
            return {};
        }
        text = reordered;
        noteReaderSenses(row, sense, line.place);
        ++applied.reordered;
        applied.readSo += readSo;
        return readSo ? QStringLiteral("kept in the order it has (\"%1\" at its place)").arg(sense)
                      : QStringLiteral("put \"%1\" at its place").arg(sense);
    }
    if (std::all_of(present.begin(), present.end(), [&](const QString& a) { return alternatives.contains(a); })) {
        // The reader's whole row, the row's translations among its own.
        text = line.translation;
        row.readerSenses = readerSensesOf(sense, 1);
        ++applied.reordered;
        return QStringLiteral("written in the row's place");
    }
    const QString longer = mark + withSensesAt(senses, sense, line.place);
    if (!fitsField(longer, kTranslationMax)) {
        applied.unused << said + QStringLiteral(": the row would grow past its field");
        return {};
    }
    text = longer;
    noteReaderSenses(row, sense, line.place);
    ++applied.extended;
    return QStringLiteral("\"%1\" added as a sense at its place").arg(sense);
}
