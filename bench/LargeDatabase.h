// LargeDatabase: makes a big dictionary database from a real one by
// repeating its entries with varied headword suffixes, so the look-up's
// growth with the data can be measured.
#pragma once

#include <QString>

// Writes `entries` entries to `outputPath` (replacing it), cycling through
// the entries of `sourcePath`; copy k of an entry gets a suffix of letters
// made from k ("casa", "casab", "casac", ...). Books are copied as they are.
// Throws VException or ImportError.
void generateLargeDatabase(const QString& sourcePath, const QString& outputPath, int entries);
