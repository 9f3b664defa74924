// Reading, writing and copying an Int32 array value of the preferences store.
#include "prefs/PrefsIntArray.h"

#include "prefs/PrefsStreams.h"

PrefsIntArray::~PrefsIntArray()
{
    arr.clear();
}

void PrefsIntArray::read(PrefsReadStream& stream)
{
    // The stored value is the highest index, so -1 means an empty array.
    const qint32 u = stream.readInt32();
    if (u < -1)
        throw PrefsFileCorrupt("negative highest index");
    // The count is computed in 64 bits, so a highest index of INT32_MAX cannot overflow when one
    // is added.
    const qint64 count = qint64(u) + 1;
    // Each element takes 4 bytes, so a count that cannot fit in the bytes left throws before
    // reserve allocates anything.
    stream.requireRoomFor(count, 4);
    QList<qint32> values;
    values.reserve(count);
    for (qint64 i = 0; i < count; ++i)
        values.append(stream.readInt32());
    // arr is replaced only after every element is read; if a read throws, the old contents remain.
    arr = std::move(values);
}

void PrefsIntArray::write(PrefsWriteStream& stream) const
{
    // Writing size minus 1 gives -1 for an empty array, which matches what read accepts.
    stream.writeInt32(static_cast<qint32>(arr.size()) - 1);
    for (qint32 v : arr)
        stream.writeInt32(v);
}

std::shared_ptr<PrefsIntArray> PrefsIntArray::clone() const
{
    auto copy = std::make_shared<PrefsIntArray>();
    copy->arr = arr;
    return copy;
}
