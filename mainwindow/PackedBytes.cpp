// PackedBytes: zlib at its default level (qCompress's bytes, from a reused
// compressor); a result page packs to a fifth of its size or less.
#include "mainwindow/PackedBytes.h"

#include "platform/core/Deflate.h"

QByteArray PackedBytes::bytes() const
{
    return m_packed ? qUncompress(m_bytes) : m_bytes;
}

QByteArray PackedBytes::packedForm(const QByteArray& bytes)
{
    QByteArray packed = Deflate::compressed(bytes);
    packed.squeeze();
    return packed;
}

bool PackedBytes::adoptPacked(const QByteArray& bytes, const QByteArray& packed)
{
    // The bytes are only ever replaced whole, and the caller's copy keeps
    // their storage alive: the same storage means the same bytes.
    if (m_packed || bytes.isEmpty() || packed.isEmpty() || m_bytes.constData() != bytes.constData()
        || m_bytes.size() != bytes.size())
        return false;
    m_bytes = packed;
    m_packed = true;
    return true;
}
