// The everyday word-frequency lists: read as the checkout keeps them (a word
// and its count a line for English, a word a line for Spanish), a text ranked by its
// rarest word, English looked up without its marks, a Spanish lemma ranked
// by its forms together; a list missing or empty stops the import.
#include "tests/support/FileBytes.h"
#include "tools/importer/ImportError.h"
#include "tools/importer/WordFrequency.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(WordFrequency, RanksAWordATextByItsRarestWordAndAnUnlistedOneLast)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    testsupport::writeAll(dir.filePath("english.txt"), "You\t9\nhouse\t5\nnaive \t2\nyou\t1\n");
    testsupport::writeAll(dir.filePath("spanish.txt"), "que \ncasa\n\nesta\n");
    const WordFrequency frequency = WordFrequency::load(dir.path());
    const struct
    {
        Language language;
        const char* text;
        int rank;
    } cases[] = {
        { Language::English, "you", 1 },  { Language::English, "House", 2 },
        { Language::English, "naïve", 3 }, { Language::English, "you house", 2 },
        { Language::English, "house-you", 2 }, { Language::English, "home", 4 },
        { Language::English, "casa", 4 }, { Language::Spanish, "que", 1 },
        { Language::Spanish, "en casa", 4 }, { Language::Spanish, "esta", 3 },
        // Spanish marks tell words apart.
        { Language::Spanish, "está", 4 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(frequency.rank(c.language, QString::fromUtf8(c.text)), c.rank) << c.text;
    EXPECT_EQ(WordFrequency().rank(Language::English, "you"), 1);
}

// A lemma ranks by its forms together and counts the parts of speech its
// forms are read as, each form's uses shared among its readings.
TEST(WordFrequency, RanksASpanishLemmaByAllItsForms)
{
    WordFrequency frequency;
    frequency.add(Language::Spanish, { "quiero", "deseo", "como", "quieres", "casas", "querer", "comer", "casa" });
    // "deseo": desear or deseo; "como": como or comer; "casas": casa or casar(se).
    frequency.rankLemmas(Language::Spanish, { { "quiero", { "querer<vbmod>", "querer<vblex>" } },
                                              { "deseo", { "desear<vblex>", "deseo<n>" } },
                                              { "como", { "como<cnjadv>", "como<pr>", "comer<vblex>" } },
                                              { "quieres", { "querer<vblex>" } },
                                              { "casas", { "casa<n>", "casar<vblex>", "casarse<vblex>" } },
                                              { "querer", { "querer<vblex>", "querer<n>" } },
                                              { "comer", { "comer<vblex>" } } });
    EXPECT_LT(frequency.rank(Language::Spanish, "querer"), frequency.rank(Language::Spanish, "deseo"));
    EXPECT_EQ(frequency.rank(Language::Spanish, "comer"), 7);
    EXPECT_EQ(frequency.rank(Language::Spanish, "casa"), 8);
    EXPECT_EQ(frequency.rank(Language::Spanish, "desear"), 9);
    // Every form's uses go to its readings: "querer" mostly to the verb,
    // whose other forms are common; "como" in part to "comer".
    const double verb = frequency.partUses(Language::Spanish, "querer", "v. ");
    const double noun = frequency.partUses(Language::Spanish, "Querer", "n. ");
    EXPECT_NEAR(verb + noun, 1.0 + 1.0 / 4 + 1.0 / 6, 1e-12);
    EXPECT_GT(verb, 1.0 + 1.0 / 4 + 1.0 / 6 / 2);
    EXPECT_GT(noun, 0.0);
    EXPECT_GT(frequency.partUses(Language::Spanish, "comer", "v. "), 1.0 / 7);
    EXPECT_LT(frequency.partUses(Language::Spanish, "comer", "v. "), 1.0 / 3 + 1.0 / 7);
    EXPECT_DOUBLE_EQ(frequency.partUses(Language::Spanish, "casa", "adj. "), 0.0);
}

// A form read as a noun and a verb ("match") goes to each by how likely
// the reading is: how much its part is used per form it shows. A noun whose
// verb's own forms are rare ("matched", "matching") is a noun, a verb whose
// own forms are common ("drove", "driving") a verb; an even share would make
// both verbs, as a verb shows more forms.
TEST(WordFrequency, AFormCountsForItsLikelierReading)
{
    QStringList words;
    for (int i = 1; i <= 400; ++i)
        words << QStringLiteral("filler%1").arg(i);
    const std::pair<const char*, int> ranked[] = {
        { "match", 20 },   { "drive", 30 },    { "driving", 35 }, { "eat", 40 },       { "house", 50 },
        { "drove", 60 },   { "eating", 80 },   { "matches", 90 }, { "ate", 100 },      { "driven", 120 },
        { "drives", 150 }, { "houses", 200 },  { "eaten", 250 },  { "matching", 300 }, { "matched", 390 },
        { "eats", 400 },
    };
    for (const auto& [word, rank] : ranked)
        words[rank - 1] = QString::fromUtf8(word);
    WordFrequency frequency;
    frequency.add(Language::English, words);
    frequency.rankLemmas(Language::English, { { "match", { "match<n>", "match<vblex>" } },
                                              { "matches", { "match<n>", "match<vblex>" } },
                                              { "matched", { "match<vblex>" } },
                                              { "matching", { "match<vblex>", "matching<adj>" } },
                                              { "drive", { "drive<n>", "drive<vblex>" } },
                                              { "drives", { "drive<n>", "drive<vblex>" } },
                                              { "drove", { "drive<vblex>" } },
                                              { "driven", { "drive<vblex>" } },
                                              { "driving", { "drive<vblex>", "driving<n>" } },
                                              { "house", { "house<n>" } },
                                              { "houses", { "house<n>" } },
                                              { "eat", { "eat<vblex>" } },
                                              { "eats", { "eat<vblex>" } },
                                              { "ate", { "eat<vblex>" } },
                                              { "eaten", { "eat<vblex>" } },
                                              { "eating", { "eat<vblex>" } } });
    auto uses = [&](const char* lemma, const char* mark) { return frequency.partUses(Language::English, lemma, mark); };
    EXPECT_GT(uses("match", "n. "), 1.5 * uses("match", "v. "));
    EXPECT_GT(uses("drive", "v. "), 1.5 * uses("drive", "n. "));
    // Every form's uses go to its readings, none lost.
    EXPECT_NEAR(uses("match", "n. ") + uses("match", "v. ") + uses("matching", "adj. "),
                1.0 / 20 + 1.0 / 90 + 1.0 / 300 + 1.0 / 390, 1e-12);
}

TEST(WordFrequency, AListMissingOrEmptyStopsTheImport)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    testsupport::writeAll(dir.filePath("english.txt"), "you\n");
    EXPECT_THROW(WordFrequency::load(dir.path()), ImportError);
    testsupport::writeAll(dir.filePath("spanish.txt"), "\n \n");
    EXPECT_THROW(WordFrequency::load(dir.path()), ImportError);
    testsupport::writeAll(dir.filePath("spanish.txt"), "que\n");
    testsupport::writeAll(dir.filePath("english.txt"), "you\t9\n\xff\n");
    EXPECT_THROW(WordFrequency::load(dir.path()), ImportError);
    // The fixture the importer's tests use.
    const WordFrequency fixture =
        WordFrequency::load(QDir(QStringLiteral(DICT_TEST_DATA_DIR)).filePath(QStringLiteral("word-frequency")));
    EXPECT_LT(fixture.rank(Language::Spanish, "trabajo"), fixture.rank(Language::Spanish, "obra"));
}

} // namespace
