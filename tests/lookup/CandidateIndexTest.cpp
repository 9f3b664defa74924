// The candidate indexes on real files: a database without them (an older
// file), with them half written or out of step with the table, answers
// through the scan and never with wrong rows; rows the indexes leave out
// ("ß") are still found; longer words just at and just below the count that
// gets their answers precomputed give the scan's rows either way.
#include "lookup/CandidatePlan.h"
#include "lookup/EIdb.h"
#include "lookup/LookupQuery.h"
#include "lookup/LookupSelect.h"
#include "platform/database/IndexLimits.h"
#include "tests/support/FixtureDatabase.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

// "ß" rows stay out of the indexes; words at a field's very end (keys after
// the translation) and texts that are one word test "equal".
const QString kIndexFixture = QString::fromUtf8(
    "casa\thouse; home\t\tMain Dictionary\n"
    "casado\tmarried\t\tMain Dictionary\n"
    "la casa\tthe house\t\tMain Dictionary\n"
    "cáscara\tshell\t\tMain Dictionary\n"
    "Straße\tstreet\tstrasse\tMain Dictionary\n"
    "Strasser\tname\t\tMain Dictionary\n"
    "Maß\tmeasure\tmass masse\tPhrase Book\n"
    "sß\todd\tsss\tPhrase Book\n"
    "God's Acre\tcamposanto, cementerio\tgods acre\tPhrase Book\n"
    "(a) b.c;d\t1. x?y; 2. a,b\tend\tPhrase Book\n");

QStringList headwords(VCursor& cursor)
{
    QStringList out;
    for (bool on = cursor.FirstRecord(); on; on = cursor.NextRecord())
        out << cursor.VarCharField(1).GetString();
    return out;
}

void damage(const QString& path, const char* sql)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &error);
    EXPECT_EQ(rc, SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

struct Query
{
    QString word;
    int kind;
};

class CandidateIndexTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = buildFixtureDatabase(dir, kIndexFixture);
        ASSERT_FALSE(path.isEmpty());
    }

    // Through the index when it serves, else null.
    static std::unique_ptr<VCursor> indexed(EIdb& db, const Query& q)
    {
        const QString folded = LookupQuery::fold(LookupQuery::escapeString(q.word));
        const SearchKind kind = LookupQuery::kindOfRow(q.kind);
        return db.SqlSelectIndexed(LookupQuery::sqlText(folded, kind, {}), CandidatePlan::plan(folded, kind, {}), 120);
    }

    static std::unique_ptr<VCursor> lookUp(EIdb& db, const Query& q, LookupSelect::Path path)
    {
        const QString folded = LookupQuery::fold(LookupQuery::escapeString(q.word));
        return LookupSelect::rows(db, folded, LookupQuery::kindOfRow(q.kind), {}, 120, path);
    }

    QTemporaryDir dir;
    QString path;
};

const Query kQueries[] = { { "casa", 0 }, { "casa", 2 }, { "asa", 3 }, { "ca", 0 }, { "ss", 3 }, { "stras", 0 } };

TEST_F(CandidateIndexTest, IndexedRowsAreTheScansAndRowsLeftOutStillCount)
{
    EIdb db;
    db.Open(path);
    const char* words[] = { "casa", "asa", "ca", "s", "ss", "ß", "sß", "sss", "ssß", "stras", "strasse", "straße",
                            "mas", "masse", "maß", "acre", "acr", "cementerio", "end", "gods", "god's", "a", "(a",
                            "a)", "b.c", "c;d", "x?y", "a,b", "1.", "house; home", "d", "y" };
    int served = 0;
    for (const char* word : words) {
        for (int kind : { 0, 2, 3 }) {
            const Query q{ QString::fromUtf8(word), kind };
            auto viaIndex = indexed(db, q);
            if (!viaIndex)
                continue; // the planner sends it to the scan
            ++served;
            auto scan = lookUp(db, q, LookupSelect::Path::Scan);
            EXPECT_EQ(viaIndex->RecordCount(), scan->RecordCount()) << word << " " << kind;
            EXPECT_EQ(headwords(*viaIndex), headwords(*scan)) << word << " " << kind;
        }
    }
    EXPECT_GT(served, 80);
    // "Straße" holds no "ss" in its own letters, yet the "ss" group finds it.
    auto sharpS = indexed(db, { "stras", 0 });
    EXPECT_EQ(headwords(*sharpS), QStringList({ "Strasser", "Straße" }));
}

