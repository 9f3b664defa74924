// Bounds-checked big-endian reader and plain writer of the preferences file.
#include "prefs/PrefsStreams.h"

#include <QtEndian>
#include <algorithm>
#include <cstring>

// The position is clamped into the data and the limit between position and size. For example, with
// 10 bytes, position 3 and limit 1 give an empty stream.
PrefsReadStream::PrefsReadStream(const QByteArray& data, qsizetype position, qsizetype limit)
    : m_data(data),
      m_pos(std::clamp<qsizetype>(position, 0, data.size())),
      m_limit(std::clamp<qsizetype>(limit, m_pos, data.size()))
{
}

void PrefsReadStream::requireRoomFor(qint64 count, qint64 minItemBytes) const
{
    if (count < 0 || minItemBytes < 0)
        throw PrefsFileCorrupt("negative count");
    // Division keeps a huge count from overflowing the product.
    if (minItemBytes > 0 && count > remaining() / minItemBytes)
        throw PrefsFileCorrupt("count exceeds the bytes left");
    if (minItemBytes == 0 && count > remaining())
        throw PrefsFileCorrupt("count exceeds the bytes left");
}

QByteArray PrefsReadStream::readBytes(qsizetype count)
{
    // The bound is the stream's limit, not the array's end. A failed read throws and leaves the
    // position unchanged.
    if (count < 0 || count > remaining())
        throw PrefsFileCorrupt("read past the end");
    QByteArray out = m_data.mid(m_pos, count);
    m_pos += count;
    return out;
}

quint8 PrefsReadStream::readByte()
{
    return static_cast<quint8>(readBytes(1).at(0));
}

qint16 PrefsReadStream::readInt16()
{
    return qFromBigEndian<qint16>(readBytes(2).constData());
}

qint32 PrefsReadStream::readInt32()
{
    return qFromBigEndian<qint32>(readBytes(4).constData());
}

double PrefsReadStream::readDouble()
{
    // The eight bytes are assembled big-endian and copied bit for bit into a double with memcpy,
    // which avoids aliasing the integer as a double.
    const quint64 bits = qFromBigEndian<quint64>(readBytes(8).constData());
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

bool PrefsReadStream::readBoolean()
{
    // Any nonzero byte reads as true.
    return readByte() != 0;
}

QByteArray PrefsReadStream::readShortCounted()
{
    // The count byte ranges from 0 to 255; a count of 0 gives an empty array.
    const quint8 n = readByte();
    return readBytes(n);
}

void PrefsWriteStream::writeInt16(qint16 v)
{
    char buf[2];
    qToBigEndian(v, buf);
    m_out.append(buf, 2);
}

void PrefsWriteStream::writeInt32(qint32 v)
{
    char buf[4];
    // Big-endian order puts the most significant byte first, so 1 is written as 00 00 00 01.
    qToBigEndian(v, buf);
    m_out.append(buf, 4);
}

void PrefsWriteStream::writeDouble(double v)
{
    quint64 bits;
    std::memcpy(&bits, &v, sizeof bits);
    char buf[8];
    qToBigEndian(bits, buf);
    m_out.append(buf, 8);
}

void PrefsWriteStream::writeShortCounted(const QByteArray& bytes)
{
    // Input longer than 255 bytes loses its tail, so the count always fits the single byte written
    // before it.
    const QByteArray cut = bytes.left(255);
    writeByte(static_cast<quint8>(cut.size()));
    m_out.append(cut);
}
