// The dictionary schema: what DicTable.add and BooksTable.add store, with
// searchIn in Unicode lower case.
#include "lookup/EIdb.h"
#include "platform/database/VException.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// DicTable::searchInFor joins the headword, translation and searchAlt with one blank between each
// and lower-cases the result in Unicode, so "Á", "Ñ" and "Ç" become "á", "ñ" and "ç" while "ß"
// stays as it is; an empty searchAlt still leaves the blank before it, as in "árbol tree ".
TEST(DicTable, SearchInIsTheLowerCasedJoin)
{
    struct Case
    {
        const char* original;
        const char* translated;
        const char* searchAlt;
        const char* searchIn;
    };
    const Case cases[] = {
        { "Apple", "Manzana", "pomme", "apple manzana pomme" },
        { "ÁRBOL", "Tree", "", "árbol tree " },
        { "ÑANDÚ", "RHEA", "ÇA ÉTÉ", "ñandú rhea ça été" },
        { "STRASSE", "Straße", "", "strasse straße " },
    };
    for (const Case& c : cases)
        EXPECT_EQ(DicTable::searchInFor(QString::fromUtf8(c.original), QString::fromUtf8(c.translated),
                                        QString::fromUtf8(c.searchAlt)),
                  QString::fromUtf8(c.searchIn))
            << c.original;
}

class EIdbTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // Only the file name is built here: Create refuses a path that already exists, as the last
        // test shows.
        path = dir.filePath(QStringLiteral("database_01.vdb"));
    }

    QTemporaryDir dir;
    QString path;
};

TEST_F(EIdbTest, AddStoresEntriesAndBooksAsTheProgramReadsThem)
{
    const QDateTime modified(QDate(2022, 4, 21), QTime(16, 5, 4));
    {
        EIdb db;
        db.Create(path);
        const qint32 book = db.booksT->add(QStringLiteral("Main Dictionary"), modified);
        // The first book gets RecID 1, and the entries below store that id in myBook.
        EXPECT_EQ(book, 1);
        db.dic->add(QStringLiteral("Apple"), QStringLiteral("Manzana"), QStringLiteral("pomme"), book);
        db.dic->add(QStringLiteral("ÁRBOL"), QStringLiteral("tree"), QString(), book);
        // At these lengths searchIn is 100 + 1 + 400 + 1 + 255 = 757 characters.
        db.dic->add(QString(100, u'h'), QString(400, u't'), QString(255, u'k'), book);
        // Each part is one character longer than the row above; the test expects it to be cut to
        // the field, so searchIn still comes to 757.
        db.dic->add(QString(101, u'h'), QString(401, u't'), QString(256, u'k'), book);
    }
    EIdb db;
    db.Open(path);
    auto books = db.SqlSelect(QStringLiteral("SELECT bookName, fileName, modifyDate, RecID FROM books"));
    ASSERT_TRUE(books->FirstRecord());
    EXPECT_EQ(books->VarCharField(1).GetString(), QStringLiteral("Main Dictionary"));
    // add stores the book name as fileName as well.
    EXPECT_EQ(books->VarCharField(2).GetString(), QStringLiteral("Main Dictionary"));
    // modifyDate is stored as text in year-month-day hour:minute:second form, with seconds kept.
    EXPECT_EQ(books->VarCharField(3).GetString(), QStringLiteral("2022-04-21 16:05:04"));
    EXPECT_EQ(books->ULongField(4).Value(), 1u);

    auto entries = db.SqlSelect(QStringLiteral("SELECT original, searchAlt, searchIn, myBook FROM Dictionary "
                                               "ORDER BY RecID"));
    ASSERT_EQ(entries->RecordCount(), 4);
    ASSERT_TRUE(entries->FirstRecord());
    EXPECT_EQ(entries->VarCharField(3).GetString(), QStringLiteral("apple manzana pomme"));
    EXPECT_EQ(entries->ULongField(4).Value(), 1u);
    ASSERT_TRUE(entries->NextRecord());
    // An empty third argument leaves searchAlt blank, not missing: the entry
    // still has both separating blanks and is found.
    EXPECT_EQ(entries->VarCharField(2).GetString(), QString());
    EXPECT_EQ(entries->VarCharField(3).GetString(), QString::fromUtf8("árbol tree "));
    ASSERT_TRUE(entries->NextRecord());
    EXPECT_EQ(entries->VarCharField(3).GetString().size(), 757); // full lengths fit whole
    ASSERT_TRUE(entries->NextRecord());
    EXPECT_EQ(entries->VarCharField(1).GetString().size(), 100); // longer texts are cut to the field
    EXPECT_EQ(entries->VarCharField(3).GetString().size(), 757);

    // Only the "ÁRBOL" row has an empty searchAlt, so a count of 1 shows it was stored as '' and
    // not as NULL, which the = comparison would not match.
    auto blank = db.SqlSelect(QStringLiteral("SELECT original FROM Dictionary WHERE searchAlt=''"));
    EXPECT_EQ(blank->RecordCount(), 1);
}

TEST_F(EIdbTest, CreateRefusesAnExistingFile)
{
    {
        EIdb db;
        db.Create(path);
    }
    EIdb again;
    // Create throws VException when the file is already there, instead of opening or overwriting
    // it.
    EXPECT_THROW(again.Create(path), VException);
}

} // namespace
