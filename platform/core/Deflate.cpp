// Deflate: one zlib stream per thread, reset between uses (a reset stream
// makes the same bytes as a new one).
#include "platform/core/Deflate.h"

#include <QtEndian>
#include <limits>
#include <zlib.h>

namespace {

class ReusedDeflateStream
{
public:
    ReusedDeflateStream() { m_ready = deflateInit(&m_stream, Z_DEFAULT_COMPRESSION) == Z_OK; }
    ~ReusedDeflateStream()
    {
        if (m_ready)
            deflateEnd(&m_stream);
    }
    ReusedDeflateStream(const ReusedDeflateStream&) = delete;
    ReusedDeflateStream& operator=(const ReusedDeflateStream&) = delete;

    // Empty when the stream cannot take the bytes; the caller then asks Qt.
    QByteArray compress(const QByteArray& bytes)
    {
        if (!m_ready || deflateReset(&m_stream) != Z_OK)
            return {};
        const uLong bound = deflateBound(&m_stream, uLong(bytes.size()));
        QByteArray out(qsizetype(4 + bound), Qt::Uninitialized);
        qToBigEndian(quint32(bytes.size()), out.data());
        m_stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.constData()));
        m_stream.avail_in = uInt(bytes.size());
        m_stream.next_out = reinterpret_cast<Bytef*>(out.data() + 4);
        m_stream.avail_out = uInt(bound);
        if (deflate(&m_stream, Z_FINISH) != Z_STREAM_END)
            return {};
        out.resize(qsizetype(4 + m_stream.total_out));
        return out;
    }

private:
    z_stream m_stream{};
    bool m_ready = false;
};

// zlib counts in uInt, and the deflated bound must fit one too.
constexpr qsizetype kLargestReused = std::numeric_limits<uInt>::max() / 2;

} // namespace

QByteArray Deflate::compressed(const QByteArray& bytes)
{
    // qCompress gives four zero bytes for no bytes, not a zlib stream.
    if (bytes.isEmpty() || bytes.size() > kLargestReused)
        return qCompress(bytes);
    thread_local ReusedDeflateStream stream;
    QByteArray out = stream.compress(bytes);
    return out.isEmpty() ? qCompress(bytes) : out;
}
