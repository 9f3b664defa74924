// PackedBytes: zlib at its default level; a result page packs in about a
// millisecond to a fifth of its size or less.
#include "mainwindow/PackedBytes.h"

QByteArray PackedBytes::bytes() const
{
    return m_packed ? qUncompress(m_bytes) : m_bytes;
}

void PackedBytes::pack()
{
    if (m_packed || m_bytes.isEmpty())
        return;
    m_bytes = qCompress(m_bytes);
    m_bytes.squeeze();
    m_packed = true;
}
