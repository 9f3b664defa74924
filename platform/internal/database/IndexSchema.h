// IndexSchema: the candidate index tables a dictionary database may hold
// beside "Dictionary" and "books", shared by their writer and reader;
// internal to platform/.
//   lookupWordStarts(word, rows)            word starts, rows with their "equal" flag
//   lookupShortAnswers(kind, key, book, total, rows)
//                                           queries of one and two atoms, and frequent ones
//                                           of three to six (kinds 0-2): total and first rows
//   lookupTrigrams(folded)                  FTS5 trigram index of the folded texts
//   lookupBooks(book, firstRow, lastRow)    each dictionary's rows
//   lookupUnindexed(row)                    rows every look-up tests itself
//   lookupIndexInfo(version, rows, lastRow) written last: the indexes are whole
//
// Invariants (the importer keeps them, CandidateIndex relies on them):
//  1. Dictionary rows are stored in display order (dictionary, then headword
//     in the collation's order): row-id order is the look-up's order, so the
//     first rows of an ascending row list are the first rows shown.
//  2. A key of three to six atoms has precomputed answers for all three kinds
//     or for none; a kind that finds nothing holds one row of dictionary
//     kNoBook with no rows, so a missing kind means "not precomputed", never
//     "nothing found". A key of one or two atoms is stored for every kind
//     that finds it: absent there means no row holds it.
//  3. Each answer's total counts every row; its row list holds the first
//     kShortAnswerRows of them, ascending.
//  4. A row in lookupUnindexed is in no other index table; every look-up
//     tests those rows itself.
//  5. lookupIndexInfo is written last, in the import's transaction. Without
//     it, with another kVersion, or with rows and lastRow not those of the
//     table, the reader uses none of the tables (the look-up scans).
#pragma once

#include "platform/database/IndexLimits.h"

#include <QByteArray>
#include <vector>

namespace IndexSchema {

inline constexpr int kVersion = 2;

// Ascending row ids, each with one flag bit, as a byte string of
// variable-length deltas.
QByteArray encodeRows(const std::vector<quint32>& rowsWithFlag); // row << 1 | flag
// Calls f(row, flag) for each; false when the bytes are broken.
template <typename F>
bool decodeRows(const char* data, int size, F&& f)
{
    quint64 row = 0;
    int i = 0;
    while (i < size) {
        quint64 value = 0;
        int shift = 0;
        for (;;) {
            if (i >= size || shift > 35)
                return false;
            const unsigned char b = static_cast<unsigned char>(data[i++]);
            value |= quint64(b & 0x7F) << shift;
            shift += 7;
            if (!(b & 0x80))
                break;
        }
        row += value >> 1;
        f(qint64(row), (value & 1) != 0);
    }
    return true;
}

} // namespace IndexSchema
