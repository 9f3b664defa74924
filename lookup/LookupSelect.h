// LookupSelect: the look-up's query run for what the result shows: the
// total and the first rows in display order. Through the candidate indexes
// when the database holds them, else by the plain scan of the query's REGEX
// conditions; both give the same rows (the scan stays callable to show it).
// A word longer than any text an entry is searched by finds nothing without
// a query.
#pragma once

#include "platform/database/SearchKind.h"
#include "platform/database/VCursor.h"

#include <QList>
#include <QString>
#include <memory>

class VDatabase;

namespace LookupSelect {

enum class Path { Indexed, Scan };

// folded: LookupQuery::fold of the escaped word. The cursor counts every row
// and holds the first keepRows. Engine failures raise VException.
std::unique_ptr<VCursor> rows(VDatabase& db, const QString& folded, SearchKind kind, const QList<qint32>& dictionaryIds,
                              int keepRows, Path path = Path::Indexed);

} // namespace LookupSelect
