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
// Dictionary rows are stored in display order, so row-id order is the look-up's order.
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
