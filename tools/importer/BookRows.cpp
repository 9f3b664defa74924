// BookRows: a book is found by its place in the table, not by its name.
#include "tools/importer/BookRows.h"
#include "tools/importer/ApertiumEntry.h"
#include "tools/importer/RowText.h"

#include <QSet>

#include <algorithm>

size_t BookRows::indexOf(const Book& book) const
{
    // Books are compared by address, so `book` must be the very element of the table, not a copy
    // with the same name.
    const auto found =
        std::find_if(books.begin(), books.end(), [&](const ImportedBook& imported) { return imported.book == &book; });
    // A book not found gives books.size().
    return size_t(found - books.begin());
}

std::vector<const Book*> BookRows::bookList() const
{
    std::vector<const Book*> list;
    for (const ImportedBook& imported : books)
        list.push_back(imported.book);
    return list;
}

int BookRows::leaveOutRepeatedRows()
{
    // Key: book index, headword and translation text, tab-joined, so equal headwords in different
    // books never collide.
    const auto keyOf = [](const BookRow& row, const QString& text) {
        return QString::number(row.book) + u'\t' + row.entry.headword + u'\t' + text;
    };
    QSet<QString> marked;
    // First pass: each Apertium row with a mark records the key of its text without the mark, so
    // "pron. los que" records "los que".
    for (const BookRow& row : rows)
        if (const QString mark = partOfSpeechMark(row.entry.translation);
            !mark.isEmpty() && books[row.book].book->isApertium())
            marked.insert(keyOf(row, row.entry.translation.mid(mark.size())));
    QSet<QString> seen;
    // erase_if keeps the order of the rows it keeps; a dropped row is either an Apertium row equal
    // to a marked row's text without its mark, or a key already seen, and each drop lowers its
    // book's entry count so the counts stay true.
    const auto repeated = std::erase_if(rows, [&](const BookRow& row) {
        const QString key = keyOf(row, row.entry.translation);
        const bool marklessTwin = books[row.book].book->isApertium() && marked.contains(key);
        if (!marklessTwin && !seen.contains(key)) {
            seen.insert(key);
            return false;
        }
        --books[row.book].entries;
        return true;
    });
    return int(repeated);
}

bool BookRow::readerLeads() const
{
    if (readerSenses.empty())
        return false;
    // value(0) gives an empty string when the translation has no alternatives, which matches no
    // sense whose first synonym is non-empty.
    const QStringList first = splitAlternatives(entry.translation);
    return std::any_of(readerSenses.begin(), readerSenses.end(), [&](const ReaderSense& sense) {
        return !sense.synonyms.isEmpty() && sense.synonyms.front() == first.value(0);
    });
}
