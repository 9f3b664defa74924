// The dictionary the set-up imports, read for the words that once had no
// row of their own: cognates both ways, pronouns and demonstratives in each
// form; and no row anywhere shows a lexicon tag. Skipped when no imported
// dictionary is there.
#include "tests/tools/BuiltBookRows.h"
#include "tools/importer/ApertiumEntry.h"
#include "tools/importer/Books.h"
#include "tools/importer/RowText.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// The translations of the rows whose headword is `word` (any case) in the
// books of words of its language.
QStringList ownRows(const QString& word, bool english)
{
    return builtTranslationsOf(word, english ? Language::English : Language::Spanish);
}

bool hasWords(const QString& text, const QString& words)
{
    return text.contains(QRegularExpression(QStringLiteral("(^|[^\\p{L}])%1($|[^\\p{L}])").arg(words)));
}

TEST(RealImportWords, CognatesAndPronounsHaveRowsOfTheirOwn)
{
    if (!QFileInfo::exists(testsupport::builtDictionaryPath()))
        GTEST_SKIP() << "no imported dictionary at " << testsupport::builtDictionaryPath().toStdString();
    struct Case
    {
        const char* word;
        bool english;
        const char* shows; // one of its rows holds this translation
    };
    const Case cases[] = {
        { "piano", true, "piano" },         { "piano", false, "piano" },
        { "pizza", true, "pizza" },         { "pizza", false, "pizza" },
        { "internet", true, "internet" },   { "internet", false, "internet" },
        { "natural", true, "natural" },     { "natural", false, "natural" },
        { "social", true, "social" },       { "social", false, "social" },
        { "cruel", true, "cruel" },         { "cruel", false, "cruel" },
        { "these", true, "estos" },         { "these", true, "estas" },
        { "those", true, "esos" },          { "those", true, "aquellas" },
        { "they", true, "ellos" },          { "they", true, "ellas" },
        { "herself", true, "ella misma" },  { "themselves", true, "ellas mismas" },
        { "myself", true, "yo mismo" },     { "estos", false, "these" },
        { "estas", false, "these" },        { "esos", false, "those" },
        { "ellos", false, "they" },         { "ellas", false, "they" },
        { "misma", false, "same" },
    };
    for (const Case& c : cases) {
        const QStringList rows = ownRows(QString::fromUtf8(c.word), c.english);
        const QString shows = QString::fromUtf8(c.shows);
        EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [&](const QString& r) { return hasWords(r, shows); }))
            << c.word << " should show " << c.shows << ": " << rows.join(" | ").toStdString();
    }
}

// Of a headword's rows in English-Spanish (Apertium), the part of speech a
// learner means first: "match — n. partido" before "v. emparejar".
TEST(RealImportWords, ThePartOfSpeechALearnerMeansComesFirst)
{
    if (!QFileInfo::exists(testsupport::builtDictionaryPath()))
        GTEST_SKIP() << "no imported dictionary at " << testsupport::builtDictionaryPath().toStdString();
    const std::pair<const char*, const char*> cases[] = {
        { "match", "n. " }, { "date", "n. " }, { "research", "n. " }, { "lunch", "n. " },
        { "present", "adj. |n. " }, { "drive", "v. " }, { "sleep", "v. " }, { "worry", "v. " },
        { "debit", "n. " }, { "park", "n. " }, { "schedule", "n. " },
    };
    for (const auto& [word, marks] : cases) {
        const QStringList rows = ownRows(QString::fromUtf8(word), true);
        // The first row with a mark is Apertium's: FreeDict's rows have none.
        const auto first = std::find_if(rows.begin(), rows.end(), [](const QString& row) {
            return !partOfSpeechMark(row).isEmpty();
        });
        ASSERT_NE(first, rows.end()) << word;
        EXPECT_TRUE(QString::fromUtf8(marks).split(u'|').contains(partOfSpeechMark(*first)))
            << word << ": " << rows.join(" | ").toStdString();
    }
}

TEST(RealImportWords, NoRowShowsALexiconTag)
{
    if (!QFileInfo::exists(testsupport::builtDictionaryPath()))
        GTEST_SKIP() << "no imported dictionary at " << testsupport::builtDictionaryPath().toStdString();
    QStringList tagged;
    for (const QString& row : readRows(testsupport::builtDictionaryPath(), QStringLiteral("SELECT original, translated FROM Dictionary"))) {
        const qsizetype bar = row.indexOf(u'|');
        const QString headword = row.left(bar);
        const QStringList alternatives = splitAlternatives(row.mid(bar + 1));
        if (isLexiconTag(headword)
            || std::any_of(alternatives.begin(), alternatives.end(), [](const QString& a) { return isLexiconTag(a); }))
            tagged << row;
    }
    EXPECT_TRUE(tagged.isEmpty()) << tagged.join(" / ").toStdString();
}

} // namespace
