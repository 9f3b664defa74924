// Which index the planner names for a word and kind, with which key, and
// whether the index alone decides; words the indexes cannot model scan.
#include "lookup/CandidatePlan.h"
#include "lookup/IndexTerms.h"
#include "lookup/LookupQuery.h"
#include "lookup/SearchFold.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

using Source = VIndexHint::Source;

struct PlanCase
{
    const char* name;
    const char* word;
    int kind;
    Source source;
    const char* key;
    bool exact;
    bool equalOnly;
};

void PrintTo(const PlanCase& c, std::ostream* os)
{
    *os << c.name;
}

class CandidatePlanTest : public ::testing::TestWithParam<PlanCase>
{
};

TEST_P(CandidatePlanTest, NamesIndexAndKey)
{
    const PlanCase& c = GetParam();
    const QString folded = LookupQuery::fold(LookupQuery::escapeString(QString::fromUtf8(c.word)));
    const VIndexHint hint = CandidatePlan::plan(folded, LookupQuery::kindOfRow(c.kind), { 3 });
    EXPECT_EQ(hint.source, c.source);
    EXPECT_EQ(hint.books, QList<qint32>({ 3 }));
    if (c.source == Source::None)
        return;
    EXPECT_EQ(hint.key, QString::fromUtf8(c.key));
    EXPECT_EQ(hint.exact, c.exact);
    EXPECT_EQ(hint.equalOnly, c.equalOnly);
}

INSTANTIATE_TEST_SUITE_P(
    Words, CandidatePlanTest,
    ::testing::Values(
        PlanCase{ "OneLetter", "A", 0, Source::ShortAnswer, "a", true, false },
        PlanCase{ "TwoLettersContain", "Ça", 3, Source::ShortAnswer, "ca", true, false },
        PlanCase{ "SharpSIsOneAtom", "ß", 2, Source::ShortAnswer, "ß", true, false },
        PlanCase{ "SsIsOneAtom", "sss", 0, Source::ShortAnswer, "ßs", true, false },
        PlanCase{ "BeginWithPrefix", "Más", 0, Source::WordStartPrefix, "mas", true, false },
        PlanCase{ "SeparatorRowBeginsWith", "casa", 1, Source::WordStartPrefix, "casa", true, false },
        PlanCase{ "EqualWord", "casa", 2, Source::WordStart, "casa", true, true },
        PlanCase{ "SsInLongerWord", "straße", 0, Source::WordStartPrefix, "strasse", true, false },
        PlanCase{ "SeparatorInside", "de la", 0, Source::WordStart, "de", false, false },
        PlanCase{ "SeparatorInsideEqual", "a.b.c", 2, Source::WordStart, "a", false, false },
        PlanCase{ "ApostropheStaysInWord", "l'eau", 0, Source::WordStartPrefix, "l'eau", true, false },
        PlanCase{ "ContainTrigram", "Casa", 3, Source::Trigram, "casa", true, false },
        PlanCase{ "ContainKeepsSeparators", "de la", 3, Source::Trigram, "de la", true, false },
        PlanCase{ "LeadingSeparatorScans", "(abc", 0, Source::None, "", true, false },
        PlanCase{ "RegexSpecialsAreLetters", "a+b", 0, Source::WordStartPrefix, "a+b", true, false }),
    testsupport::CaseName());

TEST(CandidatePlan, KeysWithSeparatorsNarrowByEveryWordAndTheWholeKey)
{
    auto plan = [](const char* word, int kind) {
        return CandidatePlan::plan(LookupQuery::fold(LookupQuery::escapeString(QString::fromUtf8(word))),
                                   LookupQuery::kindOfRow(kind), {});
    };
    const VIndexHint begin = plan("De la casa", 0);
    EXPECT_EQ(begin.key, "de");
    EXPECT_EQ(begin.alsoWords, QStringList({ "la" }));
    EXPECT_EQ(begin.alsoWordPrefix, "casa"); // the last word may run on
    EXPECT_EQ(begin.alsoContains, "de la casa");
    const VIndexHint equal = plan("De la casa", 2);
    EXPECT_EQ(equal.alsoWords, QStringList({ "la", "casa" }));
    EXPECT_TRUE(equal.alsoWordPrefix.isEmpty());
    // After ")" no word starts: only the whole key narrows.
    const VIndexHint closed = plan("ab)cd", 0);
    EXPECT_EQ(closed.key, "ab");
    EXPECT_TRUE(closed.alsoWords.isEmpty());
    EXPECT_TRUE(closed.alsoWordPrefix.isEmpty());
    EXPECT_EQ(closed.alsoContains, "ab)cd");
}

