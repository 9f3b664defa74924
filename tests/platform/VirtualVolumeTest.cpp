// Virtual volume on an SQLite archive: round trip, interplay with the
// sqlite3 shell's archive mode, refusal of non-volumes and damaged entries,
// size caps, and no engine side files made or left by reading.
#include "platform/database/VirtualVolume.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

namespace {

// gtest builds a new fixture for each test, so each test gets its own temporary folder, and
// entryList sees only that test's files.
class VirtualVolumeTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.filePath(name); }

    // Runs SQL on a fresh database file, for crafting hostile volumes.
    void makeDatabase(const QString& file, const char* sql)
    {
        sqlite3* db = nullptr;
        // sqlite3_open creates the file when it does not exist, so the SQL always runs on an empty
        // database.
        ASSERT_EQ(sqlite3_open(QFile::encodeName(file).constData(), &db), SQLITE_OK);
        char* error = nullptr;
        const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &error);
        // The connection is closed before the assert, because a failing ASSERT returns from this
        // helper and would skip the close.
        sqlite3_close(db);
        ASSERT_EQ(rc, SQLITE_OK) << (error ? error : "");
    }

    static void writeFile(const QString& file, const QByteArray& data)
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The data reaches disk when f is destroyed at the end of the helper.
        f.write(data);
    }
};

TEST_F(VirtualVolumeTest, SavedEntriesReadBackByName)
{
    // The length is given explicitly because the literal holds embedded NULs, which would
    // otherwise end it early.
    const QByteArray binary("\x00\x01\xff\r\n\x00", 6);
    VirtualVolume out;
    out.addFile("Found", binary);
    out.addFolder("MainFLD");
    out.addFile("MainFLD/text", QByteArray("caf\xc3\xa9\r"));
    out.addFile("MainFLD/empty", QByteArray());
    ASSERT_TRUE(out.save(path("vol")));

    std::optional<VirtualVolume> in = VirtualVolume::open(path("vol"));
    ASSERT_TRUE(in.has_value());
    // value_or("?") turns a missing result into "?", so an empty file that reads back as empty can
    // be told apart from a failed read.
    EXPECT_EQ(in->read("Found").value_or("?"), binary);
    EXPECT_EQ(in->read("MainFLD/text").value_or("?"), QByteArray("caf\xc3\xa9\r"));
    EXPECT_EQ(in->read("MainFLD/empty").value_or("?"), QByteArray());
    EXPECT_TRUE(in->isFolder("MainFLD"));
    // A folder entry exists but has no content, so read gives nothing for it.
    EXPECT_FALSE(in->read("MainFLD").has_value());
    EXPECT_FALSE(in->exists("missing"));
    EXPECT_FALSE(in->read("missing").has_value());
    // Only the archive itself is left behind, no temporary file.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"vol"});
}

TEST_F(VirtualVolumeTest, SaveReplacesTheOldFileWhole)
{
    VirtualVolume first;
    first.addFile("a", "one");
    first.addFile("b", "two");
    ASSERT_TRUE(first.save(path("vol")));
    VirtualVolume second;
    second.addFile("a", "three");
    // The second save holds only "a", so "b" must vanish: saving replaces the file instead of
    // merging into it.
    ASSERT_TRUE(second.save(path("vol")));

    std::optional<VirtualVolume> in = VirtualVolume::open(path("vol"));
    ASSERT_TRUE(in.has_value());
    EXPECT_EQ(in->read("a").value_or("?"), "three");
    EXPECT_FALSE(in->exists("b"));
}

// The permissions the user gave the file stay through a save, whatever the umask.
TEST_F(VirtualVolumeTest, SaveKeepsTheReplacedFilesMode)
{
    for (const mode_t mode : {0600u, 0640u, 0664u}) {
        SCOPED_TRACE(mode);
        VirtualVolume first;
        first.addFile("a", "one");
        ASSERT_TRUE(first.save(path("vol")));
        // The mode is changed between the two saves, so the second save must carry over whatever
        // mode the file has.
        ASSERT_EQ(::chmod(QFile::encodeName(path("vol")).constData(), mode), 0);
        VirtualVolume second;
        second.addFile("a", "two");
        ASSERT_TRUE(second.save(path("vol")));
        struct stat saved {};
        ASSERT_EQ(::stat(QFile::encodeName(path("vol")).constData(), &saved), 0);
        // Masking with 07777 drops the file-type bits from st_mode and keeps only the permission,
        // setuid, setgid and sticky bits.
        EXPECT_EQ(saved.st_mode & 07777, mode);
    }
}

