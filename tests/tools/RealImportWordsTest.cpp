// The dictionary the set-up imports, read for the words that once had no
// row of their own: cognates both ways, pronouns and demonstratives in each
// form; and no row anywhere shows a lexicon tag. Skipped when no imported
// dictionary is there.
#include "tests/support/DictdFixture.h"
#include "tools/importer/ApertiumEntry.h"
#include "tools/importer/Books.h"
#include "tools/importer/RowText.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

QString importedDatabase()
{
    return QDir(QStringLiteral(DICT_BUILD_RESOURCES_DIR)).filePath(QStringLiteral("database_01.vdb"));
}

// The translations of the rows whose headword is `word` (any case) in the
// books of words of its language.
QStringList ownRows(const QString& word, bool english)
{
    static const QStringList rows = readRows(
        importedDatabase(), QStringLiteral("SELECT b.bookName, d.original, d.translated FROM Dictionary d, books b "
                                       "WHERE d.myBook=b.RecID"));
    QStringList translations;
    for (const QString& row : rows) {
        const QStringList fields = row.split(u'|');
        const Book* book = bookNamed(fields[0]);
        if (!book) {
            ADD_FAILURE() << "no such book: " << fields[0].toStdString();
            continue;
        }
        if (book->language == (english ? Language::English : Language::Spanish)
            && fields[1].compare(word, Qt::CaseInsensitive) == 0)
            translations << fields.mid(2).join(u'|');
    }
    return translations;
}

bool hasWords(const QString& text, const QString& words)
{
    return text.contains(QRegularExpression(QStringLiteral("(^|[^\\p{L}])%1($|[^\\p{L}])").arg(words)));
}

TEST(RealImportWords, CognatesAndPronounsHaveRowsOfTheirOwn)
{
    if (!QFileInfo::exists(importedDatabase()))
        GTEST_SKIP() << "no imported dictionary at " << importedDatabase().toStdString();
    struct Case
    {
        const char* word;
        bool english;
        const char* shows; // one of its rows holds this translation
    };
    const Case cases[] = {
        { "piano", true, "piano" },         { "piano", false, "piano" },
        { "pizza", true, "pizza" },         { "pizza", false, "pizza" },
        { "internet", true, "internet" },   { "internet", false, "internet" },
        { "natural", true, "natural" },     { "natural", false, "natural" },
        { "social", true, "social" },       { "social", false, "social" },
        { "cruel", true, "cruel" },         { "cruel", false, "cruel" },
        { "these", true, "estos" },         { "these", true, "estas" },
        { "those", true, "esos" },          { "those", true, "aquellas" },
        { "they", true, "ellos" },          { "they", true, "ellas" },
        { "herself", true, "ella misma" },  { "themselves", true, "ellas mismas" },
        { "myself", true, "yo mismo" },     { "estos", false, "these" },
        { "estas", false, "these" },        { "esos", false, "those" },
        { "ellos", false, "they" },         { "ellas", false, "they" },
        { "misma", false, "same" },
    };
    for (const Case& c : cases) {
        const QStringList rows = ownRows(QString::fromUtf8(c.word), c.english);
        const QString shows = QString::fromUtf8(c.shows);
        EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [&](const QString& r) { return hasWords(r, shows); }))
            << c.word << " should show " << c.shows << ": " << rows.join(" | ").toStdString();
    }
}

TEST(RealImportWords, NoRowShowsALexiconTag)
{
    if (!QFileInfo::exists(importedDatabase()))
        GTEST_SKIP() << "no imported dictionary at " << importedDatabase().toStdString();
    QStringList tagged;
    for (const QString& row : readRows(importedDatabase(), QStringLiteral("SELECT original, translated FROM Dictionary"))) {
        const qsizetype bar = row.indexOf(u'|');
        const QString headword = row.left(bar);
        const QStringList alternatives = splitAlternatives(row.mid(bar + 1));
        if (isLexiconTag(headword)
            || std::any_of(alternatives.begin(), alternatives.end(), [](const QString& a) { return isLexiconTag(a); }))
            tagged << row;
    }
    EXPECT_TRUE(tagged.isEmpty()) << tagged.join(" / ").toStdString();
}

} // namespace
