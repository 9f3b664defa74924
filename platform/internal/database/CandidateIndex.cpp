// CandidateIndex: index hits become a count and the first rows by row id
// (the display order); rows the index cannot decide (its candidates when the
// hint is not exact, and the rows it leaves out) go through the query's own
// conditions. The shown rows are always fetched with the query itself, and
// any that it refuses marks the index damaged.
#include "platform/internal/database/CandidateIndex.h"
#include "platform/internal/database/IndexSchema.h"
#include "platform/database/SqlDialect.h"
#include "platform/database/VDatabase.h"

#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <limits>
#include <set>

namespace {

// Their order must match the indexes used with statements_: Prefix, Word, Short, TrigramCount,
// TrigramFirst, TrigramAll. Load prepares them once, and each lookup rebinds them.
const char* const kStatements[] = {
    "SELECT rows FROM lookupWordStarts WHERE word >= ?1 AND word < ?2",
    "SELECT rows FROM lookupWordStarts WHERE word = ?1",
    "SELECT book, total, rows FROM lookupShortAnswers WHERE kind = ?1 AND key = ?2 ORDER BY book",
    "SELECT count(*) FROM lookupTrigrams WHERE lookupTrigrams MATCH ?1 AND rowid BETWEEN ?2 AND ?3",
    "SELECT rowid FROM lookupTrigrams WHERE lookupTrigrams MATCH ?1 AND rowid BETWEEN ?2 AND ?3"
    " ORDER BY rowid LIMIT ?4",
    "SELECT rowid FROM lookupTrigrams WHERE lookupTrigrams MATCH ?1",
};

// Resets a cached statement and drops its bindings on every way out of the scope, early returns
// included, so the next lookup finds it ready to bind and step.
struct Reset
{
    sqlite3_stmt* s;
    ~Reset()
    {
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
    }
};

// Owns a statement prepared for one use. Finalizing a null pointer is a no-op, so a failed prepare
// needs no check.
struct Finalize
{
    sqlite3_stmt* s = nullptr;
    ~Finalize() { sqlite3_finalize(s); }
};

// Runs a statement that yields integers in its first columns.
bool eachRow(sqlite3* db, const char* sql, const auto& f)
{
    // Gives false when the SQL does not prepare or stepping ends in anything but SQLITE_DONE. Rows
    // already handed to f stay applied.
    Finalize s;
    if (sqlite3_prepare_v2(db, sql, -1, &s.s, nullptr) != SQLITE_OK)
        return false;
    int rc;
    while ((rc = sqlite3_step(s.s)) == SQLITE_ROW)
        f(s.s);
    return rc == SQLITE_DONE;
}

void bindText(sqlite3_stmt* s, int slot, const QByteArray& utf8)
{
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so a temporary such as key.toUtf8() may be
    // destroyed before the statement steps.
    sqlite3_bind_text(s, slot, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

} // namespace

// Set bits of rows over [0, lastRow].
class CandidateIndex::RowSet
{
public:
    // One bit per row id from 0. For example, lastRow 130 needs 130/64+1 = 3 words, covering rows
    // 0 to 191.
    explicit RowSet(qint64 lastRow) : words_(size_t(lastRow / 64 + 1), 0) {}
    // Expects both sets to be built from the same lastRow, so both have the same number of words.
    void intersect(const RowSet& other)
    {
        for (size_t i = 0; i < words_.size(); ++i)
            words_[i] &= other.words_[i];
    }
    // Row ids below zero or past the last word are dropped silently, not stored.
    void add(qint64 row)
    {
        if (row >= 0 && size_t(row / 64) < words_.size())
            words_[size_t(row / 64)] |= quint64(1) << (row % 64);
    }
    // Masks the partial words at each end. For first 70 and last 130, word 1 drops its bits below
    // 6 (rows 64 to 69), and word 2 keeps bits 0 to 2 (rows 128 to 130).
    qint64 count(qint64 first, qint64 last) const
    {
        qint64 n = 0;
        for (qint64 w = first / 64; w <= last / 64; ++w) {
            quint64 bits = words_[size_t(w)];
            if (w == first / 64)
                bits &= ~quint64(0) << (first % 64);
            if (w == last / 64 && last % 64 != 63)
                bits &= (quint64(1) << (last % 64 + 1)) - 1;
            n += std::popcount(bits);
        }
        return n;
    }
    // Appends set rows of [first, last] ascending, at most limit in all.
    void collect(qint64 first, qint64 last, size_t limit, std::vector<qint64>& out) const
    {
        for (qint64 w = first / 64; w <= last / 64 && out.size() < limit; ++w) {
            quint64 bits = words_[size_t(w)];
            while (bits && out.size() < limit) {
                // countr_zero finds the lowest set bit, and bits &= bits-1 clears it, so rows come
                // out in ascending order. Out-of-range rows in the edge words do not count toward
                // the limit.
                const qint64 row = w * 64 + std::countr_zero(bits);
                bits &= bits - 1;
                if (row >= first && row <= last)
                    out.push_back(row);
            }
        }
    }

private:
    std::vector<quint64> words_;
};

namespace {

// FTS5 query text of one phrase: the key itself.
QByteArray phraseOf(QString key)
{
    // Doubling any quotes keeps the whole key one FTS5 phrase. For example, say "hi" becomes "say
    // ""hi""".
    return '"' + key.replace(u'"', QStringLiteral("\"\"")).toUtf8() + '"';
}

// Adjacent dictionaries' rows as one range.
std::vector<std::pair<qint64, qint64>> merged(const auto& ranges)
{
    // Expects the ranges in ascending order. For example, [1,10], [11,20] and [25,30] become
    // [1,20] and [25,30].
    std::vector<std::pair<qint64, qint64>> out;
    for (const auto& r : ranges) {
        if (!out.empty() && out.back().second + 1 == r.first)
            out.back().second = r.last;
        else
            out.push_back({ r.first, r.last });
    }
    return out;
}

} // namespace

// Gives null whenever the stored index cannot be trusted, so the caller falls back to running the
// query without it.
std::unique_ptr<CandidateIndex> CandidateIndex::load(VDatabase& db)
{
    sqlite3* handle = db.handle();
    std::unique_ptr<CandidateIndex> index(new CandidateIndex(db));
    // The starting values differ, so an empty lookupIndexInfo fails the rows == lastRow check.
    qint64 version = -1, rows = -1, lastRow = -2, tableLastRow = -1;
    const bool stamped = eachRow(handle, "SELECT version, rows, lastRow FROM lookupIndexInfo", [&](sqlite3_stmt* s) {
        version = sqlite3_column_int64(s, 0);
        rows = sqlite3_column_int64(s, 1);
        lastRow = sqlite3_column_int64(s, 2);
    });
    // The stamp must carry this schema's version and count as many rows as its last row id, and
    // that id must equal the table's current highest rowid.
    if (!stamped || version != IndexSchema::kVersion
        || !eachRow(handle, "SELECT coalesce(max(rowid), 0) FROM Dictionary",
                    [&](sqlite3_stmt* s) { tableLastRow = sqlite3_column_int64(s, 0); })
        || rows != lastRow || lastRow != tableLastRow)
        return nullptr;
    index->lastRow_ = lastRow;

    std::set<qint64> books;
    std::vector<Range> ranges;
    if (!eachRow(handle, "SELECT rowid FROM books", [&](sqlite3_stmt* s) { books.insert(sqlite3_column_int64(s, 0)); })
        || !eachRow(handle, "SELECT book, firstRow, lastRow FROM lookupBooks ORDER BY firstRow", [&](sqlite3_stmt* s) {
               ranges.push_back({ sqlite3_column_int64(s, 1), sqlite3_column_int64(s, 2), sqlite3_column_int(s, 0) });
           })
        || !eachRow(handle, "SELECT row FROM lookupUnindexed ORDER BY row",
                    [&](sqlite3_stmt* s) { index->unindexed_.push_back(sqlite3_column_int64(s, 0)); }))
        return nullptr;
    qint64 previous = 0;
    // Ranges must ascend without overlap, start above 0, and end at or below lastRow. This
    // ordering is what lets merged(), binary search and row-ordered hits work.
    for (const Range& r : ranges) {
        if (r.first <= previous || r.last < r.first || r.last > lastRow)
            return nullptr;
        previous = r.last;
        // The query joins on "books": rows of a dictionary it lacks are never found.
        if (books.count(r.book))
            index->books_.push_back(r);
    }
    for (int i = 0; i < StatementCount; ++i)
        if (sqlite3_prepare_v2(handle, kStatements[i], -1, &index->statements_[i], nullptr) != SQLITE_OK)
            return nullptr;
    return index;
}

CandidateIndex::~CandidateIndex()
{
    for (sqlite3_stmt* s : statements_)
        sqlite3_finalize(s);
}

// An empty list of books allows every dictionary the index keeps.
std::vector<CandidateIndex::Range> CandidateIndex::allowedRanges(const QList<qint32>& books) const
{
    std::vector<Range> out;
    for (const Range& r : books_)
        if (books.isEmpty() || books.contains(r.book))
            out.push_back(r);
    return out;
}

bool CandidateIndex::precomputed(SearchKind kind, const QString& key, const std::vector<Range>& ranges, int keepRows,
                                 Hits& hits, bool& present)
{
    present = false;
    // The database stores at most kShortAnswerRows rows per answer, so a longer page cannot be
    // served from it.
    if (keepRows > IndexSchema::kShortAnswerRows)
        return false;
    sqlite3_stmt* s = statements_[Short];
    Reset reset{ s };
    sqlite3_bind_int(s, 1, int(kind));
    bindText(s, 2, key.toUtf8());
    int rc;
    // Books in ascending order are dictionaries in row order, as the ranges.
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        // present means the key has stored answers at all, even if only for dictionaries the query
        // leaves out.
        present = true;
        const qint32 book = sqlite3_column_int(s, 0);
        const auto r = std::find_if(ranges.begin(), ranges.end(), [&](const Range& x) { return x.book == book; });
        if (r == ranges.end())
            continue; // a dictionary the query leaves out
        hits.count += sqlite3_column_int64(s, 1);
        const auto* data = static_cast<const char*>(sqlite3_column_blob(s, 2));
        bool inside = true;
        // Every stored row must lie inside its own dictionary's range. A row outside it, or a blob
        // that does not decode, marks the index damaged.
        if (!IndexSchema::decodeRows(data, sqlite3_column_bytes(s, 2), [&](qint64 row, bool) {
                inside = inside && row >= r->first && row <= r->last;
                if (hits.first.size() < size_t(keepRows))
                    hits.first.push_back(row);
            })
            || !inside) {
            damaged_ = true;
            return false;
        }
    }
    return rc == SQLITE_DONE;
}

bool CandidateIndex::addWordRows(const QString& word, bool prefix, bool equalOnly, RowSet& rows)
{
    const QByteArray key = word.toUtf8();
    // An empty key has no word rows and no upper bound to derive, so it is never served by the
    // index.
    if (key.isEmpty())
        return false;
    sqlite3_stmt* s = statements_[prefix ? Prefix : Word];
    Reset reset{ s };
    bindText(s, 1, key);
    if (prefix) {
        // Every text starting with key sorts (bytewise) before key with its
        // last byte raised; UTF-8 never holds 0xFF, so that cannot overflow.
        QByteArray above = key;
        // For example, "ab" gives the bound "ac".
        above[above.size() - 1] = char(static_cast<unsigned char>(above.back()) + 1);
        bindText(s, 2, above);
    }
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        const auto* data = static_cast<const char*>(sqlite3_column_blob(s, 0));
        if (!IndexSchema::decodeRows(data, sqlite3_column_bytes(s, 0), [&](qint64 row, bool equal) {
                if (equal || !equalOnly)
                    rows.add(row);
            })) {
            damaged_ = true;
            return false;
        }
    }
    return rc == SQLITE_DONE;
}

