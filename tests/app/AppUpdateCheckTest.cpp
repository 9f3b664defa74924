// The application's update checks end to end: Check for Updates from the menu
// and the first run's first tick, against a versions server on 127.0.0.1.
#include "tests/app/AppRun.h"

#include "app/Menu.h"
#include "platform/menus/MenuDispatch.h"
#include "platform/menus/MenuItem.h"
#include "platform/net/ServerConfig.h"
#include "preferences/BgVersionCheck.h"
#include "preferences/Cron.h"
#include "preferences/UpdateCheckContext.h"
#include "prefs/PrefsFileChoices.h"
#include "prefs/TolvekPrefs.h"
#include "tests/support/VersionsServer.h"
#include "ui/ProjectResources.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTest>

namespace {

class AppUpdateCheck : public AppRun
{
protected:
    void SetUp() override
    {
        AppRun::SetUp();
        server.script = {VersionsServer::Chunk{0, VersionsServer::reply(VersionsServer::versionsFile("902"))}};
        ServerConfig config;
        config.host = QStringLiteral("127.0.0.1");
        config.port = server.port();
        config.tls = false;
        config.timeoutMs = 2000;
        ServerConfig::setCurrent(config);
    }

    void TearDown() override
    {
        ServerConfig::resetCurrent();
        AppRun::TearDown();
    }

    double lastUpdateCheck() const
    {
        return PrefsFileChoices::dateToTotalSeconds(*app->prefs->getDateValue(QStringLiteral("LastUpdateCheck")));
    }

    VersionsServer server;
};

TEST_F(AppUpdateCheck, CheckForUpdatesRunsFromTheMenuAndIsOffWhileItRuns)
{
    start();
    Menu* bar = Menu::Instance();
    const double before = PrefsFileChoices::dateToTotalSeconds(QDateTime::currentDateTime());

    MenuDispatch::Run(bar->Lookup("MenuFileCheckUpdates"));
    EXPECT_TRUE(app->updateCheckInProgress());
    MenuDispatch::RunEnablingPass(bar, nullptr);
    EXPECT_FALSE(bar->Lookup("MenuFileCheckUpdates")->Enabled());

    ASSERT_TRUE(QTest::qWaitFor([this] { return !app->updateCheckInProgress(); }, 5000));
    ASSERT_EQ(server.requests.size(), 1);
    EXPECT_TRUE(server.requests[0].contains("User-Agent: English-Spanish Dictionary/902 (english)\r\n"));
    ASSERT_EQ(desktop.alerts.size(), 1);
    EXPECT_EQ(desktop.alerts[0].message, "Your software is up to date.");
    EXPECT_EQ(desktop.alerts[0].explanation,
              "There is no update available. You have the latest version of English-Spanish Dictionary.");
    EXPECT_EQ(desktop.beeps, 1);
    EXPECT_GE(lastUpdateCheck(), before - 1);
    MenuDispatch::RunEnablingPass(bar, nullptr);
    EXPECT_TRUE(bar->Lookup("MenuFileCheckUpdates")->Enabled());
}

TEST_F(AppUpdateCheck, AFirstRunsFirstTickChecksQuietly)
{
    start();
    ASSERT_EQ(lastUpdateCheck(), 0.0);
    ASSERT_EQ(app->CheckTimer->Mode(), Timer::ModeMultiple);

    app->CheckTimer->Tick();
    ASSERT_TRUE(QTest::qWaitFor([this] { return server.requests.size() == 1; }, 5000));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !app->updateCheckInProgress(); }, 5000));

    EXPECT_GT(lastUpdateCheck(), 0.0);
    EXPECT_TRUE(desktop.alerts.isEmpty());
    EXPECT_TRUE(desktop.dialogs.isEmpty());
    EXPECT_EQ(desktop.beeps, 0);

    app->CheckTimer->Tick(); // checked a moment ago
    QTest::qWait(100);
    EXPECT_EQ(server.requests.size(), 1);
}

// A quit while the daily check waits for the server: the check ends with the
// run, not later with the application object (whose end is too late for it).
TEST_F(AppUpdateCheck, AQuitWhileTheDailyCheckWaitsEndsTheCheckWithTheRun)
{
    server.script = {VersionsServer::Chunk{20000, VersionsServer::reply(VersionsServer::versionsFile("902"))}};
    start();
    app->CheckTimer->Tick();
    ASSERT_TRUE(QTest::qWaitFor([this] { return server.requests.size() == 1; }, 5000));
    ASSERT_EQ(QCoreApplication::instance()->findChildren<BgVersionCheck*>().size()
                  + app->CheckTimer->findChildren<BgVersionCheck*>().size(),
              1);
    quit();
    EXPECT_TRUE(QCoreApplication::instance()->findChildren<BgVersionCheck*>().isEmpty());
}

// The results window asks for its product picture as "Icona_Italiano"; the
// application hands it the edition's own picture under that name.
TEST_F(AppUpdateCheck, TheResultsWindowsPictureIsTheEditions)
{
    start();
    QPixmap* picture = UpdateCheckContext::current().Picture(QStringLiteral("Icona_Italiano"));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture, ProjectResources::EditionPicture(QStringLiteral(DICT_EDITION)));
    EXPECT_EQ(picture, ProjectResources::Icona_Spagnolo());
}

} // namespace
