// QueryBenchmark: times the look-up's query for one word and search kind on
// an open database, as the look-up runs it (the total and the first 120 rows
// in display order), through the candidate indexes and by the plain scan.
#pragma once

#include "platform/database/SearchKind.h"

#include <QString>

class VDatabase;

struct QueryTiming
{
    QString kind; // "begin with", "equal", "contain"
    QString word;
    int rows = 0;
    double indexedMs = 0; // median
    double scanMs = 0;    // median
    bool same = true;     // same total and first rows on both paths
};

QueryTiming timeLookup(VDatabase& db, const QString& word, SearchKind kind, int repetitions);

// "begin with", "equal", "contain".
QString kindName(SearchKind kind);

// The program's own anonymous memory (RssAnon) in kB; -1 when unknown.
long anonymousMemoryKb();
