// The start-up runs once and whole: a re-open arriving during it waits for
// its end (dropped when it ends in a quit: see the corrupt-file case in
// AppStartupTest), and an exception escaping it ends in an alert naming what
// failed and a quit that stores nothing.
#include "tests/app/AppRun.h"
#include "tests/support/FileBytes.h"

#include "lookup/EIdb.h"
#include "mainwindow/MainWindow.h"
#include "platform/core/RuntimeException.h"
#include "platform/window/Window.h"
#include "prefs/TolvekPrefs.h"

#include <QFile>

namespace {

using AppStartupOnce = AppRun;

const char* const kProgramName = "English-Spanish Dictionary";

TEST_F(AppStartupOnce, ReopenDuringTheStartUpWaitsForItsEnd)
{
    bool shownDuringSplash = true;
    duringSplash = [this, &shownDuringSplash] {
        app->reopenRequested();
        shownDuringSplash = MainWindow::Instance()->isVisible();
    };
    start();
    MainWindow* window = MainWindow::Instance();
    EXPECT_FALSE(shownDuringSplash) << "the window opened before it had what it needs";
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->Title(), kProgramName);
    ASSERT_TRUE(window->theDatabase);
    EXPECT_TRUE(window->theDatabase->IsOpen());
    EXPECT_EQ(splashes, 1);

    // The open event comes once a run.
    window->Hide();
    app->Event_Open();
    EXPECT_EQ(splashes, 1);
    EXPECT_FALSE(window->isVisible());
    // After the start-up a re-open shows the window at once.
    app->reopenRequested();
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(desktop.alerts.isEmpty());
    quit();
}

TEST_F(AppStartupOnce, AnExceptionInTheStartUpIsAnAlertNamingItAndAQuit)
{
    duringSplash = [] { throw IOException(QStringLiteral("cannot read the splash picture")); };
    desktop.whileAlertShown = [this] { app->reopenRequested(); };
    start();
    ASSERT_EQ(desktop.alerts.size(), 1);
    EXPECT_EQ(desktop.alerts[0].message, "The program could not start.");
    EXPECT_EQ(desktop.alerts[0].explanation, "cannot read the splash picture");
    EXPECT_EQ(desktop.alerts[0].kind, 0);
    EXPECT_EQ(desktop.alerts[0].buttonCaption, "Quit");
    EXPECT_EQ(desktop.alerts[0].title, QStringLiteral("Error \u2014 ") + kProgramName);
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(app->quitRequested());
    EXPECT_FALSE(MainWindow::Instance()->isVisible());
    quit();
    EXPECT_FALSE(QFile::exists(prefsFile()));
}

TEST_F(AppStartupOnce, ADatabaseTheWindowCannotOpenEndsTheStartUp)
{
    // Sound when the start-up looked at it, damaged before the window opens it.
    duringSplash = [this] { testsupport::writeAll(resourcesDir() + "/database_01.vdb", "no longer a database"); };
    start();
    ASSERT_EQ(desktop.alerts.size(), 1);
    EXPECT_EQ(desktop.alerts[0].message, "The program could not start.");
    EXPECT_TRUE(desktop.alerts[0].explanation.contains(resourcesDir() + "/database_01.vdb"))
        << desktop.alerts[0].explanation.toStdString();
    EXPECT_EQ(quits, 1);
    EXPECT_FALSE(app->CheckTimer);
    quit();
    // Nothing of the failed run's window or first-run values was stored.
    TolvekPrefs stored(FolderItem(prefsFile()), "685");
    EXPECT_TRUE(stored.isEmpty());
}

} // namespace
