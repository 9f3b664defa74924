// The look-up's query text: escaping, accent folding and the SQL per kind.
#include "lookup/LookupQuery.h"

#include <gtest/gtest.h>

using namespace LookupQuery;

namespace {
// These are the alternation groups that fold puts in place of a single letter; the expected
// patterns below are built from them.
const QString A = QStringLiteral("(a|á|à|â|ä|ã|å)");
const QString E = QStringLiteral("(e|é|è|ê|ë)");
const QString U = QStringLiteral("(u|ú|ù|û|ü)");
const QString C = QStringLiteral("(c|ç)");
const QString SS = QStringLiteral("(ss|ß)");
const QString kHead = QStringLiteral(
    "SELECT d.original, d.myBook, d.translated, b.bookName, d.searchAlt FROM [Dictionary] d, [books] b "
    "WHERE d.myBook=b.RecID AND ");
}

// Regex metacharacters and both quote marks each get one backslash; other characters pass through
// unchanged.
TEST(LookupQuery, EscapeStringPutsABackslashBeforeEachSpecial)
{
    EXPECT_EQ(escapeString("a.b(c)"), "a\\.b\\(c\\)");
    EXPECT_EQ(escapeString("l'eau"), "l\\'eau");
    EXPECT_EQ(escapeString("\\.+*?^$(){}[]|'\""), "\\\\\\.\\+\\*\\?\\^\\$\\(\\)\\{\\}\\[\\]\\|\\'\\\"");
    // Accented letters, space, hyphen, hash and slash are not special and stay as typed.
    EXPECT_EQ(escapeString("año -#/ x"), "año -#/ x");
}

// fold lowercases first, so "CAFÉ", "café" and "cafe" give the same pattern. It pairs s letters
// from the left, so "sss" becomes the (ss|ß) group followed by a plain s. Escaped pairs such as
// "\." pass through untouched.
TEST(LookupQuery, FoldedPatterns)
{
    const struct {
        QString typed;
        QString folded;
    } cases[] = {
        {"casa", C + A + "s" + A},
        {"cafe", C + A + "f" + E},
        {"café", C + A + "f" + E},
        {"CAFÉ", C + A + "f" + E},
        {"más", "m" + A + "s"},
        {"ss", SS},
        {"sss", SS + "s"},
        {"ß", SS},
        {"ç", C},
        {"Ñandú", "(n|ñ)" + A + "(n|ñ)d" + U},
        {"a.b", A + "\\.b"},
        {"l'eau", "l\\'" + E + A + U},
        {"rock'n'roll", "r(o|ó|ò|ô|ö|õ)" + C + "k\\'(n|ñ)\\'r(o|ó|ò|ô|ö|õ)ll"},
        {"hy", "h(y|ÿ)"},
        {"1.", "1\\."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fold(escapeString(c.typed)), c.folded) << c.typed.toStdString();
}

// Each alternation group and each escaped pair counts as one character. "strasse" folds to s, t,
// r, the a group, the (ss|ß) group and the e group, which gives 6.
TEST(LookupQuery, ShortestMatchCountsCharactersOfText)
{
    const struct {
        QString typed;
        qsizetype shortest;
    } cases[] = {
        {"casa", 4},
        {"Café au lait", 12},
        {"strasse", 6},               // "ss" may match the one "ß"
        {"a.b(c)[d]\\'\"", 12},     // each escaped character is one
        {"((a|b))", 7},               // brackets typed are literal
        {QStringLiteral("n\U0001F600o"), 3}, // a character outside the BMP is one
        {"", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shortestMatch(fold(escapeString(c.typed))), c.shortest) << c.typed.toStdString();
}

TEST(LookupQuery, WholeQueryForCasaInTwoDictionaries)
{
    // Escape first, then fold: this is the order the look-up applies them.
    const QString f = fold(escapeString("casa"));
    EXPECT_EQ(sqlText(f, SearchKind::BeginWith, {3, 7}),
              kHead + "(d.myBook=3 OR d.myBook=7) AND ((d.searchIn REGEX '^(c|ç)(a|á|à|â|ä|ã|å)s(a|á|à|â|ä|ã|å)' "
                      "OR d.searchIn REGEX '[ (?.,;](c|ç)(a|á|à|â|ä|ã|å)s(a|á|à|â|ä|ã|å)')) "
                      "ORDER BY d.myBook, d.original");
}

TEST(LookupQuery, ConditionPerKindAndDictionaryRestriction)
{
    // The begin-with condition for the pattern "x". The cases pass "x" straight to sqlText, so no
    // escaping or folding happens.
    const QString begin = "((d.searchIn REGEX '^x' OR d.searchIn REGEX '[ (?.,;]x'))";
    const QString tail = " ORDER BY d.myBook, d.original";
    const struct {
        int kind;
        QList<qint32> ids;
        QString sql;
    } cases[] = {
        {0, {}, kHead + begin + tail},
        {2, {5}, kHead + "(d.myBook=5) AND ((d.searchIn REGEX '^x[ )?.,;]' OR d.searchIn REGEX "
                         "'[ (?.,;]x[ )?.,;]' OR d.searchIn REGEX '^x$'))" + tail},
        {3, {}, kHead + "(d.searchIn REGEX 'x')" + tail},
        // The separator row and anything out of range search as "begin with".
        {1, {}, kHead + begin + tail},
        {-1, {}, kHead + begin + tail},
        {9, {}, kHead + begin + tail},
    };
    // kindOfRow takes a row position in the list of search kinds: 0 gives begin with, 2 equal and
    // 3 contain. An empty ID list adds no myBook restriction.
    for (const auto& c : cases)
        EXPECT_EQ(sqlText("x", LookupQuery::kindOfRow(c.kind), c.ids), c.sql) << c.kind;
}
