// Find Clipboard's word: cut to 30 characters before the trim, only a space
// ends the word.
#include "mainwindow/ClipboardWord.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

// One parameter row: name labels the case, clipboard is the text given to firstWord, and word is
// the result it must return.
struct ClipCase {
    const char* name;
    QString clipboard;
    QString word;
};

// Lets GoogleTest print a failing parameter as its name alone, instead of a byte dump of the
// struct and its QStrings.
void PrintTo(const ClipCase& c, std::ostream* os)
{
    *os << c.name;
}

class ClipboardFirstWord : public ::testing::TestWithParam<ClipCase> {};

TEST_P(ClipboardFirstWord, FollowsTheCutTrimAndSpaceRule)
{
    // Both sides are QString, so any difference in a blank, a tab or a "\r" fails the case.
    EXPECT_EQ(ClipboardWord::firstWord(GetParam().clipboard), GetParam().word);
}

// The cut comes before the trim: in blanks_count_toward_30, 29 blanks plus "apple" cut to 30
// characters leaves the blanks and "a", trimmed to "a". In pair_not_split, the character after the
// 29 'a's is kept whole even though that goes past 30.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClipboardFirstWord,
    ::testing::Values(
        ClipCase{"leading_and_trailing_blanks", "  apple pie  ", "apple"},
        ClipCase{"long_word_cut_to_30", QString(36, QLatin1Char('x')), QString(30, QLatin1Char('x'))},
        ClipCase{"blanks_count_toward_30", QString(29, QLatin1Char(' ')) + "apple", "a"},
        ClipCase{"line_break_stays_in_word", "one\rtwo three", "one\rtwo"},
        ClipCase{"tab_stays_in_word", "uno\tdos tres", "uno\tdos"},
        ClipCase{"empty", "", ""},
        ClipCase{"only_blanks", "   \t ", ""},
        ClipCase{"accented", "canción triste", QString::fromUtf8("canción")},
        ClipCase{"pair_not_split", QString(29, QLatin1Char('a')) + QString::fromUtf8("\xF0\x9F\x98\x80") + "b",
                 QString(29, QLatin1Char('a')) + QString::fromUtf8("\xF0\x9F\x98\x80")}),
    testsupport::CaseName());

} // namespace
