// CandidateIndex: reads a database's candidate indexes (IndexSchema.h) for
// VDatabase::SqlSelectIndexed; internal to platform/. Loaded once per
// connection, and only when the stamp says the indexes are whole and fit
// the table.
#pragma once

#include "platform/database/VCursor.h"
#include "platform/database/VIndexHint.h"

#include <QString>
#include <memory>
#include <vector>

class VDatabase;
struct sqlite3_stmt;

class CandidateIndex
{
public:
    // Null when the database has no usable indexes.
    static std::unique_ptr<CandidateIndex> load(VDatabase& db);
    ~CandidateIndex();

    // Null when the hint cannot be served, or the index proved damaged.
    std::unique_ptr<VCursor> select(const QString& query, const VIndexHint& hint, int keepRows);
    bool damaged() const { return damaged_; }

private:
    struct Range
    {
        qint64 first;
        qint64 last;
        qint32 book;
    };
    // Rows the index alone found: how many, and the first ones ascending.
    struct Hits
    {
        qint64 count = 0;
        std::vector<qint64> first;
    };
    class RowSet; // a bit per row
    enum Statement { Prefix, Word, Short, TrigramCount, TrigramFirst, TrigramAll, StatementCount };

    explicit CandidateIndex(VDatabase& db) : db_(db) {}
    std::vector<Range> allowedRanges(const QList<qint32>& books) const;
    // A precomputed answer of kind and key; present: the index holds one
    // (in any dictionary).
    bool precomputed(SearchKind kind, const QString& key, const std::vector<Range>& ranges, int keepRows, Hits& hits,
                     bool& present);
    bool wordStarts(const VIndexHint& hint, const std::vector<Range>& ranges, int keepRows, Hits& hits,
                    std::vector<qint64>& candidates);
    bool trigrams(const VIndexHint& hint, const std::vector<Range>& ranges, int keepRows, Hits& hits);
    // Rows with a word start equal to (or beginning with) word; false on an
    // engine error or broken bytes.
    bool addWordRows(const QString& word, bool prefix, bool equalOnly, RowSet& rows);
    bool addTrigramRows(const QString& key, RowSet& rows);
    std::vector<qint64> confirmed(const QString& query, std::vector<qint64> candidates);
    std::unique_ptr<VCursor> fetch(const QString& query, const std::vector<qint64>& rows, int total);

    VDatabase& db_;
    sqlite3_stmt* statements_[StatementCount] = {};
    qint64 lastRow_ = 0;
    std::vector<Range> books_;         // dictionaries of "books" with rows, by first row
    std::vector<qint64> unindexed_;    // ascending
    bool damaged_ = false;
};
