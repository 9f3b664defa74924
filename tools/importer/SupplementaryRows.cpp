// SupplementaryRows: reads the list and gives its translations to the rows.
#include "tools/importer/SupplementaryRows.h"

#include "tools/importer/ApertiumEntry.h"
#include "tools/importer/ImportError.h"
#include "tools/importer/ReaderList.h"
#include "tools/importer/RowText.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <optional>

namespace {

// The part-of-speech mark of an Apertium book's text, "" for the others.
QString markOf(const Book& book, const QString& text)
{
    return book.isApertium() ? partOfSpeechMark(text) : QString();
}

// The senses of a text without mark, their numbers left out; an
// unnumbered text is one sense.
QStringList sensesOf(const QString& text)
{
    static const QRegularExpression leadingNumber(QStringLiteral("^\\d+\\. "));
    static const QRegularExpression nextSense(QStringLiteral("; \\d+\\. "));
    if (!text.contains(leadingNumber))
        return { text };
    return text.mid(text.indexOf(u' ') + 1).split(nextSense);
}

// The senses as a row's text without mark, numbered when several.
QString sensesText(const QStringList& senses)
{
    RowParts parts{ QString(), senses.size() > 1, {} };
    for (const QString& sense : senses)
        parts.senses.push_back({ sense });
    return parts.text();
}

// `senses` (without mark) with the senses of `added` at `place`, numbered
// on ("1. hair; 2. coat" and "fur" last: "1. hair; 2. coat; 3. fur"); a
// translation it gives leaves the row's own sense (a sense left with none
// goes).
QString withSensesAt(const QString& senses, const QString& added, int place)
{
    const QStringList given = sensesOf(added);
    QSet<QString> moved;
    for (const QString& sense : given)
        for (const QString& alternative : sense.split(QStringLiteral(", ")))
            moved.insert(alternative);
    QStringList all;
    for (const QString& sense : sensesOf(senses)) {
        QStringList kept = sense.split(QStringLiteral(", "));
        kept.removeIf([&moved](const QString& alternative) { return moved.contains(alternative); });
        if (!kept.isEmpty())
            all << kept.join(QStringLiteral(", "));
    }
    const qsizetype at = place == ReaderSense::kAfterTheRows ? all.size() : std::min<qsizetype>(place - 1, all.size());
    for (qsizetype i = 0; i < given.size(); ++i)
        all.insert(at + i, given[i]);
    return sensesText(all);
}

// The line's senses as the row notes them, the first at the line's place.
std::vector<ReaderSense> readerSensesOf(const QString& text, int place)
{
    std::vector<ReaderSense> senses;
    for (const QString& sense : sensesOf(text)) {
        senses.push_back({ sense.split(QStringLiteral(", ")), place });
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
    QStringList all = sensesOf(first);
    const bool oneSense = all.size() == 1;
    QSet<QString> moved;
    for (const QString& sense : std::as_const(all))
        for (const QString& alternative : sense.split(QStringLiteral(", ")))
            moved.insert(alternative);
    bool merged = false;
    for (const QString& sense : sensesOf(senses)) {
        QStringList kept = sense.split(QStringLiteral(", "));
        const qsizetype had = kept.size();
        kept.removeIf([&moved](const QString& alternative) { return moved.contains(alternative); });
        if (kept.isEmpty())
            continue;
        if (oneSense && !merged && had - kept.size() == moved.size()) {
            all.front() += QStringLiteral(", ") + kept.join(QStringLiteral(", "));
            merged = true;
            continue;
        }
        all << kept.join(QStringLiteral(", "));
    }
    return sensesText(all);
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
            rows.push_back({ ImportEntry{ line.headword, line.translation, QString() }, book,
                             readerSensesOf(sense, 1) });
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
            // The reader's order: the line's senses at its place (first, a
            // sense of the row it names leading with them), the row's others around.
            const QString reordered =
                mark + (line.place == 1 ? withSensesFirst(senses, sense) : withSensesAt(senses, sense, line.place));
            QStringList before = present;
            QStringList after = splitAlternatives(reordered.mid(mark.size()));
            before.sort();
            after.sort();
            if (before != after) {
                applied.unused << said + QStringLiteral(": the row cannot be put in the order \"%1\"").arg(sense);
                continue;
            }
            text = reordered;
            noteReaderSenses(*row, sense, line.place);
            ++applied.reordered;
            continue;
        }
        if (std::all_of(present.begin(), present.end(), [&](const QString& a) { return given.contains(a); })) {
            // The reader's whole row, the row's translations among its own.
            text = line.translation;
            row->readerSenses = readerSensesOf(sense, 1);
            ++applied.reordered;
            continue;
        }
        const QString longer = mark + withSensesAt(senses, sense, line.place);
        if (!fitsField(longer, kTranslationMax)) {
            applied.unused << said + QStringLiteral(": the row would grow past its field");
            continue;
        }
        text = longer;
        noteReaderSenses(*row, sense, line.place);
        ++applied.extended;
    }
    return applied;
}
