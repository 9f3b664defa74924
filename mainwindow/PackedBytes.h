// PackedBytes: a byte string kept deflated, for data held long and read
// seldom (the result history keeps every result of the run this way).
#pragma once

#include <QByteArray>

class PackedBytes
{
public:
    PackedBytes() = default;
    PackedBytes(const QByteArray& bytes);   // implicit: stands where the bytes stood

    QByteArray bytes() const;
    qsizetype packedSize() const { return m_packed.size(); }

private:
    QByteArray m_packed;   // empty for no bytes
};
