// Start-up snapshot file: write then read gives the same result back, and
// damaged or hostile files give what is sound in them and nothing else, at
// once however much their entries would inflate to.
#include "mainwindow/StartupSnapshotFile.h"

#include "platform/core/Base64.h"
#include "platform/database/VirtualVolume.h"
#include "tests/support/CaseName.h"

#include <QElapsedTimer>
#include <functional>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <ostream>

namespace {

// Each test gets a fresh temporary folder, so file() names a path that does not exist until the
// test writes or crafts it.
class StartupSnapshotFileTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString file() const { return dir.filePath("Application Startup Settings PPC"); }

    // A full result: both counts, a text with CR line ends, a 62-byte scrap and five record lines,
    // one of them empty.
    static StartupSnapshotData sample()
    {
        StartupSnapshotData d;
        d.foundDisplayed = 120;
        d.foundReally = 450;
        d.text = "  caf\xc3\xa9\r\t    coffee\r\t    [Main] Google | Images\r";
        d.scrap = QByteArray(62, '\x07');
        d.records = {"café", "coffee", "", "Main", "caf"};
        return d;
    }

    // Stores entry `name` zlib-compressed, as `sqlite3 -A` does: a few KB for
    // megabytes of one repeated byte.
    void pack(const QString& name, const QByteArray& data)
    {
        // qCompress puts the uncompressed size in four leading bytes, and dropping them leaves the
        // zlib stream that an sqlar entry stores.
        const QByteArray packed = qCompress(data).mid(4);  // the bare zlib stream
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(file()).constData(), &db), SQLITE_OK);
        sqlite3_stmt* update = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db, "UPDATE sqlar SET sz = ?1, data = ?2 WHERE name = ?3", -1, &update, nullptr),
                  SQLITE_OK);
        const QByteArray key = name.toUtf8();
        // sz holds the full inflated size while data holds the small stream. sqlar treats a blob
        // shorter than sz as compressed, so the entry claims megabytes from a few KB.
        sqlite3_bind_int64(update, 1, data.size());
        sqlite3_bind_blob(update, 2, packed.constData(), int(packed.size()), SQLITE_STATIC);
        sqlite3_bind_text(update, 3, key.constData(), int(key.size()), SQLITE_STATIC);
        EXPECT_EQ(sqlite3_step(update), SQLITE_DONE);
        // Exactly one row changes only if the entry already exists, so pack must follow a craft
        // that added it.
        EXPECT_EQ(sqlite3_changes(db), 1);
        sqlite3_finalize(update);
        sqlite3_close(db);
    }

    // A volume with exactly the given entries, for damaged cases.
    void craft(const QList<std::pair<QString, QByteArray>>& files, bool folder = true)
    {
        VirtualVolume v;
        // Passing folder = false gives a volume with no MainFLD folder at all, as the short-Found
        // case needs.
        if (folder)
            v.addFolder("MainFLD");
        for (const auto& [name, data] : files)
            v.addFile(name, data);
        ASSERT_TRUE(v.save(file()));
    }
};

// Every field written comes back, the 62-byte scrap and the empty record line included.
TEST_F(StartupSnapshotFileTest, WriteThenReadGivesTheSameResult)
{
    const StartupSnapshotData d = sample();
    ASSERT_TRUE(StartupSnapshotFile::write(file(), d));

    const std::optional<StartupSnapshotRead> r = StartupSnapshotFile::read(file());
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->found, StartupSnapshotRead::Found::Read);
    EXPECT_EQ(r->foundDisplayed, 120);
    EXPECT_EQ(r->foundReally, 450);
    EXPECT_TRUE(r->textAndStyleRead);
    EXPECT_EQ(r->text, d.text);
    EXPECT_EQ(r->scrap, QByteArray(62, '\x07'));
    ASSERT_TRUE(r->records.has_value());
    EXPECT_EQ(*r->records, d.records);
}

TEST_F(StartupSnapshotFileTest, EntriesHaveTheirFixedLayout)
{
    ASSERT_TRUE(StartupSnapshotFile::write(file(), sample()));
    std::optional<VirtualVolume> v = VirtualVolume::open(file());
    ASSERT_TRUE(v.has_value());
    // Found holds the two counts as big-endian 32-bit integers: 0x78 is 120 and 0x1c2 is 450.
    EXPECT_EQ(v->read("Found").value_or(""), QByteArray("\x00\x00\x00\x78\x00\x00\x01\xc2", 8));
    EXPECT_TRUE(v->isFolder("MainFLD"));
    // Each record ends in LF, and the empty third record gives an empty line.
    EXPECT_EQ(v->read("MainFLD/stylecP").value_or(""), QByteArray("caf\xc3\xa9\ncoffee\n\nMain\ncaf\n"));
    // The style scrap in Base64, in lines of 76 characters.
    EXPECT_EQ(v->read("MainFLD/style").value_or(""),
              "BwcHBwcHBwcHBwcHBwcHBwcHBwcHBwcHBwcHBwcHBwcHBwcHBwcHBwcHBwcHBwcHBwcHBwcHBwcH\n"
              "BwcHBwc=");
}

