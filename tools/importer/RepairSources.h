// RepairSources: the import's second step. FreeDict's rows are mended or
// left out (FreeDictRepair.h) by what all the books' own text says of
// words: which words they hold, how often each occurs, and what the other
// books translate a word back into.
#pragma once

#include "tools/importer/ImportEntry.h"

#include <vector>

struct ImportCounts;
struct SourceRows;
class WordCheckers;

// The rows of each FreeDict source, repaired, in the sources' order.
// Appends to `counts.sources` one Source for each source, FreeDict's then
// Apertium's, with what was read, skipped and changed so far.
std::vector<std::vector<ImportEntry>> repairSources(const SourceRows& sources, const WordCheckers& checkers,
                                                    ImportCounts& counts);
