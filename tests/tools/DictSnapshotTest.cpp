// dict-snapshot: the default start-up snapshot made by the program's own
// look-up, run as the set-up runs it, on a fixture dictionary.
#include "lookup/StyleScrap.h"
#include "mainwindow/StartupSnapshotFile.h"
#include "platform/core/Base64.h"
#include "platform/database/VirtualVolume.h"
#include "tests/support/FixtureDatabase.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Starts the built dict-snapshot program and waits up to thirty seconds; a run that is still going
// then, or that crashed, gives -1, which no test expects, so either fails the comparison instead
// of passing for an exit code. Standard error is read only when the caller passes somewhere to put
// it.
int runTool(const QStringList& args, QByteArray* err = nullptr)
{
    QProcess tool;
    tool.start(DICT_SNAPSHOT_TOOL_PATH, args);
    if (!tool.waitForFinished(30000))
        return -1;
    if (err)
        *err = tool.readAllStandardError();
    return tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
}

TEST(DictSnapshot, WritesTheLookupOfTheWordAsASnapshot)
{
    QTemporaryDir dir;
    // "night" and "nightmare" both begin with the word looked up and "day" does not, so the
    // look-up should show two entries and leave the third row out.
    const QString db = buildFixtureDatabase(dir, "night\tnoche\t\tMain Dictionary\n"
                                                 "nightmare\tpesadilla\tdream\tMain Dictionary\n"
                                                 "day\tdía\t\tMain Dictionary\n");
    const QString out = dir.filePath("Application Startup Settings PPC");
    ASSERT_EQ(runTool({"--database", db, "--word", "night", "--output", out}), 0);

    const std::optional<StartupSnapshotRead> r = StartupSnapshotFile::read(out);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->foundDisplayed, 2);
    EXPECT_EQ(r->foundReally, 0);
    EXPECT_TRUE(r->text.contains("noche"));
    EXPECT_TRUE(r->text.contains("pesadilla"));
    // The third row's translation, written as UTF-8 bytes; it must not be in the text.
    EXPECT_FALSE(r->text.contains("d\xc3\xad""a"));
    EXPECT_FALSE(r->scrap.isEmpty());
    // The scrap is also kept in the volume under MainFLD/style as Base64 in lines of 76; a missing
    // entry reads as empty, which cannot equal the encoding of the scrap found non-empty above.
    EXPECT_EQ(VirtualVolume::open(out)->read("MainFLD/style").value_or(""), EncodeBase64(r->scrap, 76));
    ASSERT_TRUE(r->records.has_value());
    // Four records for each of the two entries, plus one more: the word looked up, which comes
    // last.
    ASSERT_EQ(r->records->size(), 4 * 2 + 1);
    EXPECT_EQ(r->records->last(), "night");
    EXPECT_TRUE(r->records->contains("pesadilla"));
}

TEST(DictSnapshot, EveryEntryEndsWithAnEditLink)
{
    QTemporaryDir dir;
    const QString db = buildFixtureDatabase(dir, "night\tnoche\t\tMain Dictionary\n"
                                                 "nightmare\tpesadilla\tdream\tMain Dictionary\n");
    const QString out = dir.filePath("snapshot");
    ASSERT_EQ(runTool({"--database", db, "--word", "night", "--output", out}), 0);
    const std::optional<StartupSnapshotRead> r = StartupSnapshotFile::read(out);
    ASSERT_TRUE(r.has_value());
    // "] S" occurs only where "[Edit]" meets "Suggest a change", so two means one link for each
    // entry.
    EXPECT_EQ(r->text.count("] S"), 2);
    EXPECT_EQ(r->text.count("Images   [Edit] Suggest a change\r"), 2);

    // The text's length is given so each decoded run can be read against the text it styles.
    const std::optional<QList<CStyleRun>> runs = StyleScrap::decode(r->scrap, r->text.size());
    ASSERT_TRUE(runs.has_value());
    QList<QByteArray> links;
    // Runs are told apart by colour alone: grey 147,147,147 is the edit link, and 146,146,147, one
    // step bluer, is the Google | Images pair.
    for (const CStyleRun& run : *runs) {
        // The last run reaches to the end of the text, its closing CR included.
        if (run.TextColor == QColor(147, 147, 147))
            links.append(r->text.mid(run.Start, run.Length).replace('\r', ""));
        if (run.TextColor == QColor(146, 146, 147))
            EXPECT_EQ(r->text.mid(run.Start, run.Length), "Google | Images");
    }
    EXPECT_EQ(links, (QList<QByteArray>{"Suggest a change", "Suggest a change"}));
}

// The set-up limits the default snapshot to some books, as a ticked set does.
TEST(DictSnapshot, DictionariesLimitTheLookupToThoseBooks)
{
    QTemporaryDir dir;
    const QString db = buildFixtureDatabase(dir, "night\tnoche\t\tMain Dictionary\n"
                                                 "noche\tnight\t\tSpanish-English\n");
    const QString out = dir.filePath("snapshot");
    // Book 2 is the Spanish-English book, so "night" is found there through "noche"'s translation
    // and the Main Dictionary row is not looked in.
    ASSERT_EQ(runTool({"--database", db, "--word", "night", "--dictionaries", "2", "--output", out}), 0);
    const std::optional<StartupSnapshotRead> r = StartupSnapshotFile::read(out);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->foundDisplayed, 1);
    EXPECT_TRUE(r->text.contains("noche")) << r->text.constData();
    EXPECT_FALSE(r->text.contains("Main Dictionary"));
    // A list with anything but book numbers is refused with exit code 2, the same code a missing
    // --word gets below.
    EXPECT_EQ(runTool({"--database", db, "--word", "night", "--dictionaries", "2,x", "--output", out}), 2);
}

TEST(DictSnapshot, RefusesWhatItCannotMake)
{
    QTemporaryDir dir;
    const QString db = buildFixtureDatabase(dir, "night\tnoche\t\tMain Dictionary\n");
    const QString out = dir.filePath("snapshot");
    // Nothing found and a database that is not there both end with 1; a missing --word ends with
    // 2, and none of the three leaves an output file behind.
    EXPECT_EQ(runTool({"--database", db, "--word", "zzzz", "--output", out}), 1);
    EXPECT_EQ(runTool({"--database", dir.filePath("missing.vdb"), "--word", "night", "--output", out}), 1);
    EXPECT_EQ(runTool({"--database", db, "--output", out}), 2);
    EXPECT_FALSE(QFile::exists(out));
}

} // namespace
