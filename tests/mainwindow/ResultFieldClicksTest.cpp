// The result field's click rules on plain text: the word rule's letters, word
// spans, entry numbers from the markers, the image-search separator window and
// the web-search addresses.
#include "mainwindow/ResultFieldClicks.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>
#include <ostream>

using namespace ResultFieldClicks;

namespace {

struct LetterCase {
    const char* name;
    const char* character;   // UTF-8
    bool letter;
};

void PrintTo(const LetterCase& c, std::ostream* os)
{
    *os << c.name;
}

class WordRuleLetters : public ::testing::TestWithParam<LetterCase> {};

TEST_P(WordRuleLetters, FollowTheListedSet)
{
    const QString c = QString::fromUtf8(GetParam().character);
    ASSERT_EQ(c.size(), 1);
    EXPECT_EQ(isNotAletter(c.at(0)), !GetParam().letter);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WordRuleLetters,
    ::testing::Values(LetterCase{"hyphen", "-", true}, LetterCase{"at", "@", true}, LetterCase{"digit", "9", true},
                      LetterCase{"capital", "Q", true}, LetterCase{"y_diaeresis", "ÿ", true},
                      LetterCase{"fi_ligature", "ﬁ", true}, LetterCase{"n_tilde", "ñ", true},
                      LetterCase{"capital_U_grave", "Ù", true}, LetterCase{"apostrophe", "'", false},
                      LetterCase{"sharp_s", "ß", false}, LetterCase{"ae", "æ", false},
                      LetterCase{"bar", "|", false}, LetterCase{"tab", "\t", false},
                      LetterCase{"carriage_return", "\r", false}, LetterCase{"space", " ", false},
                      LetterCase{"bracket", "]", false}, LetterCase{"greek_alpha", "α", false},
                      LetterCase{"capital_Y_acute", "Ý", false}),
    testsupport::CaseName());

struct SpanCase {
    const char* name;
    const char* text;
    int caret;
    const char* word;
};

void PrintTo(const SpanCase& c, std::ostream* os)
{
    *os << c.name;
}

class WordSpan : public ::testing::TestWithParam<SpanCase> {};

TEST_P(WordSpan, IsTheRunOfLettersAroundTheCaret)
{
    const QString text = QString::fromUtf8(GetParam().text);
    const Span s = wordAround(text, GetParam().caret);
    EXPECT_EQ(text.mid(s.start, s.length), QString::fromUtf8(GetParam().word));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WordSpan,
    ::testing::Values(SpanCase{"accented", "la canción; el", 6, "canción"},
                      SpanCase{"hyphen_digits_at", "x e-mail2@a y", 4, "e-mail2@a"},
                      SpanCase{"start_of_text", "casa blanca", 0, "casa"},
                      SpanCase{"end_of_text", "casa blanca", 11, "blanca"},
                      SpanCase{"before_apostrophe", "l'eau", 1, "l"},
                      SpanCase{"after_apostrophe", "l'eau", 3, "eau"},
                      SpanCase{"between_two_spaces", "a  b", 2, ""},
                      SpanCase{"space_and_comma", "a ,b", 2, ""},
                      SpanCase{"line_breaks", "\rperro\r", 3, "perro"}),
    testsupport::CaseName());

// Three entries as the look-up ends them; the second translation holds "] G".
const QString kThree = QStringLiteral("  uno\r\tone\r\t    [Main] Google | Images\r"
                                      "  dos\r\ttwo [sic] Go\r\t    [Main] Google | Images\r"
                                      "  tres\r\tthree\r\t    [Main] Google | Images\r");

TEST(EntryNumber, CountsTheMarkersBeforeTheCaret)
{
    const int first = int(kThree.indexOf("Google"));
    const int last = int(kThree.lastIndexOf("Google"));
    EXPECT_EQ(markerCount(kThree, 0, kWebSearchMarker), 0);
    EXPECT_EQ(markerCount(kThree, first + 1, kWebSearchMarker), 1);
    // A marker counts once it begins before the caret, even when the caret is inside it.
    EXPECT_EQ(markerCount(kThree, first - 1, kWebSearchMarker), 1);
    EXPECT_EQ(markerCount(kThree, first - 2, kWebSearchMarker), 0);
    // The translation's "] Go" makes the last entry's click count four.
    EXPECT_EQ(markerCount(kThree, last + 1, kWebSearchMarker), 4);
    EXPECT_EQ(markerCount(kThree, last + 1, kEditLinkMarker), 0);
}

TEST(EntryNumber, MustNameAnEntryOfTheRecords)
{
    const int records = 3 * 4 + 1;   // three entries and the searched word
    EXPECT_FALSE(entryInRecords(0, records));
    EXPECT_TRUE(entryInRecords(1, records));
    EXPECT_TRUE(entryInRecords(3, records));
    EXPECT_FALSE(entryInRecords(4, records)) << "a marker inside a translation reaches past the records";
    EXPECT_FALSE(entryInRecords(-1, records));
    EXPECT_FALSE(entryInRecords(1, 0));
}

TEST(SeparatorNear, MarksTheImageSearchCarets)
{
    const QString line = QStringLiteral("\t    [Main] Google | Images\r");
    const int g = int(line.indexOf("Google"));
    // Inside "Google" and right after it: the text search.
    for (int caret = g + 1; caret <= g + 6; ++caret)
        EXPECT_FALSE(separatorNear(line, caret)) << caret;
    // From after the space before "|" up to seven characters into "Images".
    for (int caret = g + 7; caret <= g + 16; ++caret)
        EXPECT_TRUE(separatorNear(line, caret)) << caret;
    EXPECT_FALSE(separatorNear(line, g + 17));
    EXPECT_FALSE(separatorNear(QStringLiteral(" | "), 0));
    EXPECT_TRUE(separatorNear(QStringLiteral(" | "), 1));
}

struct AddressCase {
    const char* name;
    const char* headword;
    bool images;
    const char* address;
};

void PrintTo(const AddressCase& c, std::ostream* os)
{
    *os << c.name;
}

class WebSearchAddress : public ::testing::TestWithParam<AddressCase> {};

TEST_P(WebSearchAddress, EncodesTheHeadwordAsUtf8)
{
    EXPECT_EQ(webSearchAddress(QString::fromUtf8(GetParam().headword), GetParam().images),
              QString::fromLatin1(GetParam().address));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WebSearchAddress,
    ::testing::Values(
        AddressCase{"text_search", "apple", false, "https://www.google.com/search?hl=en&q=apple&btnG=Google+Search"},
        AddressCase{"image_search", "apple", true,
                    "https://images.google.com/images?hl=en&q=apple&btnG=Search+Images&gbv=2"},
        AddressCase{"accent_and_space", "canción de cuna", false,
                    "https://www.google.com/search?hl=en&q=canci%C3%B3n%20de%20cuna&btnG=Google+Search"},
        AddressCase{"query_characters", "a&b=c#d+e?", true,
                    "https://images.google.com/images?hl=en&q=a%26b%3Dc%23d%2Be%3F&btnG=Search+Images&gbv=2"}),
    testsupport::CaseName());

} // namespace
