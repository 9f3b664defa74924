// PackedBytes: zlib at its default level (qCompress's bytes, from a reused
// compressor); a result page packs to a fifth of its size or less.
#include "mainwindow/PackedBytes.h"

#include "platform/core/Deflate.h"

QByteArray PackedBytes::bytes() const
{
    return m_packed ? qUncompress(m_bytes) : m_bytes;
}

void PackedBytes::pack()
{
    if (m_packed || m_bytes.isEmpty())
        return;
    m_bytes = Deflate::compressed(m_bytes);
    m_bytes.squeeze();
    m_packed = true;
}
