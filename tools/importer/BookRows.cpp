// BookRows: a book is found by its place in the table, not by its name.
#include "tools/importer/BookRows.h"
#include "tools/importer/RowText.h"

#include <algorithm>

size_t BookRows::indexOf(const Book& book) const
{
    const auto found =
        std::find_if(books.begin(), books.end(), [&](const ImportedBook& imported) { return imported.book == &book; });
    return size_t(found - books.begin());
}

std::vector<const Book*> BookRows::bookList() const
{
    std::vector<const Book*> list;
    for (const ImportedBook& imported : books)
        list.push_back(imported.book);
    return list;
}

bool BookRow::readerLeads() const
{
    if (readerSenses.empty())
        return false;
    const QStringList first = splitAlternatives(entry.translation);
    return std::any_of(readerSenses.begin(), readerSenses.end(), [&](const ReaderSense& sense) {
        return !sense.synonyms.isEmpty() && sense.synonyms.front() == first.value(0);
    });
}
