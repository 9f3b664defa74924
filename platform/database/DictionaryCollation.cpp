// DictionaryCollation: folds each code point to lower case and strips a
// canonical accent (table for Latin-1 and Latin Extended, Qt beyond), so the
// hot path has no allocation; ties fall back to plain byte order.
#include "platform/database/DictionaryCollation.h"
#include "platform/database/SqlDialect.h"

#include <sqlite3.h>

#include <QChar>
#include <QString>
#include <array>
#include <cstring>

namespace {

// Code points below this (U+0250) are folded through the precomputed table; above it, only case is
// folded and accents are kept.
constexpr char32_t kTableEnd = 0x250;

// Lower-cases, then replaces a character that has a canonical decomposition with the lower-cased
// first code point of that decomposition. 'É' becomes 'é', which decomposes to 'e' plus a
// combining acute, so the result is 'e'. Characters with any other decomposition tag are returned
// only lower-cased.
char32_t foldSlow(char32_t c)
{
    c = QChar::toLower(c);
    if (QChar::decompositionTag(c) == QChar::Canonical) {
        const QString parts = QChar::decomposition(c);
        if (!parts.isEmpty()) {
            // The first part may be a surrogate pair when the base code point lies outside the
            // BMP.
            const char32_t base = parts.at(0).isHighSurrogate() && parts.size() > 1
                ? QChar::surrogateToUcs4(parts.at(0), parts.at(1))
                : parts.at(0).unicode();
            return QChar::toLower(base);
        }
    }
    return c;
}

const std::array<char32_t, kTableEnd>& foldTable()
{
    // Built once, at the first fold of a code point from 0x80 up. C++ initializes a static local
    // only once, even when several threads call this at the same time.
    static const std::array<char32_t, kTableEnd> table = [] {
        std::array<char32_t, kTableEnd> t{};
        for (char32_t c = 0; c < kTableEnd; ++c)
            t[c] = foldSlow(c);
        return t;
    }();
    return table;
}

char32_t fold(char32_t c)
{
    // ASCII only needs A-Z moved to a-z, so it skips the table: 'Q' (0x51) becomes 'q' (0x71).
    if (c < 0x80)
        return (c >= 'A' && c <= 'Z') ? c + 32 : c;
    if (c < kTableEnd)
        return foldTable()[c];
    return QChar::toLower(c);
}

// Decodes one UTF-8 sequence at s[i]; a malformed byte stands for itself.
char32_t decode(const unsigned char* s, qsizetype n, qsizetype& i)
{
    const unsigned char b = s[i];
    int extra = 0;
    char32_t c = b;
    if (b >= 0xF0 && b < 0xF8) { extra = 3; c = b & 0x07; }
    else if (b >= 0xE0) { extra = 2; c = b & 0x0F; }
    else if (b >= 0xC0) { extra = 1; c = b & 0x1F; }
    // A continuation byte, a byte of 0xF8 or above, and a lead byte whose sequence would run past
    // n each yield the single byte and advance by one.
    if (b < 0xC0 || b >= 0xF8 || i + extra >= n) {
        ++i;
        return b;
    }
    for (int k = 1; k <= extra; ++k) {
        // A lead byte followed by a byte that is not a continuation also counts as one character
        // of its own value, and decoding resumes at the next byte.
        if ((s[i + k] & 0xC0) != 0x80) {
            ++i;
            return b;
        }
        c = (c << 6) | (s[i + k] & 0x3F);
    }
    i += extra + 1;
    return c;
}

int collate(void*, int lengthA, const void* a, int lengthB, const void* b)
{
    return compareDictionaryOrder(QByteArrayView(static_cast<const char*>(a), lengthA),
                                  QByteArrayView(static_cast<const char*>(b), lengthB));
}

} // namespace

int compareDictionaryOrder(QByteArrayView a, QByteArrayView b)
{
    const auto* sa = reinterpret_cast<const unsigned char*>(a.data());
    const auto* sb = reinterpret_cast<const unsigned char*>(b.data());
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        // Each side advances by its own byte count, so 'é' (two bytes) matches 'e' (one byte) and
        // both move on.
        const char32_t ca = fold(decode(sa, a.size(), i));
        const char32_t cb = fold(decode(sb, b.size(), j));
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    // One side ran out first, so it is a prefix of the other once folded, and the shorter sorts
    // first ('Adam' before 'adamant').
    if (i < a.size() || j < b.size())
        return i < a.size() ? 1 : -1;
    // Folded equal with the same number of characters, so byte order decides. 'Adam' sorts before
    // 'adam' (0x41 < 0x61), and 0 comes only for identical bytes.
    const int common = int(std::min(a.size(), b.size()));
    const int bytes = common ? std::memcmp(a.data(), b.data(), size_t(common)) : 0;
    if (bytes != 0)
        return bytes;
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

int registerDictionaryCollation(sqlite3* db)
{
    // SQLite passes both texts to collate as UTF-8 with their byte lengths; no user data and no
    // destructor are needed.
    return sqlite3_create_collation_v2(db, kDictionaryCollation, SQLITE_UTF8, nullptr, collate, nullptr);
}
