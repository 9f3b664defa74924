// IndexLimits: what the importer must know of the candidate indexes to
// choose what goes in them; the tables themselves are platform's own.
#pragma once

#include <QtGlobal>

namespace IndexSchema {

// First rows kept per precomputed answer and dictionary: one result page.
inline constexpr int kShortAnswerRows = 120;
// Answers of three to six atoms are precomputed (every kind) only for keys
// that "contain" finds in at least this many rows; for the others the
// trigram index counts fast enough, and leaves few candidates to test.
inline constexpr int kFrequentKey = 2000;
// The dictionary of the one row a precomputed key has in a kind that finds
// nothing: the answer is whole, and empty.
inline constexpr qint32 kNoBook = 0;

} // namespace IndexSchema