bool CandidateIndex::addTrigramRows(const QString& key, RowSet& rows)
{
    sqlite3_stmt* s = statements_[TrigramAll];
    Reset reset{ s };
    bindText(s, 1, phraseOf(key));
    int rc;
    // Takes every matching row in the table. The caller limits rows to the allowed ranges
    // afterwards.
    while ((rc = sqlite3_step(s)) == SQLITE_ROW)
        rows.add(sqlite3_column_int64(s, 0));
    return rc == SQLITE_DONE;
}

bool CandidateIndex::wordStarts(const VIndexHint& hint, const std::vector<Range>& ranges, int keepRows, Hits& hits,
                                std::vector<qint64>& candidates)
{
    RowSet rows(lastRow_);
    if (!addWordRows(hint.key, hint.source == VIndexHint::Source::WordStartPrefix, hint.equalOnly, rows))
        return false;
    // A hint that is not exact only narrows the rows down. Every survivor becomes a candidate for
    // the query to confirm, and nothing counts as a hit.
    if (!hint.exact) {
        auto narrowBy = [&](auto&& fill) {
            RowSet also(lastRow_);
            if (!fill(also))
                return false;
            rows.intersect(also);
            return true;
        };
        // A text holding the whole key has every later word of it at a word
        // start: the trigrams imply those words, whose rows (a one-letter
        // prefix reads a good part of the table) would narrow nothing more.
        const bool byTrigrams = hint.alsoContains.toUcs4().size() >= 3;
        if (byTrigrams && !narrowBy([&](RowSet& also) { return addTrigramRows(hint.alsoContains, also); }))
            return false;
        for (const QString& word : hint.alsoWords)
            if (!byTrigrams && !narrowBy([&](RowSet& also) { return addWordRows(word, false, false, also); }))
                return false;
        if (!byTrigrams && !hint.alsoWordPrefix.isEmpty()
            && !narrowBy([&](RowSet& also) { return addWordRows(hint.alsoWordPrefix, true, false, also); }))
            return false;
    }
    for (const Range& r : ranges) {
        if (hint.exact) {
            hits.count += rows.count(r.first, r.last);
            // hits.first is shared by all ranges, so the keepRows limit applies to the whole page,
            // not to each dictionary.
            rows.collect(r.first, r.last, size_t(keepRows), hits.first);
        } else {
            // The limit of lastRow_+1 can never be reached, so every narrowed row in the range is
            // kept.
            rows.collect(r.first, r.last, size_t(lastRow_ + 1), candidates);
        }
    }
    return true;
}

