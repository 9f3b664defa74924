// QueryBenchmark: times the look-up's query (SqlSelect, RecordCount,
// FirstRecord) for one word and search kind on an open database.
#pragma once

#include <QString>

class VDatabase;

struct QueryTiming
{
    QString kind; // "begin with", "equal", "contain"
    QString word;
    int rows = 0;
    double medianMs = 0;
};

// The look-up's SQL text for `word` and the search kind's list index
// (0 begin with, 2 equal, 3 contain), over all dictionaries.
QString lookupSql(const QString& word, int kindIndex);

QueryTiming timeLookup(VDatabase& db, const QString& word, int kindIndex, int repetitions);

// The same row loop with no REGEX test, for comparison: what SQLite alone
// costs to walk the dictionary.
QueryTiming timeScan(VDatabase& db, int repetitions);