TEST_F(VirtualVolumeTest, FailedSaveLeavesNothingBehind)
{
    VirtualVolume out;
    out.addFile("a", "one");
    // The parent folder does not exist, so the save has to fail.
    EXPECT_FALSE(out.save(path("no such folder/vol")));
    // The target is a folder that cannot be replaced by a file: it stays as it was.
    ASSERT_TRUE(QDir(dir.path()).mkpath("busy/inner"));
    EXPECT_FALSE(out.save(path("busy")));
    EXPECT_TRUE(QDir(path("busy/inner")).exists());
    // Only plain and hidden files are listed, so the busy folder does not count; neither failed
    // save may leave a partial or temporary file.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{});
}

TEST_F(VirtualVolumeTest, ShellArchiveModeListsAndWritesTheSameFormat)
{
    const QString shell = QStandardPaths::findExecutable("sqlite3");
    if (shell.isEmpty())
        GTEST_SKIP() << "sqlite3 shell not installed";

    VirtualVolume out;
    out.addFile("Found", QByteArray("\0\0\0\x06\0\0\0\0", 8));
    out.addFolder("MainFLD");
    out.addFile("MainFLD/text", "hello");
    ASSERT_TRUE(out.save(path("ours")));
    QProcess list;
    // In the shell's archive mode, -t lists the names of the archive given by -f, one per line.
    // They are sorted because the listing order is not fixed.
    list.start(shell, {"-A", "-t", "-f", path("ours")});
    ASSERT_TRUE(list.waitForFinished(10000));
    EXPECT_EQ(list.exitCode(), 0);
    QStringList names = QString::fromUtf8(list.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    names.sort();
    EXPECT_EQ(names, (QStringList{"Found", "MainFLD", "MainFLD/text"}));

    // The shell compresses what shrinks: a long, repetitive text comes back inflated.
    const QByteArray longText = QByteArray("abcdefgh ").repeated(2000);
    ASSERT_TRUE(QDir(dir.path()).mkpath("src/MainFLD"));
    writeFile(path("src/MainFLD/text"), longText);
    QProcess create;
    create.setWorkingDirectory(path("src"));
    // -c creates the archive, and the working directory src makes the stored names start at
    // MainFLD, as our entries do.
    create.start(shell, {"-A", "-c", "-f", path("theirs"), "MainFLD"});
    ASSERT_TRUE(create.waitForFinished(10000));
    ASSERT_EQ(create.exitCode(), 0) << create.readAllStandardError().constData();
    std::optional<VirtualVolume> in = VirtualVolume::open(path("theirs"));
    ASSERT_TRUE(in.has_value());
    EXPECT_TRUE(in->isFolder("MainFLD"));
    // 9 bytes repeated 2000 times gives 18000 bytes, so the shell stores a compressed copy, and
    // read must inflate it to the exact text.
    EXPECT_EQ(in->read("MainFLD/text").value_or("?"), longText);
}

TEST_F(VirtualVolumeTest, FilesThatAreNotVolumesDoNotOpen)
{
    // Each chunk starts with the text that opens a real SQLite file but is not a database; 40
    // repeats give 1280 bytes.
    writeFile(path("garbage"), QByteArray("SQLite format 3\0 but not really", 32).repeated(40));
    writeFile(path("empty"), QByteArray());
    // This is a valid database but holds no sqlar table.
    makeDatabase(path("otherdb"), "CREATE TABLE books(name TEXT);");
    // A view named sqlar could make every read run a query of its choosing.
    makeDatabase(path("view"),
                 "CREATE VIEW sqlar AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n)"
                 " SELECT 'Found' AS name, 33188 AS mode, 0 AS mtime, 8 AS sz, x'00' AS data FROM n;");
    for (const char* name : {"garbage", "empty", "otherdb", "view", "missing"})
        EXPECT_FALSE(VirtualVolume::open(path(name)).has_value()) << name;
    // A folder path must also be refused.
    EXPECT_FALSE(VirtualVolume::open(dir.path()).has_value());
}

TEST_F(VirtualVolumeTest, DamagedEntriesAreUnreadable)
{
    // Every row but the last two breaks a rule: data that does not inflate, a size of 4000000000,
    // a negative size, data longer than its size, or NULL data. Text data whose length equals its
    // size reads back as-is.
    makeDatabase(path("damaged"),
                 "CREATE TABLE sqlar(name TEXT PRIMARY KEY, mode INT, mtime INT, sz INT, data BLOB);"
                 "INSERT INTO sqlar VALUES('badzip', 33188, 0, 100, x'78DEADBEEF');"
                 "INSERT INTO sqlar VALUES('huge', 33188, 0, 4000000000, x'789C');"
                 "INSERT INTO sqlar VALUES('negative', 33188, 0, -1, x'00');"
                 "INSERT INTO sqlar VALUES('longer', 33188, 0, 2, x'010203');"
                 "INSERT INTO sqlar VALUES('nulldata', 33188, 0, 5, NULL);"
                 "INSERT INTO sqlar VALUES('textdata', 33188, 0, 3, 'abc');"
                 "INSERT INTO sqlar VALUES('ok', 33188, 0, 2, x'4142');");
    std::optional<VirtualVolume> in = VirtualVolume::open(path("damaged"));
    ASSERT_TRUE(in.has_value());
    for (const char* name : {"badzip", "huge", "negative", "longer", "nulldata"})
        EXPECT_FALSE(in->read(name).has_value()) << name;
    EXPECT_EQ(in->read("textdata").value_or("?"), "abc");
    // When sz equals the stored length, the data is taken as stored unpacked, so it is returned
    // without inflating.
    EXPECT_EQ(in->read("ok").value_or("?"), "AB");
}

TEST_F(VirtualVolumeTest, AnEntryOverTheCallersCapIsNotInflated)
{
    // 16 MB of NULs that take a few KB stored, as a hostile snapshot would hold them.
    const QByteArray nuls(16 * 1024 * 1024, '\0');
    // qCompress puts a 4-byte length before the zlib stream; mid(4) strips it, leaving the form
    // sqlar stores.
    const QByteArray packed = qCompress(nuls).mid(4);  // the bare zlib stream
    // The blob must be far smaller than sz, so the reader treats it as compressed and the cap is
    // the only thing that stops it.
    ASSERT_LT(packed.size(), 100000);
    makeDatabase(path("packed"), "CREATE TABLE sqlar(name TEXT PRIMARY KEY, mode INT, mtime INT, sz INT, data BLOB);");
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path("packed")).constData(), &db), SQLITE_OK);
    sqlite3_stmt* insert = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "INSERT INTO sqlar VALUES('nuls', 33188, 0, ?1, ?2)", -1, &insert, nullptr),
              SQLITE_OK);
    sqlite3_bind_int64(insert, 1, nuls.size());
    // SQLITE_STATIC is enough here because packed outlives the sqlite3_step call.
    sqlite3_bind_blob(insert, 2, packed.constData(), int(packed.size()), SQLITE_STATIC);
    EXPECT_EQ(sqlite3_step(insert), SQLITE_DONE);
    sqlite3_finalize(insert);
    sqlite3_close(db);

    std::optional<VirtualVolume> in = VirtualVolume::open(path("packed"));
    ASSERT_TRUE(in.has_value());
    // A 1 MB cap is below the 16 MB size, so the read is refused; a cap equal to the size lets it
    // through.
    EXPECT_FALSE(in->read("nuls", 1024 * 1024).has_value());
    EXPECT_EQ(in->read("nuls", nuls.size()).value_or(QByteArray()).size(), nuls.size());
}

TEST_F(VirtualVolumeTest, AVolumeInWriteAheadLogModeReadsWithoutSideFiles)
{
    VirtualVolume out;
    out.addFile("Found", "12345678");
    ASSERT_TRUE(out.save(path("wal")));
    // WAL mode is stored in the database file, so open now meets a WAL-mode volume. The side files
    // are removed so the final check starts from the archive alone.
    makeDatabase(path("wal"), "PRAGMA journal_mode=WAL;");
    for (const char* suffix : {"-wal", "-shm"})
        QFile::remove(path("wal") + suffix);

    {
        // The volume lives only in this block, so it is destroyed before the folder is listed.
        std::optional<VirtualVolume> in = VirtualVolume::open(path("wal"));
        ASSERT_TRUE(in.has_value());
        EXPECT_EQ(in->read("Found").value_or("?"), "12345678");
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"wal"});
}

} // namespace
