// The result text of a look-up: entries with separator lines, bold headword
// and sense numbers, the word in blue where the search kind wants it, the
// dictionary name in green italics and the grey web-search text.
#pragma once

#include "lookup/LookupRequest.h"
#include "lookup/LookupResult.h"

#include <QString>
#include <vector>

// One row of the look-up query.
struct ResultRow {
    QString original;
    qint32 myBook = 0;
    QString translated;
    QString bookName;
    QString searchAlt;
};

namespace ResultRenderer {

inline constexpr int kDisplayLimit = 120;

// rows are the query's first rows in order (only the first kDisplayLimit are
// used); recordCount is how many the query found. folded is the folded word,
// the pattern of the highlights.
LookupResult render(const LookupRequest& request, const QString& folded, const std::vector<ResultRow>& rows,
                    qint32 recordCount);

}
