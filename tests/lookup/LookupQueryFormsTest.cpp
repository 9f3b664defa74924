// The look-up and dictionary-list SQL texts, written out as the program
// builds them, run through VDatabase on a fixture database: rows and order.
#include "lookup/EIdb.h"
#include "platform/database/VException.h"
#include "tests/support/FixtureDatabase.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Books get RecIDs in order of appearance: 1 Phrase Book, 2 Main Dictionary,
// 3 Business, 4 Slang, 5 Medicine, 6 Law, 7 Travel.
const char* const kFormsFixture =
    "la casa blanca\tthe white house\t\tPhrase Book\n"
    "casa\thouse\t\tMain Dictionary\n"
    "house\tcasa\t\tMain Dictionary\n"
    "l'eau\twater\t\tMain Dictionary\n"
    "a\\b\tbackslash pair\t\tMain Dictionary\n"
    "c:\\\tdrive\t\tMain Dictionary\n"
    "árbol\ttree\t\tMain Dictionary\n"
    "ÁRBOL GRANDE\tbig tree\t\tMain Dictionary\n"
    "mas\tbut\t\tMain Dictionary\n"
    "más\tmore\t\tMain Dictionary\n"
    "casa\tfirm, company\t\tBusiness\n"
    "casado\tmarried\t\tBusiness\n"
    "encasar\tto set a bone\t\tBusiness\n"
    "cásate\tmarry!\t\tBusiness\n"
    "hogar\thome (casa)\t\tBusiness\n"
    "casa\tpad\t\tSlang\n"
    "fiebre\tfever\t\tMedicine\n"
    "ley\tlaw\t\tLaw\n"
    "Casa Blanca\tWhite House\t\tTravel\n"
    "casas\thouses\t\tTravel\n"
    "la casa\tthe house\t\tTravel\n"
    "¿casa?\thouse?\t\tTravel\n";

// The select list fixes the cursor's field numbers: 1 original, 2 myBook, 3 translated, 4
// bookName, 5 searchAlt. The join keeps only rows whose myBook names a book. The text ends in "AND
// ", so a condition must follow.
const QString kHead = QStringLiteral(
    "SELECT d.original, d.myBook, d.translated, b.bookName, d.searchAlt FROM [Dictionary] d, [books] b "
    "WHERE d.myBook=b.RecID AND ");
// Rows come grouped by book RecID and, within a book, by original; every expected vector below is
// listed in this order.
const QString kOrder = QStringLiteral(" ORDER BY d.myBook, d.original");

QString beginWith(const QString& f)
{
    // Matches the pattern at the start of searchIn or right after a space, opening bracket,
    // question mark, full stop, comma or semicolon. So "casado" is found but "encasar" is not.
    return QStringLiteral("((d.searchIn REGEX '^%1' OR d.searchIn REGEX '[ (?.,;]%1'))").arg(f);
}

QString equalTo(const QString& f)
{
    // Like beginWith, but the match must also be followed by one of the closing marks or end the
    // whole text. For kCasa this drops "casas" and "casado" and keeps "casa".
    return QStringLiteral("((d.searchIn REGEX '^%1[ )?.,;]' OR d.searchIn REGEX '[ (?.,;]%1[ )?.,;]' OR "
                          "d.searchIn REGEX '^%1$'))").arg(f);
}

QString containing(const QString& f)
{
    // No boundary at all. "encasar" is found only this way, and so is "¿casa?", because "¿" is not
    // in the boundary set.
    return QStringLiteral("(d.searchIn REGEX '%1')").arg(f);
}

// This is "casa" as the look-up folds it, with each c and a widened to its accented forms, so
// "cásate" matches too.
const QString kCasa = QStringLiteral("(c|ç)(a|á|à|â|ä|ã|å)s(a|á|à|â|ä|ã|å)");

using Row = std::pair<quint32, QString>; // myBook, original

// Each test gets a fresh temporary directory and a database built there from kFormsFixture, so no
// test sees another's data.
class LookupQueryForms : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // An empty path means the fixture could not be built, and the assertion stops the test
        // before Open is reached.
        const QString path = buildFixtureDatabase(dir, QString::fromUtf8(kFormsFixture));
        ASSERT_FALSE(path.isEmpty());
        db.Open(path);
    }

    // Collects (myBook, original) pairs in cursor order, reading field 2 as a number and field 1
    // as text. An empty result gives an empty vector without calling FirstRecord.
    std::vector<Row> rows(const QString& sql)
    {
        std::vector<Row> result;
        auto cursor = db.SqlSelect(sql, 1, 2, 1);
        if (cursor->RecordCount() > 0 && cursor->FirstRecord()) {
            do
                result.emplace_back(cursor->ULongField(2).Value(), cursor->VarCharField(1).GetString());
            while (cursor->NextRecord());
        }
        return result;
    }

    // Declared before db, so db is destroyed first and the directory holding its file outlives it.
    QTemporaryDir dir;
    EIdb db;
};