// With no text, write stores Found alone and no MainFLD folder, so the read keeps the count and
// reports hasMainFLD false.
TEST_F(StartupSnapshotFileTest, EmptyResultStoresTheCountsOnly)
{
    StartupSnapshotData d;
    d.foundDisplayed = 3;
    ASSERT_TRUE(StartupSnapshotFile::write(file(), d));
    std::optional<VirtualVolume> v = VirtualVolume::open(file());
    ASSERT_TRUE(v.has_value());
    EXPECT_FALSE(v->exists("MainFLD"));
    EXPECT_FALSE(v->exists("MainFLD/text"));

    const std::optional<StartupSnapshotRead> r = StartupSnapshotFile::read(file());
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->foundDisplayed, 3);
    EXPECT_FALSE(r->hasMainFLD);
}

TEST_F(StartupSnapshotFileTest, NotAVolumeReadsAsNothing)
{
    QFile f(file());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("this is not a volume at all");
    f.close();
    EXPECT_FALSE(StartupSnapshotFile::read(file()).has_value());
    // A missing file reads as nullopt, just like a file that is not a volume.
    EXPECT_FALSE(StartupSnapshotFile::read(dir.filePath("missing")).has_value());
}

TEST_F(StartupSnapshotFileTest, ShortFoundIsUnreadableNotMadeUp)
{
    // Four bytes are half of Found's eight, so neither count is taken from them: both stay zero
    // and Found reads as Unreadable.
    craft({{"Found", QByteArray("\0\0\0\x05", 4)}}, false);
    const std::optional<StartupSnapshotRead> r = StartupSnapshotFile::read(file());
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->found, StartupSnapshotRead::Found::Unreadable);
    EXPECT_EQ(r->foundDisplayed, 0);
    EXPECT_EQ(r->foundReally, 0);
}

TEST_F(StartupSnapshotFileTest, MissingFoundLeavesTheResultReadable)
{
    // Five record lines and an empty style; a missing Found does not stop the result from reading.
    craft({{"MainFLD/text", "abc"}, {"MainFLD/style", ""}, {"MainFLD/stylecP", "w\nt\nk\nd\nabc\n"}});
    const std::optional<StartupSnapshotRead> r = StartupSnapshotFile::read(file());
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->found, StartupSnapshotRead::Found::Missing);
    EXPECT_TRUE(r->textAndStyleRead);
    EXPECT_EQ(r->text, "abc");
    EXPECT_EQ(r->records.value_or(QStringList()).size(), 5);
}

TEST_F(StartupSnapshotFileTest, BadBase64KeepsTheTextUnstyled)
{
    craft({{"MainFLD/text", "abc"}, {"MainFLD/style", "%%% not base64 %%%"}, {"MainFLD/stylecP", "abc\n"}});
    const std::optional<StartupSnapshotRead> r = StartupSnapshotFile::read(file());
    ASSERT_TRUE(r.has_value());
    EXPECT_TRUE(r->textAndStyleRead);
    EXPECT_EQ(r->text, "abc");
    // The Base64 fails to decode, so the scrap is dropped while the text still counts as read.
    EXPECT_TRUE(r->scrap.isEmpty());
}

TEST_F(StartupSnapshotFileTest, MissingTextOrStyleGivesNoResult)
{
    // Text and style are both needed. Without text here, or without style below, textAndStyleRead
    // is false although the folder exists.
    craft({{"MainFLD/style", ""}, {"MainFLD/stylecP", "abc\n"}});
    std::optional<StartupSnapshotRead> r = StartupSnapshotFile::read(file());
    ASSERT_TRUE(r.has_value());
    EXPECT_TRUE(r->hasMainFLD);
    EXPECT_FALSE(r->textAndStyleRead);

    craft({{"MainFLD/text", "abc"}, {"MainFLD/stylecP", "abc\n"}});
    r = StartupSnapshotFile::read(file());
    ASSERT_TRUE(r.has_value());
    EXPECT_FALSE(r->textAndStyleRead);
}

