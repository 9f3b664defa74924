// A run's last result, window place and settings come back at the next run:
// the real start-up, a real look-up, quitting, and starting again.
#include "tests/app/AppRun.h"

#include "lookup/SearchThread.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/StartupSnapshotFile.h"
#include "platform/window/DisclosureTriangle.h"
#include "tests/support/FindAndWait.h"
#include "tests/support/MainWindowProbe.h"
#include "ui/SelectAllEditField.h"

#include <QComboBox>
#include <QSignalSpy>
#include <QToolBar>

namespace {

using AppRestore = AppRun;

// Items are 1-based, from 1 to Count; the list is checked again on every pass, and when cParallela
// is null the result is empty.
QStringList records(MainWindow* w)
{
    QStringList items;
    for (int i = 1; probe(w).cParallela() && i <= probe(w).cParallela()->Count(); ++i)
        items << probe(w).cParallela()->Item(i);
    return items;
}

TEST_F(AppRestore, NextRunShowsTheLastResultAtTheSamePlace)
{
    start();
    MainWindow* w = MainWindow::Instance();
    w->kindOfSearchPOP()->setCurrentIndex(3);  // "contain": apple, apple tree, pineapple
    ASSERT_TRUE(FindAndWait(w, "apple"));
    const QString text = w->MainFLD_Text();
    const QStringList found = records(w);
    // Thirteen items: four for each of the three entries found, plus one.
    ASSERT_EQ(found.size(), 3 * 4 + 1);
    EXPECT_EQ(w->AbbreviationsTEXTAt(0)->text(), "Found: 3");

    // The panel is closed before quitting, so the next run has to bring back the closed state and
    // its height.
    probe(w).AbbreviationsTRIANGLE()->setValue(false);
    // A small move makes the restored place differ from wherever the window first opens.
    w->move(w->x() + 7, w->y() + 9);
    const int height = w->Content()->height();
    const int width = w->width();
    const int left = w->Left();
    // The top is measured at the content's origin, not at the frame, so the title bar's height
    // plays no part.
    const int top = w->Content()->mapToGlobal(QPoint(0, 0)).y();
    // quit takes the real quit path, which must leave the snapshot file that the next line reads.
    quit();
    EXPECT_TRUE(StartupSnapshotFile::read(dataFolder() + "/Application Startup Settings PPC").has_value());

    start();
    w = MainWindow::Instance();
    EXPECT_EQ(w->MainFLD_Text(), text);
    EXPECT_EQ(w->AbbreviationsTEXTAt(0)->text(), "Found: 3");
    EXPECT_EQ(probe(w).FoundDisplayed(), 3);
    EXPECT_EQ(records(w), found);
    EXPECT_EQ(w->FindWordFLD()->Text(), "apple");
    EXPECT_EQ(probe(w).history().Count(), 1);
    EXPECT_EQ(w->kindOfSearchPOP()->currentIndex(), 3);
    EXPECT_FALSE(probe(w).AbbreviationsTRIANGLE()->Value());
    EXPECT_FALSE(w->AbbreviationsTEXTAt(1)->isVisible());
    EXPECT_EQ(w->width(), width);
    EXPECT_EQ(w->Left(), left);
    EXPECT_EQ(w->Content()->mapToGlobal(QPoint(0, 0)).y(), top);
    // A closed panel comes back as high as it was closed.
    EXPECT_EQ(w->Content()->height(), height);
}

TEST_F(AppRestore, RunWithoutASuccessfulLookupKeepsThePreviousSnapshot)
{
    start();
    MainWindow* w = MainWindow::Instance();
    ASSERT_TRUE(FindAndWait(w, "pineapple"));
    quit();

    start();
    w = MainWindow::Instance();
    // "zzzz" finds nothing, so this run must leave the snapshot from the "pineapple" run as it
    // was.
    ASSERT_TRUE(FindAndWait(w, "zzzz"));
    quit();

    start();
    EXPECT_EQ(MainWindow::Instance()->FindWordFLD()->Text(), "pineapple");
    EXPECT_EQ(MainWindow::Instance()->AbbreviationsTEXTAt(0)->text(), "Found: 1");
}

} // namespace
