// RegEx on PCRE2: byte offsets in UTF-8 text, group counts, options and
// replacement.
#include "platform/core/RegEx.h"
#include "platform/core/RuntimeException.h"

#include <gtest/gtest.h>

namespace {

// Wraps a C string as raw bytes; the literals hold UTF-8, so ñ, ú, á and ß reach RegEx as
// multi-byte sequences.
QByteArray u8(const char* s) { return QByteArray(s); }

} // namespace

TEST(RegEx, OffsetsAreBytesOfTheUtf8Text)
{
    RegEx re;
    re.SearchPattern = QStringLiteral("casa");
    const QByteArray text = u8("ñandú\rcasa");  // ñ and ú are two bytes each
    const auto m = re.Search(text, 0);
    ASSERT_TRUE(m);
    // "ñandú" is 5 characters but 7 bytes, and "\r" adds 1, so "casa" starts at byte 8, not at
    // character 6.
    EXPECT_EQ(m->SubExpressionStartB(0), 8);
    EXPECT_EQ(m->SubExpressionString(0), "casa");
    // From byte 9 no whole "casa" remains; a start far past the end gives no match rather than an
    // exception.
    EXPECT_FALSE(re.Search(text, 9));
    EXPECT_FALSE(re.Search(text, 100));
}

TEST(RegEx, SubExpressionCountIsOneMoreThanTheHighestGroupThatMatched)
{
    // The accent-folding form: one group per letter family.
    RegEx re;
    re.SearchPattern = QStringLiteral("(a|á)|(e|é)|(ss|ß)");
    struct Case {
        const char* text;
        int count;
        int group;
    } cases[] = {{"á", 2, 1}, {"e", 3, 2}, {"ß", 4, 3}, {"ss", 4, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto m = re.Search(u8(c.text), 0);
        ASSERT_TRUE(m);
        EXPECT_EQ(m->SubExpressionCount(), c.count);
        EXPECT_EQ(m->SubExpressionString(c.group), u8(c.text));
        // A group that took no part reports a start of -1.
        EXPECT_EQ(m->SubExpressionStartB(1), c.group == 1 ? 0 : -1);
    }
    const auto m = re.Search(u8("a"), 0);
    // For "a" the count is 2, so group 2 is out of bounds although the pattern defines it.
    EXPECT_THROW(m->SubExpressionString(2), OutOfBoundsException);
}

TEST(RegEx, DefaultsAreCaseInsensitiveAndMultiLine)
{
    RegEx re;
    re.SearchPattern = QStringLiteral("^ÁRBOL");
    const QByteArray text = u8("x\rárbol");
    auto m = re.Search(text, 0);
    ASSERT_TRUE(m);
    // Multi-line lets ^ match after "\r", at byte 2, and case folding lets "Á" match "á".
    EXPECT_EQ(m->SubExpressionStartB(0), 2);

    re.Options.TreatTargetAsOneLine = true;
    // As one line, ^ matches only at byte 0, where "x" stands.
    EXPECT_FALSE(re.Search(text, 0));

    re.Options.TreatTargetAsOneLine = false;
    re.Options.CaseSensitive = true;
    EXPECT_FALSE(re.Search(text, 0));
}

TEST(RegEx, GreedinessAndEmptyMatches)
{
    RegEx re;
    re.SearchPattern = QStringLiteral("a+");
    EXPECT_EQ(re.Search(u8("caaab"), 0)->SubExpressionString(0), "aaa");
    re.Options.Greedy = false;
    // Non-greedy, "a+" stops after one "a".
    EXPECT_EQ(re.Search(u8("caaab"), 0)->SubExpressionString(0), "a");

    RegEx empty;
    empty.SearchPattern = QStringLiteral("x*");
    EXPECT_EQ(empty.Search(u8("ab"), 0)->SubExpressionStartB(0), 0);
    empty.Options.MatchEmpty = false;
    // "ab" holds no "x", so the only match was empty and is now refused.
    EXPECT_FALSE(empty.Search(u8("ab"), 0));
}

TEST(RegEx, StartInsideACharacterMovesToTheNextOne)
{
    RegEx re;
    re.SearchPattern = QStringLiteral(".");
    // Byte 1 falls inside "ñ", so the search begins at "b", byte 2.
    const auto m = re.Search(u8("ñb"), 1);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->SubExpressionStartB(0), 2);
}

TEST(RegEx, ReplaceFirstOrAll)
{
    RegEx re;
    re.SearchPattern = QStringLiteral("[\\\\.+*?^$(){}\\[\\]|'\"]");
    // In the pattern this is a doubled backslash, read as one literal backslash, followed by the
    // whole match.
    re.ReplacementPattern = QStringLiteral("\\\\$0");  // a backslash, then the match
    // Without ReplaceAllMatches only the first match, ".", is replaced.
    EXPECT_EQ(re.Replace(u8("a.b(c)")), u8("a\\.b(c)"));
    re.Options.ReplaceAllMatches = true;
    EXPECT_EQ(re.Replace(u8("a.b(c)")), u8("a\\.b\\(c\\)"));
    EXPECT_EQ(re.Replace(u8("l'eau")), u8("l\\'eau"));
    EXPECT_EQ(re.Replace(u8("sin nada")), u8("sin nada"));

    RegEx groups;
    groups.SearchPattern = QStringLiteral("(\\w+)@(\\w+)");
    groups.ReplacementPattern = QStringLiteral("\\2 at $1");
    // Both \2 and $1 insert a group's text.
    EXPECT_EQ(groups.Replace(u8("x ana@casa y")), u8("x casa at ana y"));

    RegEx between;
    between.SearchPattern = QStringLiteral("-*");
    between.ReplacementPattern = QStringLiteral("|");
    between.Options.ReplaceAllMatches = true;
    // An empty match stands at each character boundary, bytes 0, 1 and 3, but not at byte 2 inside
    // "ñ".
    EXPECT_EQ(between.Replace(u8("añ")), u8("|a|ñ|"));
}

TEST(RegEx, BadPatternsAndRunawayMatchesRaise)
{
    RegEx re;
    re.SearchPattern = QStringLiteral("(a");
    EXPECT_THROW(re.Search(u8("a"), 0), RegExSearchPatternException);
    EXPECT_THROW(re.Search(u8("a"), 0), RegExException);  // its base class

    RegEx runaway;
    runaway.SearchPattern = QStringLiteral("(a|aa)+$");
    // With 60 "a" and a final "b" the nested alternation backtracks exponentially; the search
    // raises RegExException instead of returning.
    EXPECT_THROW(runaway.Search(QByteArray(60, 'a') + "b", 0), RegExException);

    RegEx any;
    any.SearchPattern = QStringLiteral("a");
    // 0xFF cannot occur in UTF-8, so the text itself is refused.
    EXPECT_THROW(any.Search(QByteArray("\xff" "a"), 0), RegExException);
}