TEST_F(CandidateIndexTest, AFileWithoutSoundIndexesIsScanned)
{
    const struct {
        const char* name;
        const char* sql;
    } cases[] = {
        { "older file", "DROP TABLE lookupWordStarts; DROP TABLE lookupShortAnswers; DROP TABLE lookupTrigrams;"
                        "DROP TABLE lookupBooks; DROP TABLE lookupUnindexed; DROP TABLE lookupIndexInfo" },
        { "half written", "DELETE FROM lookupIndexInfo" },
        { "other version", "UPDATE lookupIndexInfo SET version = version + 1" },
        { "rows added later", "INSERT INTO Dictionary (original, translated, searchAlt, searchIn, myBook) "
                              "VALUES ('casita', 'little house', '', 'casita little house ', 1)" },
        { "word starts of other rows", "UPDATE lookupWordStarts SET rows = (SELECT rows FROM lookupWordStarts "
                                       "WHERE word = 'shell') WHERE word LIKE 'cas%'" },
        { "answers of other rows", "UPDATE lookupShortAnswers SET rows = (SELECT rows FROM lookupShortAnswers "
                                   "WHERE kind = 0 AND key = 'sh') WHERE key = 'ca'" },
    };
    for (const auto& c : cases) {
        QTemporaryDir own;
        const QString file = buildFixtureDatabase(own, kIndexFixture);
        damage(file, c.sql);
        EIdb db;
        db.Open(file);
        for (const Query& q : kQueries) {
            auto served = lookUp(db, q, LookupSelect::Path::Indexed);
            auto scan = lookUp(db, q, LookupSelect::Path::Scan);
            EXPECT_EQ(served->RecordCount(), scan->RecordCount()) << c.name << ": " << q.word.toStdString();
            EXPECT_EQ(headwords(*served), headwords(*scan)) << c.name << ": " << q.word.toStdString();
        }
    }
}

// Words of three to six atoms "contain" finds in exactly the threshold's
// rows ("qzv", "qzv bo") get answers of every kind, spread over two
// dictionaries, each below the threshold alone; one row fewer ("qzw ...")
// leaves them to the word starts and trigrams.
QString thresholdFixture()
{
    QString tsv;
    for (const char* key : { "qzv", "qzw" }) {
        const int rows = IndexSchema::kFrequentKey - (key[2] == 'w' ? 1 : 0);
        for (int i = 0; i < rows; ++i) {
            // Begin with, inside a word, and after another word.
            const char* form = i % 3 == 0 ? "%1 bo" : i % 3 == 1 ? "t%1 bo" : "ta %1 bo";
            tsv += QString::fromLatin1(form).arg(QLatin1String(key)) + QStringLiteral("\tx\t\t")
                   + (i % 2 ? QStringLiteral("Phrase Book") : QStringLiteral("Main Dictionary")) + '\n';
        }
    }
    return tsv;
}

bool precomputedKey(const QString& path, const char* key)
{
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "SELECT count(DISTINCT kind) FROM lookupShortAnswers WHERE key = ?1", -1, &s, nullptr);
    sqlite3_bind_text(s, 1, key, -1, SQLITE_STATIC);
    const int kinds = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int(s, 0) : -1;
    sqlite3_finalize(s);
    sqlite3_close(db);
    EXPECT_TRUE(kinds == 0 || kinds == 3) << key << ": " << kinds << " kinds";
    return kinds == 3;
}

TEST(CandidateIndexThreshold, WordsAtAndBelowTheThresholdGiveTheScansRows)
{
    QTemporaryDir dir;
    const QString path = buildFixtureDatabase(dir, thresholdFixture());
    ASSERT_FALSE(path.isEmpty());
    // The fixture sits on both sides of the threshold.
    for (const char* key : { "qzv", "qzv ", "qzv bo", "zv b" })
        EXPECT_TRUE(precomputedKey(path, key)) << key;
    for (const char* key : { "qzw", "qzw ", "qzw bo", "zw b" })
        EXPECT_FALSE(precomputedKey(path, key)) << key;

    EIdb db;
    db.Open(path);
    const char* words[] = { "qzv", "qzw", "qzv b", "qzw b", "qzv bo", "qzw bo", "zv b", "zw b",
                            "tqzv", "ta qzv", "ta qzw", "v bo", "QZV BO" };
    const QList<QList<qint32>> selections = { {}, { 1 }, { 2 } };
    for (const char* word : words) {
        const QString folded = LookupQuery::fold(LookupQuery::escapeString(QString::fromUtf8(word)));
        for (SearchKind kind : kSearchKinds) {
            for (const QList<qint32>& books : selections) {
                auto viaIndex = db.SqlSelectIndexed(LookupQuery::sqlText(folded, kind, books),
                                                    CandidatePlan::plan(folded, kind, books), 120);
                ASSERT_TRUE(viaIndex) << word << " " << int(kind);
                auto scan = LookupSelect::rows(db, folded, kind, books, 120, LookupSelect::Path::Scan);
                EXPECT_EQ(viaIndex->RecordCount(), scan->RecordCount()) << word << " " << int(kind) << " " << books.size();
                EXPECT_EQ(headwords(*viaIndex), headwords(*scan)) << word << " " << int(kind) << " " << books.size();
            }
        }
    }
}

} // namespace
