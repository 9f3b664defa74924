// Reading, writing and copying a String array value of the preferences store.
#include "prefs/PrefStringArray.h"

#include "prefs/PrefsFileChoices.h"
#include "prefs/PrefsStreams.h"

namespace {

// Cut to the 1-byte count without splitting a UTF-8 sequence.
QByteArray utf8CutToShortCount(const QString& text)
{
    QByteArray bytes = text.toUtf8();
    if (bytes.size() <= PrefsFileChoices::kMaxShortTextBytes)
        return bytes;
    qsizetype n = PrefsFileChoices::kMaxShortTextBytes;
    while (n > 0 && (static_cast<unsigned char>(bytes.at(n)) & 0xC0) == 0x80)
        --n;
    return bytes.left(n);
}

} // namespace

PrefStringArray::~PrefStringArray()
{
    arr.clear();
}

QString PrefStringArray::storedElement(const QString& text)
{
    return QString::fromUtf8(utf8CutToShortCount(text));
}

std::shared_ptr<PrefStringArray> PrefStringArray::clone() const
{
    auto copy = std::make_shared<PrefStringArray>();
    copy->arr = arr;
    return copy;
}

void PrefStringArray::read(PrefsReadStream& stream)
{
    const qint32 u = stream.readInt32();
    if (u < -1)
        throw PrefsFileCorrupt("negative highest index");
    const qint64 count = qint64(u) + 1;
    stream.requireRoomFor(count, 1);  // each element has at least its count byte
    QStringList values;
    values.reserve(count);
    for (qint64 i = 0; i < count; ++i)
        values.append(QString::fromUtf8(stream.readShortCounted()));
    arr = std::move(values);
}

void PrefStringArray::write(PrefsWriteStream& stream) const
{
    stream.writeInt32(static_cast<qint32>(arr.size()) - 1);
    for (const QString& s : arr)
        stream.writeShortCounted(utf8CutToShortCount(s));
}
