// The start-up refresh of the dictionary chooser: queued on the GUI thread,
// one call of updateChooseDictFilePOP, a failure reported and survived.
#include "lookup/CheckPlugins.h"
#include "lookup/EIdb.h"
#include "platform/database/VException.h"
#include "tests/lookup/FakeLookupHost.h"
#include "tests/support/FixtureDatabase.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(CheckPlugins, RefreshesTheChooserOnceAfterStartUp)
{
    QTemporaryDir dir;
    EIdb db;
    db.Open(buildFixtureDatabase(dir, "a\tb\t\tPhrase Book\nc\td\t\tMain Dictionary\ne\tf\t\tSlang\n"));
    FakeWindow w;
    QStringList names;
    QList<qint32> ids;
    w.chooser = [&] { db.booksT->getList(names, ids); };

    CheckPlugins refresh(&w);
    QSignalSpy done(&refresh, &CheckPlugins::finished);
    refresh.Run();
    EXPECT_TRUE(w.log.isEmpty());   // not before the event loop runs
    ASSERT_TRUE(done.wait(5000));
    EXPECT_EQ(w.log, QStringList{"updateChooseDictFilePOP"});
    EXPECT_EQ(names, (QStringList{"Phrase Book", "Main Dictionary", "-", "Slang"}));
    EXPECT_EQ(ids, (QList<qint32>{1, 2, -1, 3}));
}

TEST(CheckPlugins, DatabaseFailureDoesNotEscape)
{
    FakeWindow w;
    w.chooser = [] { throw VException(1, "no such table: books"); };
    CheckPlugins refresh(&w);
    QSignalSpy done(&refresh, &CheckPlugins::finished);
    refresh.Run();
    ASSERT_TRUE(done.wait(5000));
    EXPECT_EQ(w.log, QStringList{"updateChooseDictFilePOP"});
}
