// The fixed choices of the preferences file: scrambling, Date epoch,
// MacRoman table and record order.
#include "prefs/PrefsFileChoices.h"

#include <QHash>
#include <QTimeZone>
#include <cmath>

namespace PrefsFileChoices {

namespace {

// Unicode code points of MacRoman bytes 0x80..0xFF.
constexpr char32_t kHighHalf[128] = {
    0x00C4, 0x00C5, 0x00C7, 0x00C9, 0x00D1, 0x00D6, 0x00DC, 0x00E1, // 80
    0x00E0, 0x00E2, 0x00E4, 0x00E3, 0x00E5, 0x00E7, 0x00E9, 0x00E8, // 88
    0x00EA, 0x00EB, 0x00ED, 0x00EC, 0x00EE, 0x00EF, 0x00F1, 0x00F3, // 90
    0x00F2, 0x00F4, 0x00F6, 0x00F5, 0x00FA, 0x00F9, 0x00FB, 0x00FC, // 98
    0x2020, 0x00B0, 0x00A2, 0x00A3, 0x00A7, 0x2022, 0x00B6, 0x00DF, // A0
    0x00AE, 0x00A9, 0x2122, 0x00B4, 0x00A8, 0x2260, 0x00C6, 0x00D8, // A8
    0x221E, 0x00B1, 0x2264, 0x2265, 0x00A5, 0x00B5, 0x2202, 0x2211, // B0
    0x220F, 0x03C0, 0x222B, 0x00AA, 0x00BA, 0x03A9, 0x00E6, 0x00F8, // B8
    0x00BF, 0x00A1, 0x00AC, 0x221A, 0x0192, 0x2248, 0x2206, 0x00AB, // C0
    0x00BB, 0x2026, 0x00A0, 0x00C0, 0x00C3, 0x00D5, 0x0152, 0x0153, // C8
    0x2013, 0x2014, 0x201C, 0x201D, 0x2018, 0x2019, 0x00F7, 0x25CA, // D0
    0x00FF, 0x0178, 0x2044, 0x20AC, 0x2039, 0x203A, 0xFB01, 0xFB02, // D8
    0x2021, 0x00B7, 0x201A, 0x201E, 0x2030, 0x00C2, 0x00CA, 0x00C1, // E0
    0x00CB, 0x00C8, 0x00CD, 0x00CE, 0x00CF, 0x00CC, 0x00D3, 0x00D4, // E8
    0xF8FF, 0x00D2, 0x00DA, 0x00DB, 0x00D9, 0x0131, 0x02C6, 0x02DC, // F0
    0x00AF, 0x02D8, 0x02D9, 0x02DA, 0x00B8, 0x02DD, 0x02DB, 0x02C7, // F8
};

// The reverse table is built once, on the first call, from kHighHalf; it maps code point i's entry
// to byte 0x80 + i for toMacRoman.
const QHash<char32_t, unsigned char>& highHalfByCodePoint()
{
    static const QHash<char32_t, unsigned char> table = [] {
        QHash<char32_t, unsigned char> t;
        for (int i = 0; i < 128; ++i)
            t.insert(kHighHalf[i], static_cast<unsigned char>(0x80 + i));
        return t;
    }();
    return table;
}

const QDateTime& epoch()
{
    // The epoch is in UTC, so stored seconds do not depend on the machine's time zone.
    static const QDateTime e(QDate(1970, 1, 1), QTime(0, 0), QTimeZone::utc());
    return e;
}

} // namespace

QByteArray scrambleBytes(const QByteArray& bytes)
{
    QByteArray out(bytes);
    for (char& c : out)
        c = static_cast<char>(scrambleByte(static_cast<unsigned char>(c)));
    return out;
}

double dateToTotalSeconds(const QDateTime& date)
{
    // An invalid date is stored as 0.0, which reads back as the epoch.
    if (!date.isValid())
        return 0.0;
    // The milliseconds to the date are divided by 1000; for example, 00:00:01.500 UTC on the epoch
    // day gives 1.5.
    return static_cast<double>(epoch().msecsTo(date)) / 1000.0;
}

QDateTime dateFromTotalSeconds(double seconds)
{
    // About 290,000 years either way; beyond that (or NaN) the value is
    // meaningless and the conversion to an integer would be undefined.
    constexpr double kLimit = 9.0e12;
    if (!std::isfinite(seconds) || std::fabs(seconds) > kLimit)
        seconds = 0.0;
    // The seconds are rounded to whole milliseconds, so 1.25 becomes 1250. The result names the
    // same instant but is shown in local time.
    const qint64 ms = std::llround(seconds * 1000.0);
    return epoch().addMSecs(ms).toLocalTime();
}

QByteArray toMacRoman(const QString& text)
{
    QByteArray out;
    out.reserve(text.size());
    const auto& table = highHalfByCodePoint();
    // Text is taken as code points, so a character outside the BMP yields a single '?' and not
    // two.
    for (char32_t cp : text.toUcs4()) {
        // Code points below 0x80 are written unchanged as one byte each.
        if (cp < 0x80) {
            out.append(static_cast<char>(cp));
            continue;
        }
        const auto it = table.constFind(cp);
        out.append(it == table.constEnd() ? '?' : static_cast<char>(it.value()));
    }
    return out;
}

QString fromMacRoman(const QByteArray& bytes)
{
    QString out;
    out.reserve(bytes.size());
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        // Every byte has a code point: bytes from 0x80 index kHighHalf at b - 0x80, so 0x80 reads
        // kHighHalf[0]. Decoding therefore never fails.
        const char32_t cp = b < 0x80 ? char32_t(b) : kHighHalf[b - 0x80];
        out.append(QString::fromUcs4(&cp, 1));
    }
    return out;
}

bool keyBytesBefore(const QByteArray& a, const QByteArray& b)
{
    // Bytes are compared as unsigned, so 0x80 and above sort after ASCII; with signed char they
    // would sort first. A key that is a prefix of another sorts first.
    return std::lexicographical_compare(
        a.begin(), a.end(), b.begin(), b.end(),
        [](char x, char y) { return static_cast<unsigned char>(x) < static_cast<unsigned char>(y); });
}

} // namespace PrefsFileChoices
