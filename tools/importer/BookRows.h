// BookRows: the rows an import writes, each with the index of its book,
// and the books in the order of their RecIDs.
#pragma once

#include "tools/importer/Books.h"
#include "tools/importer/ImportEntry.h"

#include <QDateTime>
#include <QStringList>
#include <vector>

struct ImportedBook
{
    const Book* book = nullptr;
    QDateTime modified; // of its source
    int entries = 0;
};

// A sense a reader's list gave a row, and where it goes there.
struct ReaderSense
{
    static constexpr int kAfterTheRows = 0; // after the row's own senses

    QStringList synonyms;
    int place = 1; // 1: first
};

// A row and the index of its book in BookRows::books.
struct BookRow
{
    ImportEntry entry;
    size_t book = 0;
    // The senses a reader's list wrote or gave the row, in the list's
    // order: each keeps its place, the row's others are ordered as any row's.
    std::vector<ReaderSense> readerSenses;

    // Whether a reader's sense is the row's first.
    bool readerLeads() const;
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
