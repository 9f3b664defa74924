// PackedBytes: a byte string that can be kept deflated, for data held long
// and read seldom (the result history keeps every result of the run).
//
// Invariants:
//  1. bytes() gives exactly the bytes given, packed or not.
//  2. packBase64 keeps the decoded bytes only when encoding them again in
//     lines of lineLength gives the very text; any other text is deflated
//     as it is.
//  3. Packing happens once; a later pack or packBase64 changes nothing.
#pragma once

#include <QByteArray>

class PackedBytes
{
public:
    PackedBytes() = default;
    PackedBytes(const QByteArray& bytes) : m_bytes(bytes) {}   // implicit: stands where the bytes stood

    QByteArray bytes() const;
    // Deflates the bytes from now on; reading them still gives them whole.
    void pack();
    // The same for Base64 text in lines of lineLength: when the text is
    // exactly what the encoder writes, the decoded bytes are kept (they
    // deflate a third smaller) and encoded again when read.
    void packBase64(int lineLength);
    bool isPacked() const { return m_packed; }
    qsizetype storedSize() const { return m_bytes.size(); }

private:
    QByteArray m_bytes;   // as given, or deflated once packed
    bool m_packed = false;
    int m_base64Line = -1; // >= 0: m_bytes hold the decoded bytes, in lines this long
};
