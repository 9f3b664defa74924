// VIndexWriter: writes the candidate indexes beside the tables of a new
// dictionary database (open for writing, inside the import's transaction).
// The importer decides what goes in (words, keys, folded texts); this class
// knows only where it is stored. finish() writes the stamp that makes a
// reader trust the indexes, so an import that stops early leaves none.
#pragma once

#include "platform/database/SearchKind.h"

#include <QString>
#include <memory>
#include <vector>

class VDatabase;

class VIndexWriter
{
public:
    explicit VIndexWriter(VDatabase& db);
    ~VIndexWriter();
    VIndexWriter(const VIndexWriter&) = delete;
    VIndexWriter& operator=(const VIndexWriter&) = delete;

    // The folded searchIn text of a row, for "contain".
    void addTrigramText(qint64 row, const QString& folded);
    // The rows holding word at a word start, ascending, as row << 1 | equal.
    void addWordStart(const QString& word, const std::vector<quint32>& rowsWithFlag);
    // A short query's answer in one dictionary: how many rows, and the first
    // ones (ascending, at most IndexSchema::kShortAnswerRows).
    void addShortAnswer(SearchKind kind, const QString& key, qint32 book, qint64 total, const std::vector<quint32>& firstRows);
    // The rows of a dictionary, first to last.
    void addBook(qint32 book, qint64 firstRow, qint64 lastRow);
    // A row the indexes leave out; every look-up tests it itself.
    void addUnindexedRow(qint64 row);
    // Merges the trigram index and writes the stamp; rows is the number of
    // "Dictionary" rows, numbered 1 to rows in display order.
    void finish(qint64 rows);

    // Bytes of the index tables in the database (after finish).
    static qint64 indexBytes(VDatabase& db);

private:
    struct Statements;
    VDatabase& db_;
    std::unique_ptr<Statements> statements_;
};
