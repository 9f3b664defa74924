// The dictionary the set-up imports, read for the everyday words a learner
// meets first: possessives in the forms a sentence uses, pronominal verbs
// with their "se", the words no source gave (the supplementary list), and
// no American key made inside a word. Skipped when no imported dictionary
// is there.
#include "tests/tools/BuiltBookRows.h"
#include "tools/importer/ApertiumEntry.h"
#include "tools/importer/Books.h"
#include "tools/importer/RowText.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// The translations of the rows whose headword is `word` (any case) in the
// books of its language and the phrase books, each without its
// part-of-speech mark.
QStringList learnerRows(const QString& word, bool english)
{
    QStringList translations =
        builtTranslationsOf(word, english ? Language::English : Language::Spanish, true);
    for (QString& translation : translations)
        translation.remove(0, partOfSpeechMark(translation).size());
    return translations;
}

class RealImportLearnerWords : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!QFileInfo::exists(testsupport::builtDictionaryPath()))
            GTEST_SKIP() << "no imported dictionary at " << testsupport::builtDictionaryPath().toStdString();
    }
};

TEST_F(RealImportLearnerWords, EverydayWordsShowTheirEverydayTranslation)
{
    struct Case
    {
        const char* word;
        bool english;
        const char* shows; // an alternative of one of its rows
        const char* never; // no alternative of its rows (nullptr: none)
    };
    const Case cases[] = {
        { "my", true, "mi", "mío" },        { "my", true, "mis", nullptr },
        { "mi", false, "my", nullptr },     { "mis", false, "my", nullptr },
        { "your", true, "tu", nullptr },    { "tus", false, "your", nullptr },
        { "their", true, "su", "suyo" },    { "sus", false, "their", nullptr },
        { "our", true, "nuestra", nullptr }, { "vuestra", false, "your", nullptr },
        { "mine", true, "mío", nullptr },   { "mía", false, "mine", nullptr },
        { "tuya", false, "yours", nullptr }, { "suya", false, "hers", nullptr },
        { "suyo", false, "theirs", nullptr },
        { "acordarse", false, "remember", nullptr },
        { "remember", true, "acordarse", "acordar" },
        { "catch a cold", true, "acatarrarse", "acatarrar" },
        { "conmigo", false, "with me", nullptr },
        { "contigo", false, "with you", nullptr },
        { "pelo", false, "hair", nullptr },
        { "thirsty", true, "sediento", nullptr },
        { "golf", true, "golf", nullptr },  { "golf", false, "golf", nullptr },
        { "that", true, "ese", "cuál" },    { "astuto", false, "cunning", "mischievous" },
        // pronominal and phrasal verbs, and the wrong ones they once had
        { "despertarse", false, "wake up", nullptr },
        { "wake up", true, "despertarse", nullptr },
        { "be called", true, "llamarse", "apellidarse" },
        { "get angry", true, "enfadarse", "cabrear" },
        { "enfadarse", false, "get angry", "make angry" },
        { "cabrear", false, "make angry", "get angry" },
        { "disculparse", false, "apologize", "excuse" },
        { "ponerse", false, "put on", "get dressed" },
        { "interesarse", false, "become interested", "interest" },
        { "accurate", true, "preciso", "cuidadoso" },
        { "cuidadoso", false, "careful", "accurate" },
        { "those that", true, "los que", "el que" },
        // A pair judged wrong one way round is left out the other way round.
        { "lugar", false, "place", "inducement" }, { "some", true, "algunos", "alguien" },
    };
    for (const Case& c : cases) {
        const QStringList rows = learnerRows(QString::fromUtf8(c.word), c.english);
        QStringList alternatives;
        for (const QString& row : rows)
            alternatives << splitAlternatives(row);
        EXPECT_TRUE(alternatives.contains(QString::fromUtf8(c.shows)))
            << c.word << " should show " << c.shows << ": " << rows.join(" | ").toStdString();
        if (c.never) {
            EXPECT_FALSE(alternatives.contains(QString::fromUtf8(c.never)))
                << c.word << " shows " << c.never << ": " << rows.join(" | ").toStdString();
        }
    }
    // Every row of "remember" starts with a verb Spanish says so.
    for (const QString& row : learnerRows(QStringLiteral("remember"), true)) {
        const QString first = splitAlternatives(row).value(0);
        EXPECT_TRUE(first == u"recordar" || first == u"acordarse") << row.toStdString();
    }
    // Words that had no row of their own have one now.
    for (const char* word : { "conmigo", "contigo", "consigo", "pelo", "mis", "tus", "sus", "mía", "tuya", "suya",
                              "nuestra", "vuestra", "se" })
        EXPECT_FALSE(learnerRows(QString::fromUtf8(word), false).isEmpty()) << word;
    for (const char* word : { "oneself", "thirsty", "golf" })
        EXPECT_FALSE(learnerRows(QString::fromUtf8(word), true).isEmpty()) << word;
}

TEST_F(RealImportLearnerWords, NoAmericanKeyIsMadeInsideAWord)
{
    QStringList inside;
    bool centre = false;
    for (const QString& row : readRows(testsupport::builtDictionaryPath(), QStringLiteral("SELECT original, searchAlt FROM Dictionary"))) {
        if (row.contains(QStringLiteral("imperscriptible")))
            inside << row;
        // A key from a changed ending still finds the British headword.
        centre = centre || row == u"centre|center ";
    }
    EXPECT_TRUE(inside.isEmpty()) << inside.join(", ").toStdString();
    EXPECT_TRUE(centre);
}

} // namespace
