// Start-up snapshot reading rules: the user's file, the default standing in,
// and what a damaged or hostile file still lets the window show.
#include "mainwindow/StartupSnapshot.h"

#include "platform/core/Base64.h"
#include "platform/database/VirtualVolume.h"
#include "tests/support/CaseName.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>

namespace {

using Counts = std::pair<qint32, qint32>;

// The user's file and the default share one file name in separate folders, and planLoad is given
// both.
class StartupSnapshotTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString user() const { return dir.filePath("user/Application Startup Settings PPC"); }
    QString fallback() const { return dir.filePath("resources/Application Startup Settings PPC"); }

    // Creates both folders so that writing or crafting either file has a folder to go in.
    void SetUp() override
    {
        QDir(dir.path()).mkpath("user");
        QDir(dir.path()).mkpath("resources");
    }

    // Nine record lines: two groups of four, then the word, which the plan takes as the word to
    // set.
    static StartupSnapshotData result(const QString& word)
    {
        StartupSnapshotData d;
        d.foundDisplayed = 2;
        d.text = ("  " + word + "\r\t    meaning\r").toUtf8();
        // Two zero bytes, the same scrap that kStyle encodes for the crafted cases.
        d.scrap = QByteArray("\x00\x00", 2);
        d.records = {word, "meaning", "", "Main", word + "2", "other", "k", "Main", word};
        return d;
    }

    // Unlike the file fixture's craft, this adds no folder, only the given entries.
    void craft(const QString& file, const QList<std::pair<QString, QByteArray>>& files)
    {
        VirtualVolume v;
        for (const auto& [name, data] : files)
            v.addFile(name, data);
        ASSERT_TRUE(v.save(file));
    }

    SnapshotLoadPlan load() const { return StartupSnapshot::planLoad(user(), fallback()); }
};

TEST_F(StartupSnapshotTest, UsersSnapshotComesBackWhole)
{
    StartupSnapshotData d = result("apple");
    d.foundDisplayed = 120;
    d.foundReally = 450;
    ASSERT_TRUE(StartupSnapshotFile::write(user(), d));
    // The default is written too, so the user's file must win over it.
    ASSERT_TRUE(StartupSnapshotFile::write(fallback(), result("default")));

    const SnapshotLoadPlan p = load();
    EXPECT_EQ(p.found, Counts(120, 450));
    EXPECT_TRUE(p.showText);
    EXPECT_EQ(p.text, d.text);
    EXPECT_EQ(p.scrap, QByteArray("\x00\x00", 2));
    ASSERT_TRUE(p.replaceRecords);
    // Item and Key are 1-based. The keys repeat W, T, K, D by position, so the ninth is W again.
    ASSERT_EQ(p.records->Count(), 9);
    const QStringList keys = {"W", "T", "K", "D", "W", "T", "K", "D", "W"};
    for (int i = 1; i <= 9; ++i) {
        EXPECT_EQ(p.records->Item(i), d.records[i - 1]);
        EXPECT_EQ(p.records->Key(i), keys[i - 1]);
    }
    EXPECT_TRUE(p.resetScroll);
    EXPECT_TRUE(p.setWord);
    EXPECT_EQ(p.word, "apple");
}

// The default shows the look-up it holds with that look-up's own counts, so
// Find on the same controls shows the same number.
TEST_F(StartupSnapshotTest, DefaultStandsInWithItsOwnCounts)
{
    StartupSnapshotData d = result("house");
    d.foundDisplayed = 120;
    d.foundReally = 450;
    ASSERT_TRUE(StartupSnapshotFile::write(fallback(), d));

    const SnapshotLoadPlan p = load();
    EXPECT_EQ(p.found, Counts(120, 450));
    EXPECT_EQ(p.text, d.text);
    EXPECT_EQ(p.word, "house");
    EXPECT_TRUE(p.setWord);
}

TEST_F(StartupSnapshotTest, NoSnapshotAnywhereShowsNothing)
{
    const SnapshotLoadPlan p = load();
    EXPECT_EQ(p.found, Counts(0, 0));
    EXPECT_FALSE(p.showText);
    EXPECT_FALSE(p.replaceRecords);
    EXPECT_FALSE(p.setWord);
}

// The user file exists but is not a volume. The plan gives zero counts and shows nothing, without
// falling back to the default written above.
TEST_F(StartupSnapshotTest, UsersFileThatIsNotAVolumeGivesZeroCountsNotTheDefault)
{
    ASSERT_TRUE(StartupSnapshotFile::write(fallback(), result("default")));
    QFile f(user());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(5000, '\xa5'));
    f.close();
    const SnapshotLoadPlan p = load();
    EXPECT_EQ(p.found, Counts(0, 0));
    EXPECT_FALSE(p.showText);
    EXPECT_FALSE(p.setWord);
}

