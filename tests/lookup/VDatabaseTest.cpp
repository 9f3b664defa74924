// VDatabase and VCursor on real SQLite files: opening, cursor moves and
// reads, sort order, and engine failures surfacing as VException.
#include "lookup/EIdb.h"
#include "platform/database/VException.h"
#include "tests/support/FixtureDatabase.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <thread>

namespace {

// Reads one column, counted from 1, over every row from the first; an empty cursor yields an empty
// list.
QStringList column(VCursor& cursor, int index)
{
    QStringList values;
    for (bool on = cursor.FirstRecord(); on; on = cursor.NextRecord())
        values << cursor.VarCharField(index).GetString();
    return values;
}

class VDatabaseTest : public ::testing::Test
{
protected:
    // Every fixture file is created under dir, which is removed along with the test object.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    // Each fixture line is tab-separated: original, translated, search key and book name.
    QString fixture(const char* tsv) { return buildFixtureDatabase(dir, QString::fromUtf8(tsv)); }

    QTemporaryDir dir;
};

TEST_F(VDatabaseTest, CursorWalksRowsAndReadsTypedFields)
{
    EIdb db;
    db.Open(fixture("uno\tone\t\tMain Dictionary\nveinte\ttwenty\t\tMain Dictionary\ntres\tthree\t\tSlang\n"));
    auto cursor = db.SqlSelect(QStringLiteral("SELECT original, myBook, RecID FROM Dictionary ORDER BY RecID"));
    // Position is already 1 before FirstRecord on a cursor with rows, and 0 on an empty one.
    EXPECT_EQ(cursor->RecordCount(), 3);
    EXPECT_EQ(cursor->Position(), 1);
    ASSERT_TRUE(cursor->FirstRecord());
    EXPECT_EQ(cursor->VarCharField(1).GetString(), QStringLiteral("uno"));
    ASSERT_TRUE(cursor->NextRecord());
    EXPECT_EQ(cursor->Position(), 2);
    ASSERT_TRUE(cursor->NextRecord());
    EXPECT_EQ(cursor->VarCharField(1).GetString(), QStringLiteral("tres"));
    // Slang is the second book listed, so its row's myBook is 2. The integer also reads as the
    // text "2", but text never reads as a number.
    EXPECT_EQ(cursor->ULongField(2).Value(), 2u);
    EXPECT_EQ(cursor->VarCharField(2).GetString(), QStringLiteral("2"));
    EXPECT_EQ(cursor->ULongField(3).Value(), 3u);
    EXPECT_FALSE(cursor->NextRecord());
    EXPECT_EQ(cursor->Position(), 3); // a failed move leaves it where it was

    // Fields count from 1, so 0 and 4 are out of range for three columns.
    EXPECT_THROW(cursor->VarCharField(0), VException);
    EXPECT_THROW(cursor->VarCharField(4), VException);
    EXPECT_THROW(cursor->ULongField(1), VException); // "tres" is no number

    auto empty = db.SqlSelect(QStringLiteral("SELECT original FROM Dictionary WHERE original='cuatro'"));
    EXPECT_EQ(empty->RecordCount(), 0);
    EXPECT_EQ(empty->Position(), 0);
    EXPECT_FALSE(empty->FirstRecord());
    EXPECT_FALSE(empty->NextRecord());
    // Reading a field of an empty cursor throws instead of giving an empty string.
    EXPECT_THROW(empty->VarCharField(1), VException);
}

TEST_F(VDatabaseTest, TextSortsAsInADictionaryAndTiesKeepRecordOrder)
{
    EIdb db;
    db.Open(fixture("zorro\tfox\t1\tMain Dictionary\n"
                    "ábaco\tabacus\t2\tMain Dictionary\n"
                    "Abad\tabbot\t3\tMain Dictionary\n"
                    "abaco\tabacus\t4\tMain Dictionary\n"
                    "a\tfirst a\t5\tMain Dictionary\n"
                    "a\tsecond a\t6\tMain Dictionary\n"
                    "a\tthird a\t7\tMain Dictionary\n"));
    auto up = db.SqlSelect(QStringLiteral("SELECT original, translated FROM Dictionary ORDER BY original"));
    // Letters compare first without case or accent, so "Abad" follows both "abaco" forms. On that
    // tie the plain form comes before the accented one, and equal headwords keep their RecID
    // order.
    EXPECT_EQ(column(*up, 1), QStringList({ "a", "a", "a", "abaco", "ábaco", "Abad", "zorro" }));
    EXPECT_EQ(column(*up, 2).mid(0, 3), QStringList({ "first a", "second a", "third a" }));

    auto down = db.SqlSelect(QStringLiteral("SELECT original FROM Dictionary ORDER BY original DESC"));
    EXPECT_EQ(column(*down, 1), QStringList({ "zorro", "Abad", "ábaco", "abaco", "a", "a", "a" }));

    auto twoKeys = db.SqlSelect(QStringLiteral("SELECT searchAlt FROM Dictionary ORDER BY original, searchAlt DESC"));
    // Within each headword the second key sorts descending, so the three "a" rows come out as 7,
    // 6, 5.
    EXPECT_EQ(column(*twoKeys, 1), QStringList({ "7", "6", "5", "4", "2", "3", "1" }));
}

TEST_F(VDatabaseTest, OpeningNeverCreatesAFile)
{
    const QString missing = dir.filePath(QStringLiteral("database_01.vdb"));
    EIdb db;
    // Opening a missing path throws and leaves no file behind. The database stays closed, so a
    // select on it throws too.
    EXPECT_THROW(db.Open(missing), VException);
    EXPECT_FALSE(QFileInfo::exists(missing));
    EXPECT_FALSE(db.IsOpen());
    EXPECT_THROW(db.SqlSelect(QStringLiteral("SELECT bookName FROM books")), VException);

    QFile notADatabase(dir.filePath(QStringLiteral("text.vdb")));
    ASSERT_TRUE(notADatabase.open(QIODevice::WriteOnly));
    // 4096 bytes of text are not an SQLite file, so opening it throws.
    notADatabase.write(QByteArray(4096, 'x'));
    notADatabase.close();
    EXPECT_THROW(db.Open(notADatabase.fileName()), VException);
}

TEST_F(VDatabaseTest, TheProgramsConnectionCannotWrite)
{
    EIdb db;
    db.Open(fixture("uno\tone\t\tMain Dictionary\n"));
    // The insert through the dictionary throws, and the table still holds its one row.
    EXPECT_THROW(db.dic->add(QStringLiteral("dos"), QStringLiteral("two"), QString(), 1), VException);
    EXPECT_EQ(db.SqlSelect(QStringLiteral("SELECT original FROM Dictionary"))->RecordCount(), 1);
}

TEST_F(VDatabaseTest, EngineFailuresRaiseVException)
{
    EIdb db;
    // The long run of a ending in b means '^(a|aa)+$' cannot match and must try every split.
    db.Open(fixture("aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaab\tx\t\tMain Dictionary\n"));
    const char* const cases[] = {
        "SELECT original FROM NoSuchTable",
        "SELECT nosuchcolumn FROM Dictionary",
        "SELECT original FROM Dictionary d, books b WHERE RecID=1", // ambiguous
        "SELECT original FROM Dictionary WHERE searchIn REGEX '(unclosed'",
        // Catastrophic backtracking hits the match limit instead of hanging.
        "SELECT original FROM Dictionary WHERE searchIn REGEX '^(a|aa)+$'",
    };
    for (const char* sql : cases)
        EXPECT_THROW(db.SqlSelect(QString::fromUtf8(sql)), VException) << sql;
}

TEST_F(VDatabaseTest, RegexWorksOnCharactersNotBytes)
{
    EIdb db;
    db.Open(fixture("ñu\tgnu\t\tMain Dictionary\nnu\tnu\t\tMain Dictionary\n"));
    // searchIn starts with the headword and a blank, as the pattern's trailing blank needs. '.'
    // takes "ñ" as one character, so both two-letter headwords match.
    auto cursor = db.SqlSelect(QString::fromUtf8("SELECT original FROM Dictionary WHERE searchIn REGEX '^.u '"));
    QStringList found = column(*cursor, 1);
    // The list is sorted here because the query has no ORDER BY.
    found.sort();
    EXPECT_EQ(found, QStringList({ "nu", "ñu" }));
}

TEST_F(VDatabaseTest, ConnectionsOnTwoThreadsQueryAtOnce)
{
    const QString path = fixture("casa\thouse\t\tMain Dictionary\ncasado\tmarried\t\tMain Dictionary\n");
    // Each thread opens its own connection and repeats the query 200 times, so the two overlap.
    // Both "casa" and "casado" begin with "cas".
    auto lookUp = [&path](int& found) {
        EIdb db;
        db.Open(path);
        for (int i = 0; i < 200; ++i)
            found = db.SqlSelect(QStringLiteral("SELECT original FROM Dictionary WHERE searchIn REGEX '^cas'"))
                        ->RecordCount();
    };
    int first = 0;
    int second = 0;
    std::thread worker(lookUp, std::ref(first));
    lookUp(second);
    worker.join();
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 2);
}

} // namespace
