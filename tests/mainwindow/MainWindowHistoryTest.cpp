// The result history in the window: several look-ups, Back and Forward with
// their toolbar buttons, a look-up after Back, each entry with its own records.
#include "tests/mainwindow/MainWindowFixture.h"

#include "tests/support/MainWindowProbe.h"
#include "ui/SelectAllEditField.h"

#include <QAction>
#include <QToolBar>

namespace {

// The default snapshot of one "house" entry is written to the resources folder before the window
// opens, so history starts with "house" at position 1, and every test counts from there.
class MainWindowHistoryTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        ASSERT_TRUE(StartupSnapshotFile::write(defaultSnapshot(), snapshot("house", 1)));
        openWindow();
    }

    // The toolbar action is found by object name; a missing action reads as disabled, so the check
    // cannot crash on a wrong name.
    bool enabled(const char* name) const
    {
        auto* item = probe(window).ToolbarDict()->findChild<QAction*>(QString::fromLatin1(name));
        return item && item->isEnabled();
    }

    // The window shows the whole of one look-up: text, label, counts, records and word.
    void expectShown(const QString& word, int entries)
    {
        // Expected values come from snapshot(), which is what lookUp wrote, and FoundReally is 0
        // because lookUp's default found is 0; the last record is the searched word itself.
        SCOPED_TRACE(word.toStdString());
        EXPECT_EQ(window->MainFLD_Text(), QString::fromUtf8(snapshot(word, entries).text));
        EXPECT_EQ(window->AbbreviationsTEXTAt(0)->text(), "Found: " + QString::number(entries));
        EXPECT_EQ(probe(window).FoundDisplayed(), entries);
        EXPECT_EQ(probe(window).FoundReally(), 0);
        ASSERT_TRUE(probe(window).cParallela());
        EXPECT_EQ(probe(window).cParallela()->Item(1), word + "1");
        EXPECT_EQ(probe(window).cParallela()->Item(probe(window).cParallela()->Count()), word);
        EXPECT_EQ(window->FindWordFLD()->Text(), word);
    }
};

TEST_F(MainWindowHistoryTest, BackAndForwardWalkTheLookupsWithTheirButtons)
{
    // RecentSx steps back and RecentDx forward, as the calls below show; with only the start
    // entry, neither is enabled.
    EXPECT_FALSE(enabled("RecentSx"));
    EXPECT_FALSE(enabled("RecentDx"));
    lookUp("apple", 2);
    EXPECT_TRUE(enabled("RecentSx"));
    EXPECT_FALSE(enabled("RecentDx"));
    lookUp("pear", 3);

    probe(window).historyBack();
    expectShown("apple", 2);
    EXPECT_TRUE(enabled("RecentSx"));
    EXPECT_TRUE(enabled("RecentDx"));
    probe(window).historyBack();
    EXPECT_EQ(window->FindWordFLD()->Text(), "house");
    EXPECT_FALSE(enabled("RecentSx"));
    EXPECT_TRUE(enabled("RecentDx"));
    probe(window).historyBack();  // at the first entry: nothing happens
    EXPECT_EQ(probe(window).historyPosition(), 1);

    probe(window).historyForward();
    probe(window).historyForward();
    expectShown("pear", 3);
    EXPECT_TRUE(enabled("RecentSx"));
    EXPECT_FALSE(enabled("RecentDx"));
}

// More found than shown: both counts and their label walk with the entry.
TEST_F(MainWindowHistoryTest, EachEntryKeepsItsOwnFoundCounts)
{
    // With 450 found but 2 displayed, the label switches to the "Found 450, displayed 2" form.
    lookUp("apple", 2, 450);
    lookUp("pear", 3);

    probe(window).historyBack();
    EXPECT_EQ(window->AbbreviationsTEXTAt(0)->text(), "Found 450, displayed 2");
    EXPECT_EQ(probe(window).FoundDisplayed(), 2);
    EXPECT_EQ(probe(window).FoundReally(), 450);
    probe(window).historyForward();
    EXPECT_EQ(window->AbbreviationsTEXTAt(0)->text(), "Found: 3");
    EXPECT_EQ(probe(window).FoundDisplayed(), 3);
    EXPECT_EQ(probe(window).FoundReally(), 0);
}

TEST_F(MainWindowHistoryTest, ToolbarButtonsWalkTheHistory)
{
    lookUp("apple", 2);
    // Triggering the actions takes the same path a toolbar click would, not the probe's history
    // calls.
    probe(window).ToolbarDict()->findChild<QAction*>("RecentSx")->trigger();
    EXPECT_EQ(probe(window).historyPosition(), 1);
    probe(window).ToolbarDict()->findChild<QAction*>("RecentDx")->trigger();
    expectShown("apple", 2);
}

TEST_F(MainWindowHistoryTest, LookupAfterBackKeepsTextsAndRecordsTogether)
{
    lookUp("apple", 2);
    lookUp("pear", 3);
    lookUp("plum", 4);
    probe(window).historyBack();
    probe(window).historyBack();
    // Going back to position 1 and then looking up drops "pear" and "plum": history becomes house,
    // apple, fig, so Count is 3 and position is 3, with Forward disabled.
    lookUp("fig", 5);
    EXPECT_EQ(probe(window).history().Count(), 3);
    EXPECT_EQ(probe(window).historyPosition(), 3);
    EXPECT_FALSE(enabled("RecentDx"));

    probe(window).historyBack();
    expectShown("apple", 2);
    probe(window).historyForward();
    expectShown("fig", 5);
}

TEST_F(MainWindowHistoryTest, FailedLookupShowsTheCurrentEntryAgainAndKeepsTheWord)
{
    lookUp("apple", 2);
    lookUp("pear", 3);
    probe(window).historyBack();
    // What the look-up does when nothing is found.
    window->FindWordFLD()->setText("zzz");
    // This mimics a look-up that found nothing: the result is cleared and the current entry is
    // shown again with false. The typed "zzz" then stays in the field, fully selected (length 3),
    // and the position stays at 2.
    probe(window).MainFLD_clear();
    probe(window).showHistoryEntry(probe(window).historyPosition(), false);
    EXPECT_EQ(window->MainFLD_Text(), QString::fromUtf8(snapshot("apple", 2).text));
    EXPECT_EQ(probe(window).cParallela()->Item(1), "apple1");
    EXPECT_EQ(window->FindWordFLD()->Text(), "zzz");
    EXPECT_EQ(window->FindWordFLD()->SelLength(), 3);
    EXPECT_EQ(probe(window).historyPosition(), 2);
}

TEST_F(MainWindowHistoryTest, TwelveLookupsWalkBackToTheStart)
{
    // 11 look-ups plus the start entry make 12 entries; walking back until Back is disabled and
    // then forward checks that every entry kept its own text, counts and records.
    for (int i = 1; i <= 11; ++i)
        lookUp("w" + QString::number(i), i);
    while (enabled("RecentSx"))
        probe(window).historyBack();
    EXPECT_EQ(probe(window).historyPosition(), 1);
    for (int i = 1; i <= 11; ++i) {
        probe(window).historyForward();
        expectShown("w" + QString::number(i), i);
    }
}

} // namespace