bool CandidateIndex::trigrams(const VIndexHint& hint, const std::vector<Range>& ranges, int keepRows, Hits& hits)
{
    // An FTS5 trigram match needs at least three code points, so a shorter key is left to the
    // query.
    if (hint.key.toUcs4().size() < 3)
        return false;
    const QByteArray match = phraseOf(hint.key);
    // Merging lets one count and one row fetch cover dictionaries that sit next to each other.
    for (const auto& [first, last] : merged(ranges)) {
        sqlite3_stmt* count = statements_[TrigramCount];
        {
            Reset reset{ count };
            bindText(count, 1, match);
            sqlite3_bind_int64(count, 2, first);
            sqlite3_bind_int64(count, 3, last);
            if (sqlite3_step(count) != SQLITE_ROW)
                return false;
            hits.count += sqlite3_column_int64(count, 0);
        }
        // Once the page is full, later ranges are still counted but no more rows are fetched.
        if (hits.first.size() >= size_t(keepRows))
            continue;
        sqlite3_stmt* rows = statements_[TrigramFirst];
        Reset reset{ rows };
        bindText(rows, 1, match);
        sqlite3_bind_int64(rows, 2, first);
        sqlite3_bind_int64(rows, 3, last);
        // The LIMIT is what still fits. With keepRows 50 and 30 rows taken, this range yields at
        // most 20.
        sqlite3_bind_int64(rows, 4, qint64(keepRows) - qint64(hits.first.size()));
        int rc;
        while ((rc = sqlite3_step(rows)) == SQLITE_ROW)
            hits.first.push_back(sqlite3_column_int64(rows, 0));
        if (rc != SQLITE_DONE)
            return false;
    }
    return true;
}

