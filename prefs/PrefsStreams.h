// Big-endian reading and writing of the preferences file's numbers and
// counted texts. The reader never reads past its limit: any read that does
// not fit throws PrefsFileCorrupt, so a hostile length cannot over-read.
#pragma once

#include <QByteArray>
#include <stdexcept>

// Raised for a file the store must not trust; the store turns it into the
// corrupt-file recovery.
class PrefsFileCorrupt : public std::runtime_error
{
public:
    explicit PrefsFileCorrupt(const char* why) : std::runtime_error(why) {}
};

class PrefsReadStream
{
public:
    // Reads bytes [position, limit) of data; limit is clamped to the data.
    PrefsReadStream(const QByteArray& data, qsizetype position, qsizetype limit);

    qsizetype Position() const { return m_pos; }
    qsizetype remaining() const { return m_limit - m_pos; }
    bool atEnd() const { return m_pos >= m_limit; }

    quint8 readByte();
    qint16 readInt16();
    qint32 readInt32();
    double readDouble();
    bool readBoolean();
    QByteArray readBytes(qsizetype count);
    QByteArray readShortCounted();  // 1-byte count, then that many bytes

    // Throws unless count items of at least minItemBytes each can still follow.
    void requireRoomFor(qint64 count, qint64 minItemBytes) const;

private:
    const QByteArray& m_data;
    qsizetype m_pos;
    qsizetype m_limit;
};

class PrefsWriteStream
{
public:
    explicit PrefsWriteStream(QByteArray& out) : m_out(out) {}

    void writeByte(quint8 v) { m_out.append(static_cast<char>(v)); }
    void writeInt16(qint16 v);
    void writeInt32(qint32 v);
    void writeDouble(double v);
    void writeBoolean(bool v) { writeByte(v ? 1 : 0); }
    void writeBytes(const QByteArray& bytes) { m_out.append(bytes); }
    // 1-byte count and the bytes; callers cut to 255 bytes first.
    void writeShortCounted(const QByteArray& bytes);

private:
    QByteArray& m_out;
};
