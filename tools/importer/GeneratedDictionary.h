// GeneratedDictionary: a large dictionary database modelled on a real one,
// for measuring the look-up at scale and for tests that compare its paths.
// Entries keep the shapes of real ones (sense numbers, "; " between senses,
// phrases, further keys) while their words vary: each word is drawn by its
// frequency in the real data or made up letter by letter from the real
// words' letter sequences, so texts repeat no more than a real dictionary's.
#pragma once

#include <QString>

// Writes `entries` entries with the books of `sourcePath` into `outputPath`
// (replacing it), through the importer's writer, so rows and indexes are
// built as an import builds them. The same seed gives the same file.
// Throws VException or ImportError.
void generateDictionary(const QString& sourcePath, const QString& outputPath, int entries, quint32 seed = 16);
