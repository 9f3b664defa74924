// BookRows: the rows an import writes, each with the index of its book,
// and the books in the order of their RecIDs.
#pragma once

#include "tools/importer/Books.h"
#include "tools/importer/ImportEntry.h"

#include <QDateTime>
#include <vector>

struct ImportedBook
{
    const Book* book = nullptr;
    QDateTime modified; // of its source
    int entries = 0;
};

// A row and the index of its book in BookRows::books.
struct BookRow
{
    ImportEntry entry;
    size_t book = 0;
    // Written or given a sense by a reader's list: its order is the reader's.
    bool byHand = false;
};

struct BookRows
{
    std::vector<ImportedBook> books;
    std::vector<BookRow> rows; // in the order they are written

    // The index of the book; the book must be imported.
    size_t indexOf(const Book& book) const;
    // The books as the supplementary list finds them.
    std::vector<const Book*> bookList() const;
    // Leaves out a row the books give twice (two sources or two reader's
    // lines making one phrase), and an Apertium book's row without a mark
    // that the book shows with its mark too ("those that — los que" beside
    // "pron. los que"); the first of identical rows stays. How many went.
    int leaveOutRepeatedRows();
};
