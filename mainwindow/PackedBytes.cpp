// PackedBytes: zlib at its default level; a result page packs in about a
// millisecond to a fifth of its size or less.
#include "mainwindow/PackedBytes.h"

#include "platform/core/Base64.h"

QByteArray PackedBytes::bytes() const
{
    if (!m_packed)
        return m_bytes;
    const QByteArray bytes = qUncompress(m_bytes);
    return m_base64Line >= 0 ? EncodeBase64(bytes, m_base64Line) : bytes;
}

void PackedBytes::pack()
{
    if (m_packed || m_bytes.isEmpty())
        return;
    m_bytes = qCompress(m_bytes);
    m_bytes.squeeze();
    m_packed = true;
}

void PackedBytes::packBase64(int lineLength)
{
    if (m_packed || m_bytes.isEmpty())
        return;
    const std::optional<QByteArray> decoded = DecodeBase64(m_bytes);
    if (decoded && EncodeBase64(*decoded, lineLength) == m_bytes) {
        m_bytes = *decoded;
        m_base64Line = lineLength;
    }
    pack();
}