TEST_F(LookupQueryForms, CasaBeginWithInDictionariesThreeAndSeven)
{
    // The dictionary restriction sits between the join and the pattern condition, with the IDs
    // ORed inside one bracket.
    const QString sql = kHead + QStringLiteral("(d.myBook=3 OR d.myBook=7) AND ") + beginWith(kCasa) + kOrder;
    // The whole text as the look-up writes it for "casa", kind 0, IDs 3 and 7.
    ASSERT_EQ(sql, QString::fromUtf8(
        "SELECT d.original, d.myBook, d.translated, b.bookName, d.searchAlt FROM [Dictionary] d, [books] b WHERE "
        "d.myBook=b.RecID AND (d.myBook=3 OR d.myBook=7) AND ((d.searchIn REGEX '^(c|ç)(a|á|à|â|ä|ã|å)s(a|á|à|â|ä|ã|å)' "
        "OR d.searchIn REGEX '[ (?.,;](c|ç)(a|á|à|â|ä|ã|å)s(a|á|à|â|ä|ã|å)')) ORDER BY d.myBook, d.original"));

    auto cursor = db.SqlSelect(sql, 1, 2, 1);
    // Seven rows: four from Business (3) and three from Travel (7). Slang's "casa" (4) falls
    // outside the restriction.
    ASSERT_EQ(cursor->RecordCount(), 7);
    ASSERT_TRUE(cursor->FirstRecord());
    EXPECT_EQ(cursor->VarCharField(1).GetString(), QStringLiteral("casa"));
    // The myBook column read as text comes back as the digits "3".
    EXPECT_EQ(cursor->VarCharField(2).GetString(), QStringLiteral("3"));
    EXPECT_EQ(cursor->VarCharField(3).GetString(), QStringLiteral("firm, company"));
    EXPECT_EQ(cursor->VarCharField(4).GetString(), QStringLiteral("Business"));
    // No fixture row has a searchAlt, so the fifth field is empty.
    EXPECT_EQ(cursor->VarCharField(5).GetString(), QString());

    // "hogar" is found through "(casa" in its translation, which shows that searchIn covers
    // translations as well as headwords.
    const std::vector<Row> expected = {
        { 3, QStringLiteral("casa") },        { 3, QStringLiteral("casado") },
        { 3, QStringLiteral("cásate") },      { 3, QStringLiteral("hogar") },
        { 7, QStringLiteral("Casa Blanca") }, { 7, QStringLiteral("casas") },
        { 7, QStringLiteral("la casa") },
    };
    EXPECT_EQ(rows(sql), expected);
}

TEST_F(LookupQueryForms, KindsDrawTheirBoundaries)
{
    struct Case
    {
        const char* name;
        QString sql;
        std::vector<Row> expected;
    };
    // "house" (book 2) is found in every kind through its translation "casa". The Medicine and Law
    // rows never match.
    const Case cases[] = {
        { "begin with, all dictionaries", kHead + beginWith(kCasa) + kOrder,
          { { 1, "la casa blanca" }, { 2, "casa" }, { 2, "house" }, { 3, "casa" }, { 3, "casado" }, { 3, "cásate" },
            { 3, "hogar" }, { 4, "casa" }, { 7, "Casa Blanca" }, { 7, "casas" }, { 7, "la casa" } } },
        { "equal", kHead + equalTo(kCasa) + kOrder,
          { { 1, "la casa blanca" }, { 2, "casa" }, { 2, "house" }, { 3, "casa" }, { 3, "hogar" }, { 4, "casa" },
            { 7, "Casa Blanca" }, { 7, "la casa" } } },
        { "contain", kHead + containing(kCasa) + kOrder,
          { { 1, "la casa blanca" }, { 2, "casa" }, { 2, "house" }, { 3, "casa" }, { 3, "casado" }, { 3, "cásate" },
            { 3, "encasar" }, { 3, "hogar" }, { 4, "casa" }, { 7, "Casa Blanca" }, { 7, "casas" }, { 7, "la casa" },
            { 7, "¿casa?" } } },
        { "one dictionary", kHead + QStringLiteral("(d.myBook=4) AND ") + equalTo(kCasa) + kOrder,
          { { 4, "casa" } } },
        { "accented query letters widen both ways",
          kHead + equalTo(QStringLiteral("m(a|á|à|â|ä|ã|å)s")) + kOrder, { { 2, "mas" }, { 2, "más" } } },
        { "capitals with accents were lowered at import",
          kHead + beginWith(QStringLiteral("(a|á|à|â|ä|ã|å)rbol")) + kOrder,
          { { 2, "árbol" }, { 2, "ÁRBOL GRANDE" } } },
        { "nothing found", kHead + containing(QStringLiteral("xyzzy")) + kOrder, {} },
    };
    // The case name goes into the failure message, so a mismatch names the kind it came from.
    for (const Case& c : cases)
        EXPECT_EQ(rows(c.sql), c.expected) << c.name;
}

