// IndexSchema: the row-list encoding (LEB128 of the delta shifted left one,
// the flag in the low bit), a byte or two per row in a dense list.
#include "platform/internal/database/IndexSchema.h"

namespace IndexSchema {

QByteArray encodeRows(const std::vector<quint32>& rowsWithFlag)
{
    QByteArray out;
    out.reserve(qsizetype(rowsWithFlag.size()) * 2);
    quint32 previous = 0;
    for (quint32 entry : rowsWithFlag) {
        const quint32 row = entry >> 1;
        quint64 value = (quint64(row - previous) << 1) | (entry & 1);
        previous = row;
        do {
            unsigned char b = value & 0x7F;
            value >>= 7;
            if (value)
                b |= 0x80;
            out.append(char(b));
        } while (value);
    }
    return out;
}

} // namespace IndexSchema
