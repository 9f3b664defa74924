// Base64 in 76-character lines, and the decoder that takes it back.
#include "platform/core/Base64.h"
#include "tests/support/CaseName.h"

#include <QList>
#include <gtest/gtest.h>
#include <ostream>

namespace {

// The bytes step by 37, which is odd, so the first 256 bytes are all different and any size gives
// a spread of byte values.
QByteArray bytes(int n)
{
    QByteArray b;
    for (int i = 0; i < n; ++i)
        b.append(char(i * 37 + 11));
    return b;
}

struct LineCase {
    const char* name;
    int size;
    QList<int> lineLengths;
};

void PrintTo(const LineCase& c, std::ostream* os)
{
    *os << c.name;
}

class Base64Lines : public ::testing::TestWithParam<LineCase> {};

TEST_P(Base64Lines, BreaksAfterEverySeventySixCharactersAndRoundTrips)
{
    const QByteArray data = bytes(GetParam().size);
    const QByteArray text = EncodeBase64(data, 76);
    QList<int> lengths;
    for (const QByteArray& line : text.split('\n'))
        lengths.append(int(line.size()));
    // Splitting an empty text still yields one empty piece, so empty text must count as no lines.
    if (text.isEmpty())
        lengths.clear();
    // Each 3 bytes make 4 characters. So 22 bytes give 32, 57 give exactly 76, 62 give 84 split as
    // 76 + 8, and 242 give 324, which is four full lines plus 20.
    EXPECT_EQ(lengths, GetParam().lineLengths);
    EXPECT_FALSE(text.endsWith('\n'));
    ASSERT_TRUE(DecodeBase64(text).has_value());
    EXPECT_EQ(*DecodeBase64(text), data);
}

// Scrap sizes: no runs, one run (22 bytes), three runs (62), a full line (57), many runs.
INSTANTIATE_TEST_SUITE_P(ScrapSizes, Base64Lines,
                         ::testing::Values(LineCase{"no_runs", 0, {}}, LineCase{"one_run", 22, {32}},
                                           LineCase{"full_line", 57, {76}}, LineCase{"three_runs", 62, {76, 8}},
                                           LineCase{"many_runs", 242, {76, 76, 76, 76, 20}}),
                         testsupport::CaseName());

TEST(Base64, DecoderSkipsEveryKindOfLineEnd)
{
    const QByteArray data = bytes(200);
    QByteArray text = EncodeBase64(data, 76);
    QByteArray crlf = text;
    crlf.replace("\n", "\r\n");
    QByteArray cr = text;
    cr.replace('\n', '\r');
    // The value_or fallback differs from the data, so a refused decode fails the check instead of
    // passing unnoticed.
    EXPECT_EQ(DecodeBase64(crlf).value_or("x"), data);
    EXPECT_EQ(DecodeBase64(cr).value_or("x"), data);
    EXPECT_EQ(DecodeBase64(text + "\n").value_or("x"), data);
}

TEST(Base64, DecoderRefusesTextOutsideTheAlphabet)
{
    // Each case must be refused: a star, a space, control bytes, and padding in the middle of the
    // text.
    for (const char* bad : {"AAAA*AAA", "AA AA", "\x01\x02\x03\x04", "AAAA====AAAA"})
        EXPECT_FALSE(DecodeBase64(bad).has_value()) << bad;
}

} // namespace
