// VCursor: row navigation and typed reads over the fetched rows.
#include "platform/database/VCursor.h"
#include "platform/database/VException.h"

#include <sqlite3.h>

bool VCursor::FirstRecord()
{
    // Only held rows count: a select that kept none has no first record, even when RecordCount is
    // above zero.
    position_ = rows_ > 0 ? 1 : 0;
    return rows_ > 0;
}

bool VCursor::NextRecord()
{
    // At the last held row it answers false and leaves the cursor there; without a current row it
    // never moves.
    if (position_ == 0 || position_ >= rows_)
        return false;
    ++position_;
    return true;
}

void VCursor::appendCell(const char* data, size_t size, bool isNull)
{
    // A NULL cell still gets a start offset but adds no bytes, so its start equals the next
    // cell's.
    starts_.push_back(bytes_.size());
    nulls_.push_back(isNull);
    if (!isNull)
        bytes_.append(data, size);
}

void VCursor::finishRow()
{
    ++rows_;
    // The first completed row puts the cursor on row 1 without a call to FirstRecord.
    if (position_ == 0)
        position_ = 1;
}

const char* VCursor::cell(int index, size_t& size) const
{
    if (position_ < 1 || position_ > rows_)
        throw VException(SQLITE_MISUSE, QStringLiteral("The cursor stands on no record"));
    if (index < 1 || index > columns_)
        throw VException(SQLITE_RANGE, QStringLiteral("No field %1 in a cursor of %2").arg(index).arg(columns_));
    // Cells are stored row by row: row 2, column 3 of a 4-column cursor is cell 1*4 + 2 = 6.
    const size_t at = size_t(position_ - 1) * size_t(columns_) + size_t(index - 1);
    if (nulls_[at]) {
        size = 0;
        return nullptr;
    }
    // A cell ends where the next one begins; the last cell ends at the end of bytes_.
    const size_t end = at + 1 < starts_.size() ? starts_[at + 1] : bytes_.size();
    size = end - starts_[at];
    return bytes_.data() + starts_[at];
}

VVarCharField VCursor::VarCharField(int index) const
{
    size_t size = 0;
    const char* data = cell(index, size);
    return VVarCharField(data ? QString::fromUtf8(data, qsizetype(size)) : QString());
}

VULongField VCursor::ULongField(int index) const
{
    size_t size = 0;
    const char* data = cell(index, size);
    if (!data)
        return VULongField(0);
    bool ok = false;
    // The whole text must parse as an unsigned number no greater than 4294967295; anything else
    // throws instead of being truncated.
    const qulonglong value = QByteArray::fromRawData(data, qsizetype(size)).toULongLong(&ok);
    if (!ok || value > 0xFFFFFFFFull)
        throw VException(SQLITE_MISMATCH, QStringLiteral("Field %1 holds no unsigned 32-bit number").arg(index));
    return VULongField(quint32(value));
}