TEST_F(StartupSnapshotFileTest, MissingAndEmptyRecordsDiffer)
{
    // No stylecP entry gives records as nullopt, while an empty one, below, gives a present but
    // empty list.
    craft({{"MainFLD/text", "abc"}, {"MainFLD/style", ""}});
    std::optional<StartupSnapshotRead> r = StartupSnapshotFile::read(file());
    ASSERT_TRUE(r.has_value());
    EXPECT_FALSE(r->records.has_value());

    craft({{"MainFLD/text", "abc"}, {"MainFLD/style", ""}, {"MainFLD/stylecP", ""}});
    r = StartupSnapshotFile::read(file());
    ASSERT_TRUE(r.has_value());
    ASSERT_TRUE(r->records.has_value());
    EXPECT_TRUE(r->records->isEmpty());
}

TEST_F(StartupSnapshotFileTest, FloodOfRecordLinesCountsAsUnreadable)
{
    // kMaxRecordLines + 1 newlines make that many empty lines, one over the cap. The records are
    // refused as a whole while the text still reads.
    craft({{"MainFLD/text", "abc"}, {"MainFLD/style", ""},
           {"MainFLD/stylecP", QByteArray(StartupSnapshotFile::kMaxRecordLines + 1, '\n')}});
    const std::optional<StartupSnapshotRead> r = StartupSnapshotFile::read(file());
    ASSERT_TRUE(r.has_value());
    EXPECT_TRUE(r->textAndStyleRead);
    EXPECT_FALSE(r->records.has_value());
}

// One oversized or malformed text or style entry beside otherwise valid entries.
struct OversizedCase {
    const char* name;
    QByteArray text;
    QByteArray styleBase64;
    bool packed;  // stored compressed, as a 12 KB file holding megabytes
};

// Names the case in gtest's output instead of printing its bytes.
void PrintTo(const OversizedCase& c, std::ostream* os)
{
    *os << c.name;
}

class OversizedSnapshot : public StartupSnapshotFileTest, public ::testing::WithParamInterface<OversizedCase> {};

TEST_P(OversizedSnapshot, IsDamagedAndReadAtOnce)
{
    craft({{"MainFLD/text", GetParam().text}, {"MainFLD/style", GetParam().styleBase64},
           {"MainFLD/stylecP", "word\n"}});
    // pack rewrites the crafted text entry compressed, keeping its content but shrinking the
    // stored blob.
    if (GetParam().packed)
        pack("MainFLD/text", GetParam().text);
    // The 500 ms bound covers the whole read, including packed entries that inflate to megabytes.
    QElapsedTimer clock;
    clock.start();
    const std::optional<StartupSnapshotRead> r = StartupSnapshotFile::read(file());
    ASSERT_TRUE(r.has_value());
    EXPECT_FALSE(r->textAndStyleRead);
    // refused, not only textAndStyleRead false, is what tells a capped entry from a missing one.
    EXPECT_TRUE(r->refused);
    EXPECT_LT(clock.elapsed(), 500);
}

// "word\r" is 5 bytes, so kMaxTextBytes / 5 + 1 copies pass kMaxTextBytes; with a cap of 100, 21
// copies make 105 bytes. A single NUL is enough to refuse a short text. TooManyRuns gets its run
// count from length alone: 2 bytes plus 20 per run, one run over kMaxStyleRuns.
INSTANTIATE_TEST_SUITE_P(
    Caps, OversizedSnapshot,
    ::testing::Values(
        OversizedCase{"OneLineMegabyteText", QByteArray(1024 * 1024, 'x'), "", true},
        OversizedCase{"SixteenMegabytesOfNuls", QByteArray(16 * 1024 * 1024, '\0'), "", true},
        OversizedCase{"ShortLinesOverTheCap",
                      QByteArray("word\r").repeated(StartupSnapshotFile::kMaxTextBytes / 5 + 1), "", false},
        OversizedCase{"NulInAShortText", QByteArray("caf\0e\r", 6), "", false},
        OversizedCase{"LineOverTheLineCap", "a\r" + QByteArray(StartupSnapshotFile::kMaxTextLineBytes + 1, 'x'), "",
                      false},
        OversizedCase{"StyleOverTheCap", "abc", QByteArray(StartupSnapshotFile::kMaxStyleBytes + 1, 'A'), false},
        OversizedCase{"TooManyRuns", "abc",
                      EncodeBase64(QByteArray(2 + 20 * (StartupSnapshotFile::kMaxStyleRuns + 1), '\0'), 76),
                      false}),
    testsupport::CaseName());

