// PackedBytes: zlib at its fastest level; a result page packs in well
// under a millisecond to about a quarter of its size.
#include "mainwindow/PackedBytes.h"

PackedBytes::PackedBytes(const QByteArray& bytes)
{
    if (!bytes.isEmpty()) {
        m_packed = qCompress(bytes, 1);
        m_packed.squeeze();
    }
}

QByteArray PackedBytes::bytes() const
{
    return m_packed.isEmpty() ? QByteArray() : qUncompress(m_packed);
}
