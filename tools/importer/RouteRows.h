// RouteRows: the import's third step. Each row goes to its book (one of
// more than one word to its source's phrase book) through the reviewed
// list, an English headword with its American spelling as a search key;
// then come the supplementary list's rows, a row for each headword the
// rules or the list left with none, and each row's translations in the
// order the books agree on.
#pragma once

#include "tools/importer/BookRows.h"

#include <vector>

class ImportExplanation;
struct ImportCounts;
struct SourceRows;
class WordCheckers;

// `repaired`: the FreeDict sources' rows (RepairSources.h). Counts the rows
// left out and changed in `counts.sources`, and adds the lines the import
// prints and warns. `explanation`, where given, is told what the lists and
// the ordering did to its word's rows.
BookRows routeRows(SourceRows& sources, std::vector<std::vector<ImportEntry>> repaired, WordCheckers& checkers,
                   ImportCounts& counts, ImportExplanation* explanation = nullptr);
