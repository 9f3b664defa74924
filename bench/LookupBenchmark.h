// LookupBenchmark: times a whole look-up as the worker runs it: query,
// rendering of up to 120 entries and the style scrap, for one word and kind.
#pragma once

#include "platform/database/SearchKind.h"

#include <QString>

class VDatabase;

struct LookupTiming
{
    QString kind;
    QString word;
    int found = 0;      // rows the query found
    int textBytes = 0;  // result text
    int runs = 0;       // style runs in the scrap
    double medianMs = 0;
};

LookupTiming timeWholeLookup(VDatabase& db, const QString& word, SearchKind kind, int repetitions);
