// The fixed choices of the preferences file that the format leaves to us:
// the key-scrambling byte map, the Date epoch, the MacRoman table and the
// order of the records. Changing any of them makes existing files unreadable.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace PrefsFileChoices {

// Self-inverse byte map used to hide keys, section names and String values:
// every byte is XORed with this constant, so scrambling twice gives it back.
constexpr unsigned char kScrambleXor = 0x5A;
inline unsigned char scrambleByte(unsigned char b) { return b ^ kScrambleXor; }
QByteArray scrambleBytes(const QByteArray& bytes);

// A Date is stored as its total seconds since 1970-01-01 00:00:00 UTC, as a
// Double with millisecond precision. Total seconds 0 is that instant.
double dateToTotalSeconds(const QDateTime& date);
QDateTime dateFromTotalSeconds(double seconds);

// MacRoman with Apple's 1998 assignments (0xDB is the euro sign). A
// character MacRoman cannot hold becomes '?', one per code point.
QByteArray toMacRoman(const QString& text);
QString fromMacRoman(const QByteArray& bytes);

// Records go into the file in ascending order of their key's MacRoman bytes
// (unsigned), so the same store always gives the same file.
bool keyBytesBefore(const QByteArray& a, const QByteArray& b);

// Longest texts the format can count; longer ones are cut to fit so every
// record written can be read back.
constexpr int kMaxShortTextBytes = 255;  // keys, section names, array elements
constexpr int kMaxStringValueBytes = 32767;  // Int16 count of a String value

} // namespace PrefsFileChoices