std::vector<qint64> CandidateIndex::confirmed(const QString& query, std::vector<qint64> candidates)
{
    std::vector<qint64> out;
    // Returns at once, so no query is prepared when there is nothing to confirm.
    if (candidates.empty())
        return out;
    SqlRowRestriction restriction;
    restriction.rows = std::move(candidates);
    // The query is run limited to the candidate rows and returns only their row ids. Only the rows
    // it accepts come back.
    restriction.rowIdsOnly = true;
    Finalize s{ db_.prepareTranslated(query, &restriction) };
    int rc;
    while ((rc = sqlite3_step(s.s)) == SQLITE_ROW)
        out.push_back(sqlite3_column_int64(s.s, 0));
    if (rc != SQLITE_DONE)
        db_.fail(rc, QStringLiteral("Query failed"));
    return out;
}

std::unique_ptr<VCursor> CandidateIndex::fetch(const QString& query, const std::vector<qint64>& rows, int total)
{
    SqlRowRestriction restriction;
    restriction.rows = rows;
    restriction.appendRowId = true;
    Finalize s{ db_.prepareTranslated(query, &restriction) };
    // The restriction appends the row id as the last column, so it is left out of the cursor's
    // columns.
    const int columns = sqlite3_column_count(s.s) - 1;
    std::unique_ptr<VCursor> cursor(new VCursor(columns));
    size_t next = 0;
    int rc;
    while ((rc = sqlite3_step(s.s)) == SQLITE_ROW) {
        // The query's own order must be the row order the index relies on.
        if (next >= rows.size() || sqlite3_column_int64(s.s, columns) != rows[next++]) {
            damaged_ = true;
            return nullptr;
        }
        for (int c = 0; c < columns; ++c) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s.s, c));
            cursor->appendCell(text, size_t(sqlite3_column_bytes(s.s, c)), text == nullptr);
        }
        cursor->finishRow();
    }
    if (rc != SQLITE_DONE)
        db_.fail(rc, QStringLiteral("Query failed"));
    // Fewer rows than asked for means the query refused a row the index counted as a hit.
    if (next != rows.size()) {
        damaged_ = true;
        return nullptr;
    }
    // The cursor reports the full total, not just the rows it holds.
    cursor->setRecordCount(total);
    return cursor;
}

