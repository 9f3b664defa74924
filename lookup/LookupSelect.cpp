// LookupSelect: the SQL text is always the look-up's own; the plan only
// tells the database where to find its candidates.
#include "lookup/LookupSelect.h"
#include "lookup/CandidatePlan.h"
#include "lookup/DicTable.h"
#include "lookup/LookupQuery.h"
#include "platform/database/VDatabase.h"

namespace LookupSelect {

namespace {
// original, myBook, translated, bookName, searchAlt
constexpr int kColumns = 5;
} // namespace

std::unique_ptr<VCursor> rows(VDatabase& db, const QString& folded, SearchKind kind, const QList<qint32>& dictionaryIds,
                              int keepRows, Path path)
{
    // No entry is searched by a text longer than its field: a word whose
    // every match is longer finds nothing, and its expression, a group per
    // letter, could be too large to compile.
    if (LookupQuery::shortestMatch(folded) > DicTable::kSearchInLength)
        return VCursor::Empty(kColumns);
    const QString sql = LookupQuery::sqlText(folded, kind, dictionaryIds);
    if (path == Path::Indexed) {
        if (std::unique_ptr<VCursor> cursor =
                db.SqlSelectIndexed(sql, CandidatePlan::plan(folded, kind, dictionaryIds), keepRows))
            return cursor;
    }
    return db.SqlSelect(sql, 1, 2, 1, keepRows);
}

} // namespace LookupSelect