TEST_F(LookupQueryForms, EscapedLiteralsAreSearchedAsPlainText)
{
    struct Case
    {
        const char* word;
        QString sql;
        std::vector<Row> expected;
    };
    // Each word is given already escaped and folded, as the look-up writes it. C++ doubles every
    // backslash, so the SQL receives l\' and a two-character \\. The test expects the backslash
    // before a quote to keep the quote inside the pattern.
    const Case cases[] = {
        { "l'eau",
          kHead + beginWith(QStringLiteral("l\\'(e|é|è|ê|ë)(a|á|à|â|ä|ã|å)(u|ú|ù|û|ü)")) + kOrder,
          { { 2, "l'eau" } } },
        { "a\\b", kHead + equalTo(QStringLiteral("(a|á|à|â|ä|ã|å)\\\\b")) + kOrder, { { 2, "a\\b" } } },
        { "c:\\ (backslash last)", kHead + beginWith(QStringLiteral("(c|ç):\\\\")) + kOrder, { { 2, "c:\\" } } },
        { "'; DROP TABLE books; --",
          kHead + containing(QStringLiteral("\\'; dr(o|ó|ò|ô|ö|õ)p t(a|á|à|â|ä|ã|å)bl(e|é|è|ê|ë) b(o|ó|ò|ô|ö|õ)"
                                            "(o|ó|ò|ô|ö|õ)ks; --")) + kOrder,
          {} },
        { "x') OR 1=1 --", kHead + containing(QStringLiteral("x\\'\\) (o|ó|ò|ô|ö|õ)r 1=1 --")) + kOrder, {} },
    };
    for (const Case& c : cases)
        EXPECT_EQ(rows(c.sql), c.expected) << c.word;

    // After the cases holding quotes, semicolons and "DROP TABLE", books must still hold all seven
    // rows.
    auto books = db.SqlSelect(QStringLiteral("SELECT bookName FROM books"));
    EXPECT_EQ(books->RecordCount(), 7);
}

TEST_F(LookupQueryForms, DictionaryListQueries)
{
    // DESC on fileName puts "Phrase Book" ahead of "Main Dictionary", so the two rows come back as
    // RecID 1, then 2.
    auto builtIn = db.SqlSelect(QStringLiteral("SELECT RecID, fileName FROM books WHERE fileName='Phrase Book' OR "
                                               "fileName='Main Dictionary' ORDER BY fileName DESC"), 1, 2, 1);
    ASSERT_EQ(builtIn->RecordCount(), 2);
    ASSERT_TRUE(builtIn->FirstRecord());
    EXPECT_EQ(builtIn->ULongField(1).Value(), 1u);
    EXPECT_EQ(builtIn->VarCharField(2).GetString(), QStringLiteral("Phrase Book"));
    ASSERT_TRUE(builtIn->NextRecord());
    EXPECT_EQ(builtIn->ULongField(1).Value(), 2u);
    EXPECT_FALSE(builtIn->NextRecord());

    // The five other books, sorted by name, each paired with the RecID it got from its first
    // appearance in the fixture.
    auto others = db.SqlSelect(QStringLiteral("SELECT bookName, RecID FROM books WHERE fileName<>'Phrase Book' AND "
                                              "fileName<>'Main Dictionary' ORDER BY bookName"), 1, 2, 1);
    std::vector<std::pair<QString, quint32>> list;
    for (bool on = others->FirstRecord(); on; on = others->NextRecord())
        list.emplace_back(others->VarCharField(1).GetString(), others->ULongField(2).Value());
    const std::vector<std::pair<QString, quint32>> expected = {
        { "Business", 3 }, { "Law", 6 }, { "Medicine", 5 }, { "Slang", 4 }, { "Travel", 7 },
    };
    EXPECT_EQ(list, expected);
}

// kHead ends in "AND " and kOrder follows straight on, giving "... AND  ORDER BY ...", which the
// engine rejects with VException.
TEST_F(LookupQueryForms, SeparatorKindLeavesAMalformedQuery)
{
    // The unchoosable separator row of the search kinds adds no condition.
    EXPECT_THROW(db.SqlSelect(kHead + kOrder, 1, 2, 1), VException);
}

} // namespace