// Gives null when the index cannot answer, has been found damaged, or has overflowed, so the
// caller runs the query normally.
std::unique_ptr<VCursor> CandidateIndex::select(const QString& query, const VIndexHint& hint, int keepRows)
{
    const std::vector<Range> ranges = allowedRanges(hint.books);
    Hits hits;
    std::vector<qint64> candidates;
    bool served = false;
    // A frequent longer word's answer, when the database holds it, spares
    // the index reads that grow with the table.
    if (!hint.answerKey.isEmpty() && keepRows <= IndexSchema::kShortAnswerRows
        && !precomputed(hint.kind, hint.answerKey, ranges, keepRows, hits, served))
        return nullptr;
    // served is set only when stored answers exist for answerKey, so an absent one falls through
    // to the hint's own source.
    if (!served)
        switch (hint.source) {
        case VIndexHint::Source::ShortAnswer: {
            bool present = false; // absent: no row of any dictionary holds it
            // A key without stored answers still counts as served, with no hits.
            served = precomputed(hint.kind, hint.key, ranges, keepRows, hits, present);
            break;
        }
        case VIndexHint::Source::WordStartPrefix:
        case VIndexHint::Source::WordStart: served = wordStarts(hint, ranges, keepRows, hits, candidates); break;
        case VIndexHint::Source::Trigram: served = trigrams(hint, ranges, keepRows, hits); break;
        case VIndexHint::Source::None: break;
        }
    if (!served)
        return nullptr;
    // The index must yield rows for its own count up to keepRows. For example, a count of 8 with
    // keepRows 50 needs all 8 rows.
    if (hits.first.size() < size_t(std::min<qint64>(keepRows, hits.count))) {
        damaged_ = true;
        return nullptr;
    }
    // unindexed_ is sorted, so lower_bound finds each range's first unindexed row. Those rows are
    // always handed to the query to decide.
    for (const Range& r : ranges) {
        auto from = std::lower_bound(unindexed_.begin(), unindexed_.end(), r.first);
        for (; from != unindexed_.end() && *from <= r.last; ++from)
            candidates.push_back(*from);
    }
    std::sort(candidates.begin(), candidates.end());
    const std::vector<qint64> more = confirmed(query, std::move(candidates));

    std::vector<qint64> shown;
    // Both lists ascend, so the merge keeps the row order that fetch checks against.
    std::merge(hits.first.begin(), hits.first.end(), more.begin(), more.end(), std::back_inserter(shown));
    if (shown.size() > size_t(keepRows))
        shown.resize(size_t(keepRows));
    const qint64 total = hits.count + qint64(more.size());
    // The cursor's record count is an int, so a larger total is not served.
    if (total > std::numeric_limits<int>::max())
        return nullptr;
    return fetch(query, shown, int(total));
}