// With no text saved, the counts still show, but no result or word does.
TEST_F(StartupSnapshotTest, EmptyResultAtClosingShowsTheCountsOnly)
{
    StartupSnapshotData d;
    d.foundDisplayed = 4;
    ASSERT_TRUE(StartupSnapshotFile::write(user(), d));
    const SnapshotLoadPlan p = load();
    EXPECT_EQ(p.found, Counts(4, 0));
    EXPECT_FALSE(p.showText);
    EXPECT_FALSE(p.setWord);
}

// Each damaged user file: the counts it leads to and how far the result gets.
struct DamageCase {
    const char* name;
    QList<std::pair<QString, QByteArray>> files;
    Counts found;
    bool showText;
    bool replaceRecords;
    bool setWord;
    // Checked only when setWord is expected.
    QString word;
};

void PrintTo(const DamageCase& c, std::ostream* os)
{
    *os << c.name;
}

class DamagedSnapshot : public StartupSnapshotTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedSnapshot, ShowsWhatCanBeShown)
{
    const DamageCase c = GetParam();
    craft(user(), c.files);
    const SnapshotLoadPlan p = load();
    EXPECT_EQ(p.found, c.found);
    EXPECT_EQ(p.showText, c.showText);
    EXPECT_EQ(p.replaceRecords, c.replaceRecords);
    EXPECT_EQ(p.setWord, c.setWord);
    if (c.setWord)
        EXPECT_EQ(p.word, c.word);
    // replaceRecords must come with a records list, even when the list read is empty.
    if (p.replaceRecords)
        EXPECT_TRUE(p.records);
}

// The counts 3 and 0 as two big-endian 32-bit integers.
const QByteArray kFound("\0\0\0\x03\0\0\0\0", 8);
const QByteArray kStyle = EncodeBase64(QByteArray("\0\0", 2), 76);

// A Found under eight bytes blanks everything, even beside a sound result, while a missing Found
// shows the result at zero counts. Missing text or style hides the result but keeps the counts,
// and bad Base64 still shows it. Missing or empty records still replace the list but set no word.
// With fewer than four CRLF lines, the last line is the word.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedSnapshot,
    ::testing::Values(
        DamageCase{"short_Found",
                   {{"Found", QByteArray("\0\0\0", 3)}, {"MainFLD/text", "t"}, {"MainFLD/style", kStyle},
                    {"MainFLD/stylecP", "w\n"}},
                   {0, 0}, false, false, false, {}},
        DamageCase{"no_Found",
                   {{"MainFLD/text", "t"}, {"MainFLD/style", kStyle}, {"MainFLD/stylecP", "a\nb\nc\nd\nword\n"}},
                   {0, 0}, true, true, true, "word"},
        DamageCase{"no_MainFLD", {{"Found", kFound}}, {3, 0}, false, false, false, {}},
        DamageCase{"no_text", {{"Found", kFound}, {"MainFLD/style", kStyle}, {"MainFLD/stylecP", "w\n"}},
                   {3, 0}, false, false, false, {}},
        DamageCase{"no_style", {{"Found", kFound}, {"MainFLD/text", "t"}, {"MainFLD/stylecP", "w\n"}},
                   {3, 0}, false, false, false, {}},
        DamageCase{"bad_Base64_text_unstyled",
                   {{"Found", kFound}, {"MainFLD/text", "t"}, {"MainFLD/style", "!!!!"}, {"MainFLD/stylecP", "w\n"}},
                   {3, 0}, true, true, true, "w"},
        DamageCase{"no_records", {{"Found", kFound}, {"MainFLD/text", "t"}, {"MainFLD/style", kStyle}},
                   {3, 0}, true, true, false, {}},
        DamageCase{"empty_records",
                   {{"Found", kFound}, {"MainFLD/text", "t"}, {"MainFLD/style", kStyle}, {"MainFLD/stylecP", ""}},
                   {3, 0}, true, true, false, {}},
        DamageCase{"too_few_record_lines_last_is_the_word",
                   {{"Found", kFound}, {"MainFLD/text", "t"}, {"MainFLD/style", kStyle},
                    {"MainFLD/stylecP", "head\r\ntrans\r\nword"}},
                   {3, 0}, true, true, true, "word"}),
    testsupport::CaseName());

TEST_F(StartupSnapshotTest, DamagedDefaultEndsWithZeroCounts)
{
    // A default with no Found still shows its result, but the counts stay zero.
    craft(fallback(), {{"MainFLD/text", "t"}, {"MainFLD/style", kStyle}, {"MainFLD/stylecP", ""}});
    SnapshotLoadPlan p = load();
    EXPECT_EQ(p.found, Counts(0, 0));
    EXPECT_TRUE(p.showText);  // what was shown before the shortfall stays
    EXPECT_FALSE(p.setWord);

    // A default holding only Found gives zero counts all the same, not its own 3.
    craft(fallback(), {{"Found", kFound}});
    p = load();
    EXPECT_EQ(p.found, Counts(0, 0));
    EXPECT_FALSE(p.showText);
}

} // namespace
