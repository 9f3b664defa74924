// PackedBytes: a byte string that can be kept deflated, for data held long
// and read seldom (the result history keeps every result of the run).
//
// Invariants:
//  1. bytes() gives exactly the bytes given, packed or not.
//  2. Packing happens once; a later pack changes nothing.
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
    bool isPacked() const { return m_packed; }
    qsizetype storedSize() const { return m_bytes.size(); }

private:
    QByteArray m_bytes;   // as given, or deflated once packed
    bool m_packed = false;
};
