// PackedBytes: a byte string that can be kept deflated, for data held long
// and read seldom (the result history keeps every result of the run).
//
// Invariants:
//  1. bytes() gives exactly the bytes given, packed or not.
//  2. Packing happens once: a packed form (packedForm, on any thread) goes in
//     only while this still holds, unpacked, the very bytes it was made from.
#pragma once

#include <QByteArray>

class PackedBytes
{
public:
    PackedBytes() = default;
    PackedBytes(const QByteArray& bytes) : m_bytes(bytes) {}   // implicit: stands where the bytes stood

    QByteArray bytes() const;
    bool isPacked() const { return m_packed; }
    qsizetype storedSize() const { return m_bytes.size(); }

    // The bytes while unpacked, shared (not copied), for a pack made on
    // another thread; empty once packed.
    QByteArray bytesToPack() const { return m_packed ? QByteArray() : m_bytes; }
    // The packed form of bytes; touches nothing else, so any thread may.
    static QByteArray packedForm(const QByteArray& bytes);
    // Keeps packed (made from bytes) from now on when this still holds those
    // very bytes unpacked. False, and no change, otherwise.
    bool adoptPacked(const QByteArray& bytes, const QByteArray& packed);

private:
    QByteArray m_bytes;   // as given, or deflated once packed
    bool m_packed = false;
};
