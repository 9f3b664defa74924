// The list of dictionaries: built-in ones first under their captions, then a
// separator and the others by name.
#include "lookup/EIdb.h"
#include "platform/database/VException.h"
#include "tests/support/FixtureDatabase.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// One entry per book, in the order given, so the books get RecIDs 1, 2, ...
QString booksFixture(const QStringList& books)
{
    // Each line has four tab-separated fields — word, translation, an empty field, and the book —
    // so the book is always the fourth field.
    QString tsv;
    for (const QString& b : books)
        tsv += "word\ttranslation\t\t" + b + "\n";
    return tsv;
}

}

TEST(BooksTable, GetList)
{
    // Expected output: the built-in books in the order of the caption list passed to getList, then
    // "-" with id -1, then the rest sorted by name with their RecIDs. In the second case, Slang
    // gets id 3 and Business id 4, so the ids run 4, 3. With no built-in book the list gets
    // nothing, and with no other book there is no separator.
    const struct {
        const char* name;
        QStringList books;
        QStringList names;
        QList<qint32> ids;
    } cases[] = {
        {"built-in and further dictionaries", {"Phrase Book", "Main Dictionary", "Business", "Slang"},
         {"Phrase Book", "Main Dictionary", "-", "Business", "Slang"}, {1, 2, -1, 3, 4}},
        {"further ones by name", {"Phrase Book", "Main Dictionary", "Slang", "Business"},
         {"Phrase Book", "Main Dictionary", "-", "Business", "Slang"}, {1, 2, -1, 4, 3}},
        {"captions follow the file names", {"Main Dictionary", "Phrase Book"},
         {"Phrase Book", "Main Dictionary"}, {2, 1}},
        {"only the built-in ones: no separator", {"Phrase Book", "Main Dictionary"},
         {"Phrase Book", "Main Dictionary"}, {1, 2}},
        {"no built-in one: nothing at all", {"Business", "Slang"}, {}, {}},
        {"one built-in one: its own row", {"Slang", "Main Dictionary"},
         {"Main Dictionary", "-", "Slang"}, {2, -1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = buildFixtureDatabase(dir, booksFixture(c.books));
        ASSERT_FALSE(path.isEmpty());
        EIdb db;
        db.Open(path);
        // names and ids begin with one entry each, which shows that getList appends rather than
        // replacing.
        QStringList names{"kept"};
        QList<qint32> ids{99};
        db.booksT->getList(names, ids, {"Phrase Book", "Main Dictionary"});
        EXPECT_EQ(names, QStringList{"kept"} + c.names);
        EXPECT_EQ(ids, QList<qint32>{99} + c.ids);
    }
}

TEST(BooksTable, GetListOnAClosedDatabaseRaises)
{
    EIdb db;
    QStringList names;
    QList<qint32> ids;
    // On a database that was never opened, getList throws VException and leaves the lists as they
    // were.
    EXPECT_THROW(db.booksT->getList(names, ids, {"Phrase Book", "Main Dictionary"}), VException);
    EXPECT_TRUE(names.isEmpty());
}