TEST(CandidatePlan, WordsOfThreeToSixAtomsMayBePrecomputed)
{
    auto plan = [](const char* word, int kind) {
        return CandidatePlan::plan(LookupQuery::fold(LookupQuery::escapeString(QString::fromUtf8(word))),
                                   LookupQuery::kindOfRow(kind), {});
    };
    EXPECT_EQ(plan("Más", 3).answerKey, "mas");
    EXPECT_EQ(plan("Más", 3).kind, SearchKind::Contain);
    EXPECT_EQ(plan("sss", 3).answerKey, "");      // two atoms: a short answer, no trigram
    EXPECT_EQ(plan("ssss", 3).key, "ßß");         // two atoms: a short answer
    EXPECT_EQ(plan("ßsa", 3).answerKey, "ßsa");   // the trigram key is "sssa"
    EXPECT_EQ(plan("ßsa", 3).key, "sssa");
    EXPECT_EQ(plan("ción", 3).answerKey, "cion");
    EXPECT_EQ(plan("casas", 3).answerKey, "casas");
    EXPECT_EQ(plan("cocinas", 3).answerKey, "");  // seven atoms: the trigrams answer
    // "begin with" and "equal" keep their word-start plan beside the key.
    const VIndexHint begin = plan("a c", 0);
    EXPECT_EQ(begin.answerKey, "a c");
    EXPECT_EQ(begin.kind, SearchKind::BeginWith);
    EXPECT_EQ(begin.source, Source::WordStart);
    const VIndexHint equal = plan("e de", 2);
    EXPECT_EQ(equal.answerKey, "e de");
    EXPECT_EQ(equal.kind, SearchKind::Equal);
    EXPECT_EQ(plan("e de la", 2).answerKey, "");
}

TEST(CandidatePlan, AKindThePlanDoesNotKnowScans)
{
    // Not answered from another kind's stored answers or word starts.
    const SearchKind unknown = static_cast<SearchKind>(std::size(kSearchKinds));
    for (const char* word : { "a", "casa", "de la" }) {
        const QString folded = LookupQuery::fold(LookupQuery::escapeString(QString::fromUtf8(word)));
        EXPECT_EQ(CandidatePlan::plan(folded, unknown, {}).source, Source::None) << word;
    }
}

TEST(SearchFold, AtomsOnlyOfFoldedQueries)
{
    EXPECT_EQ(SearchFold::atoms(QStringLiteral("(c|ç)(a|á|à|â|ä|ã|å)s(a|á|à|â|ä|ã|å)")), std::u32string(U"casa"));
    EXPECT_EQ(SearchFold::atoms(QStringLiteral("l\\'(e|é|è|ê|ë)")), std::u32string(U"l'e"));
    EXPECT_FALSE(SearchFold::atoms(QStringLiteral("(a|b)")));     // no group of the look-up
    EXPECT_FALSE(SearchFold::atoms(QStringLiteral("a")));         // fold never leaves a bare group letter
    EXPECT_FALSE(SearchFold::atoms(QStringLiteral("x\\d")));      // not an escape of the look-up
    EXPECT_FALSE(SearchFold::atoms(QString(QChar(0xD800))));       // lone surrogate
}

TEST(IndexTerms, WordStartsAndTheirEqualFlag)
{
    // "(" starts a word for "begin with" but does not end one for "equal".
    const auto words = IndexTerms::wordStarts(U"casa (la) niña,x(y zeta");
    std::vector<std::pair<std::u32string, bool>> got;
    for (const auto& w : words)
        got.push_back({ w.word, w.equal });
    const std::vector<std::pair<std::u32string, bool>> expected = {
        { U"casa", true }, { U"la", true }, { U"nina", true }, { U"x", false }, { U"y", true }, { U"zeta", false },
    };
    EXPECT_EQ(got, expected);
    // The whole text is one word: "equal" accepts it.
    EXPECT_TRUE(IndexTerms::wordStarts(U"solo").at(0).equal);
}

TEST(IndexTerms, ShortKeysFollowTheGroupsAlternatives)
{
    using IndexTerms::shortKey;
    const IndexTerms::ShortKeys keys = IndexTerms::shortKeys(U"pass ña");
    auto has = [&](int kind, const char32_t* atoms) {
        const auto& list = keys.byKind[kind];
        return std::binary_search(list.begin(), list.end(), shortKey(atoms));
    };
    EXPECT_TRUE(has(2, U"ß"));   // "ss" matches the (ss|ß) group
    EXPECT_FALSE(has(2, U"sß")); // "s(ss|ß)" needs three s
    EXPECT_FALSE(has(2, U"ßß"));
    EXPECT_TRUE(has(0, U"na"));  // "ña" begins a word
    EXPECT_FALSE(has(1, U"na")); // but ends the text without a separator after it
    EXPECT_TRUE(has(0, U"pa"));
    EXPECT_FALSE(has(0, U"as"));
    EXPECT_TRUE(has(2, U"as"));
    // Longer rows follow the same alternatives and places, up to four atoms.
    EXPECT_TRUE(has(0, U"paß"));
    EXPECT_TRUE(has(0, U"pass"));
    EXPECT_TRUE(has(1, U"paß"));  // a blank follows
    EXPECT_FALSE(has(1, U"pas")); // "s" follows
    EXPECT_TRUE(has(2, U"aß n"));
    EXPECT_FALSE(has(0, U"ß na"));
    EXPECT_TRUE(has(2, U"ß na"));
}

} // namespace
