// The start-up refresh of the dictionary chooser: queued on the GUI thread,
// one refresh, a failure reported and survived.
#include "lookup/CheckPlugins.h"
#include "lookup/EIdb.h"
#include "platform/database/VException.h"
#include "tests/support/FixtureDatabase.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(CheckPlugins, RefreshesTheChooserOnceAfterStartUp)
{
    QTemporaryDir dir;
    EIdb db;
    db.Open(buildFixtureDatabase(dir, "a\tb\t\tPhrase Book\nc\td\t\tMain Dictionary\ne\tf\t\tSlang\n"));
    QStringList names;
    QList<qint32> ids;
    int refreshes = 0;
    CheckPlugins refresh([&] {
        ++refreshes;
        db.booksT->getList(names, ids, {"Phrase Book", "Main Dictionary"});
    });
    QSignalSpy done(&refresh, &CheckPlugins::finished);
    refresh.Run();
    EXPECT_EQ(refreshes, 0);   // not before the event loop runs
    ASSERT_TRUE(done.wait(5000));
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(names, (QStringList{"Phrase Book", "Main Dictionary", "-", "Slang"}));
    EXPECT_EQ(ids, (QList<qint32>{1, 2, -1, 3}));
}

TEST(CheckPlugins, DatabaseFailureDoesNotEscape)
{
    int refreshes = 0;
    CheckPlugins refresh([&] {
        ++refreshes;
        throw VException(1, "no such table: books");
    });
    QSignalSpy done(&refresh, &CheckPlugins::finished);
    refresh.Run();
    ASSERT_TRUE(done.wait(5000));
    EXPECT_EQ(refreshes, 1);
}
