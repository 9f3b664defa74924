// Helpers that spell preferences-file bytes in tests, written from the
// format itself (big-endian numbers, XOR 0x5A scrambling) rather than from
// the code under test.
#pragma once

#include <QByteArray>
#include <QString>
#include <initializer_list>

namespace prefsbytes {

inline QByteArray hex(const char* h) { return QByteArray::fromHex(QByteArray(h).replace(' ', "")); }

inline QByteArray S(const QByteArray& macRoman)
{
    QByteArray out(macRoman);
    for (char& c : out)
        c = char(static_cast<unsigned char>(c) ^ 0x5A);
    return out;
}

inline QByteArray i32(qint32 v)
{
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i)
        b[i] = char((quint32(v) >> (24 - 8 * i)) & 0xFF);
    return b;
}

inline QByteArray i16(qint16 v)
{
    QByteArray b(2, '\0');
    b[0] = char((quint16(v) >> 8) & 0xFF);
    b[1] = char(quint16(v) & 0xFF);
    return b;
}

inline QByteArray counted(const QByteArray& scrambled) { return char(scrambled.size()) + scrambled; }

// One directory entry: count, scrambled name, end.
inline QByteArray entry(const QByteArray& name, qint32 end) { return counted(S(name)) + i32(end); }

// Records of the kinds a test spells often.
inline QByteArray boolRecord(const QByteArray& key, bool v) { return counted(S(key)) + char(11) + char(v ? 1 : 0); }
inline QByteArray intRecord(const QByteArray& key, qint32 v) { return counted(S(key)) + char(2) + i32(v); }
inline QByteArray strRecord(const QByteArray& key, const QByteArray& macRoman)
{
    return counted(S(key)) + char(8) + i16(qint16(macRoman.size())) + S(macRoman);
}

} // namespace prefsbytes
