// The dialect translator: literals leave the SQL text as bound parameters,
// names are quoted, RecID is the row id, and bad text raises VException.
#include "platform/database/SqlDialect.h"
#include "platform/database/VException.h"

#include <gtest/gtest.h>

namespace {

TEST(SqlDialect, LiteralsBecomeParametersWithTheirRawText)
{
    const TranslatedSql t = translateSql(QString::fromUtf8(
        "SELECT d.original, b.RecID FROM [Dictionary] d, [books] b WHERE d.myBook=b.RecID AND (d.myBook=3 OR "
        "d.myBook=7) AND (d.searchIn REGEX '^l\\'(e|é)\\\\' OR b.fileName<>'Phrase Book') ORDER BY d.myBook DESC, "
        "d.original"));
    EXPECT_EQ(t.sql.toStdString(),
              "SELECT \"d\".\"original\", \"b\".rowid FROM \"Dictionary\" AS \"d\", \"books\" AS \"b\" WHERE "
              "\"d\".\"myBook\" = \"b\".rowid AND (\"d\".\"myBook\" = ?1 OR \"d\".\"myBook\" = ?2) AND "
              "(\"d\".\"searchIn\" REGEXP ?3 OR \"b\".\"fileName\" <> ?4) ORDER BY \"d\".\"myBook\" COLLATE "
              "dictorder DESC, \"d\".\"original\" COLLATE dictorder, \"d\".rowid");
    ASSERT_EQ(t.parameters.size(), 4u);
    EXPECT_TRUE(t.parameters[0].isInteger);
    EXPECT_EQ(t.parameters[0].integer, 3);
    EXPECT_EQ(t.parameters[1].integer, 7);
    // Backslashes stay in the value: the pattern itself reads them.
    EXPECT_EQ(QString::fromUtf8(t.parameters[2].text), QString::fromUtf8("^l\\'(e|é)\\\\"));
    EXPECT_EQ(t.parameters[3].text, QByteArray("Phrase Book"));
}

TEST(SqlDialect, KeywordsAnyCaseAndPlainTableNames)
{
    const TranslatedSql t = translateSql(QStringLiteral(
        "select RecID, fileName from books where fileName='Main Dictionary' order by fileName desc"));
    EXPECT_EQ(t.sql.toStdString(),
              "SELECT rowid, \"fileName\" FROM \"books\" WHERE \"fileName\" = ?1 ORDER BY \"fileName\" COLLATE "
              "dictorder DESC, \"books\".rowid");
}

TEST(SqlDialect, InjectionTextStaysInsideItsLiteral)
{
    const TranslatedSql t =
        translateSql(QStringLiteral("SELECT a FROM t WHERE a REGEX '\\'; DROP TABLE books; --'"));
    EXPECT_EQ(t.sql.toStdString(), "SELECT \"a\" FROM \"t\" WHERE \"a\" REGEXP ?1");
    EXPECT_EQ(t.parameters[0].text, QByteArray("\\'; DROP TABLE books; --"));
}

// A bracketed name may hold any printable text: it stays one quoted
// identifier. A control character (a NUL would end SQLite's reading of the
// statement there) makes it malformed. Found by fuzzing.
TEST(SqlDialect, BracketedNamesStayOneIdentifier)
{
    const TranslatedSql t = translateSql(QStringLiteral("SELECT a FROM [t; DROP \"x\" --]"));
    EXPECT_EQ(t.sql.toStdString(), "SELECT \"a\" FROM \"t; DROP \"\"x\"\" --\"");
    for (const QChar c : {QChar(0), QChar(u'\t'), QChar(u'\n'), QChar(0x1F), QChar(0x7F)})
        EXPECT_THROW(translateSql(QStringLiteral("SELECT a FROM [t") + c + QStringLiteral("u]")), VException)
            << int(c.unicode());
}

TEST(SqlDialect, MalformedTextRaisesVException)
{
    const char* const cases[] = {
        "",
        "SELECT",
        "SELECT a FROM",
        "SELECT a FROM t WHERE",
        "SELECT a FROM t WHERE a = 'x",           // literal never closed
        "SELECT a FROM t WHERE a = 'x\\'",        // its only quote is escaped
        "SELECT a FROM t WHERE a = 'x' AND ORDER BY a",
        "SELECT a FROM t WHERE (a = 'x'",
        "SELECT a FROM t WHERE a = 'x')",
        "SELECT a FROM t; DROP TABLE t",
        "SELECT a FROM t WHERE a LIKE 'x'",
        "SELECT a FROM t WHERE a = 'l'eau'",      // unescaped apostrophe
        "SELECT a FROM [t",
        "SELECT a FROM t ORDER BY",
        "SELECT a FROM t ORDER a",
        "SELECT * FROM t",
        "SELECT a FROM t WHERE a = 99999999999999999999",
        "DELETE FROM t",
    };
    for (const char* sql : cases)
        EXPECT_THROW(translateSql(QString::fromUtf8(sql)), VException) << sql;
}

TEST(SqlDialect, DeepNestingRaisesVExceptionNotAStackOverflow)
{
    const QString deep = QStringLiteral("SELECT a FROM t WHERE ") + QString(50000, u'(');
    EXPECT_THROW(translateSql(deep), VException);

    // What the program itself nests stays well inside the bound.
    const QString usual = QStringLiteral("SELECT a FROM t WHERE ((a = 'x' OR (b = 'y' AND c REGEX 'z')))");
    EXPECT_NO_THROW(translateSql(usual));
}

} // namespace