// The writer keeps to the reader's caps: a result it would refuse is not
// written and the previous file stays as it was.
TEST_F(StartupSnapshotFileTest, AResultOverTheCapsIsNotWrittenAndThePreviousStays)
{
    // The sample is written first, so each refused write below can be checked against a file that
    // still holds it.
    const StartupSnapshotData previous = sample();
    ASSERT_TRUE(StartupSnapshotFile::write(file(), previous));
    // Builds the sample with one change, so each case differs from a writable result in a single
    // way.
    const auto with = [](const std::function<void(StartupSnapshotData&)>& change) {
        StartupSnapshotData d = sample();
        change(d);
        return d;
    };
    const struct {
        const char* name;
        StartupSnapshotData data;
    } cases[] = {
        {"a line over the line cap",
         with([](auto& d) { d.text = "a\r" + QByteArray(StartupSnapshotFile::kMaxTextLineBytes + 1, 'x') + "\r"; })},
        {"a text over the text cap",
         with([](auto& d) { d.text = QByteArray("word\r").repeated(StartupSnapshotFile::kMaxTextBytes / 5 + 1); })},
        {"a NUL in the text", with([](auto& d) { d.text = QByteArray("caf\0e\r", 6); })},
        {"too many style runs", with([](auto& d) {
             // The length of kMaxStyleRuns + 1 runs: 2 bytes plus 20 per run.
             d.scrap = QByteArray(2 + 20 * (StartupSnapshotFile::kMaxStyleRuns + 1), '\0');
         })},
        {"too many records", with([](auto& d) {
             // One record more than kMaxRecordLines.
             d.records = QStringList(StartupSnapshotFile::kMaxRecordLines + 1, QStringLiteral("r"));
         })},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // withinCaps and write must agree, since the writer refuses whatever the reader would
        // refuse.
        EXPECT_FALSE(StartupSnapshotFile::withinCaps(c.data));
        EXPECT_FALSE(StartupSnapshotFile::write(file(), c.data));
        const std::optional<StartupSnapshotRead> r = StartupSnapshotFile::read(file());
        ASSERT_TRUE(r.has_value());
        // After each refusal the file still holds the sample written first, text and records
        // alike.
        EXPECT_EQ(r->text, previous.text);
        EXPECT_EQ(r->records.value_or(QStringList()), previous.records);
    }
}

TEST_F(StartupSnapshotFileTest, AResultAtTheCapsStillReads)
{
    // Each line holds kMaxTextLineBytes bytes before its CRLF, the longest line the cap allows.
    const QByteArray line = QByteArray(StartupSnapshotFile::kMaxTextLineBytes, 'x') + "\r\n";
    QByteArray text = line.repeated(StartupSnapshotFile::kMaxTextBytes / line.size());
    // Whole lines fill as much as fits, then newlines pad the text to exactly kMaxTextBytes. With
    // a cap of 10 and 4-byte lines, that is 8 bytes of lines and 2 newlines.
    text += QByteArray(StartupSnapshotFile::kMaxTextBytes - text.size(), '\n');
    const QByteArray style = EncodeBase64(QByteArray(2 + 20 * StartupSnapshotFile::kMaxStyleRuns, '\0'), 76);
    // The encoded style must fit kMaxStyleBytes, or this case would hit the byte cap instead of
    // sitting at the run cap.
    ASSERT_LE(style.size(), StartupSnapshotFile::kMaxStyleBytes);
    craft({{"MainFLD/text", text}, {"MainFLD/style", style}, {"MainFLD/stylecP", "word\n"}});
    const std::optional<StartupSnapshotRead> r = StartupSnapshotFile::read(file());
    ASSERT_TRUE(r.has_value());
    EXPECT_TRUE(r->textAndStyleRead);
    // Nothing is cut: the text read is as long as the one written.
    EXPECT_EQ(r->text.size(), text.size());
}

struct LinesCase {
    const char* name;
    QByteArray bytes;
    QStringList lines;
};

void PrintTo(const LinesCase& c, std::ostream* os)
{
    *os << c.name;
}

class RecordLines : public ::testing::TestWithParam<LinesCase> {};

// splitRecordLines takes LF, CR and CRLF alike as one line end, and a final line end adds no empty
// line. Bytes that are not UTF-8 are replaced, so \xff\xfe here gives two replacement characters.
TEST_P(RecordLines, AcceptEveryLineEnd)
{
    EXPECT_EQ(StartupSnapshotFile::splitRecordLines(GetParam().bytes), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    LineEnds, RecordLines,
    ::testing::Values(LinesCase{"lf", "a\nb\n", {"a", "b"}}, LinesCase{"cr", "a\rb\r", {"a", "b"}},
                      LinesCase{"crlf", "a\r\nb\r\n", {"a", "b"}},
                      LinesCase{"empty_line_kept", "a\n\nc", {"a", "", "c"}},
                      LinesCase{"empty_file", "", {}}, LinesCase{"one_empty_line", "\n", {""}},
                      LinesCase{"invalid_utf8_replaced", "caf\xc3\xa9\n\xff\xfe\n",
                                {"café", QString(2, QChar::ReplacementCharacter)}}),
    testsupport::CaseName());

} // namespace
