// The interface texts the look-up shows: its search links and the built-in
// dictionaries' captions. lookup/ speaks no interface language, so its
// callers hand these in.
#pragma once

#include "lookup/BooksTable.h"

struct LookupRequest;

// The built-in dictionaries' captions for `BooksTable::getList`.
BookCaptions DictionaryCaptions();

// Puts the result's captions into `request`.
void SetResultCaptions(LookupRequest& request);
