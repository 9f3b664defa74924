// The menu and background checks' reactions, the daily rule and the timer's
// tick, with a recording desktop and, for whole checks, a loopback server.
#include "preferences/BgVersionCheck.h"
#include "preferences/Cron.h"
#include "preferences/MenuVersionChecker.h"
#include "tests/preferences/UpdateContextFixture.h"
#include "tests/support/CaseName.h"
#include "tests/support/VersionsServer.h"

#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <ostream>

namespace {

// The texts of the not-connected dialog, which the menu shows for codes it treats as no
// connection.
const QString kNotConnected = QStringLiteral("You are not connected to the Internet.");
const QString kNotConnectedWhy =
    QStringLiteral("This operation cannot be accomplished because your computer isn\u2019t connected to the Internet.");

// One menu error row: the code passed to Error, whether the not-connected dialog is expected
// instead of an alert, and the alert's texts, which are left empty on dialog rows.
struct MenuErrorCase
{
    const char* name;
    int code;
    bool dialog; // the not-connected message dialog rather than the alert
    const char* message;
    const char* explanation;
};

void PrintTo(const MenuErrorCase& c, std::ostream* os)
{
    *os << c.name;
}

class MenuCheckErrors : public UpdateContextFixture, public ::testing::WithParamInterface<MenuErrorCase>
{
};

TEST_P(MenuCheckErrors, BeepStampAndSayWhatHappened)
{
    const MenuErrorCase& c = GetParam();
    // The QPointer turns null once the checker is deleted; the end of the test uses this to see
    // that the checker deleted itself after its report.
    QPointer<MenuVersionChecker> checker = new MenuVersionChecker;
    // The checker holds the check's token, so Error itself must end the check for any() to turn
    // false.
    checker->setUnderWay(CheckUnderWay::begin());

    // Error is called directly, with no network involved, so only the checker's reaction to the
    // code is under test.
    checker->Error(c.code);

    EXPECT_FALSE(CheckUnderWay::any());
    // now is the fixture's clock; Error must stamp LastUpdateCheck with it, whatever the code.
    EXPECT_EQ(lastUpdateCheck(), now);
    EXPECT_EQ(desktop.beeps, 1);
    if (c.dialog) {
        EXPECT_TRUE(desktop.alerts.isEmpty());
        ASSERT_EQ(desktop.dialogs.size(), 1);
        EXPECT_EQ(desktop.dialogs[0].kind, 3);
        EXPECT_EQ(desktop.dialogs[0].buttonCaption, "OK");
        EXPECT_EQ(desktop.dialogs[0].message, kNotConnected);
        EXPECT_EQ(desktop.dialogs[0].explanation, kNotConnectedWhy);
    } else {
        EXPECT_TRUE(desktop.dialogs.isEmpty());
        ASSERT_EQ(desktop.alerts.size(), 1);
        EXPECT_EQ(desktop.alerts[0].kind, 1);
        EXPECT_EQ(desktop.alerts[0].buttonCaption, "");
        EXPECT_EQ(desktop.alerts[0].message, QString::fromUtf8(c.message));
        EXPECT_EQ(desktop.alerts[0].explanation, QString::fromUtf8(c.explanation));
    }
    // Deferred deletes run only from the event loop or from sendPostedEvents; both are driven here
    // so that a deleteLater issued by the report takes effect before the null check.
    QTest::qWait(0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(checker.isNull()) << "a reported menu checker stays alive";
}

// The rows split the codes: 0 gives the up-to-date alert, 1 and the unknown codes 2 and 98 give an
// error alert with the status text, while -1, -2, 99, 101 and 1013 give the not-connected dialog.
INSTANTIATE_TEST_SUITE_P(
    Codes, MenuCheckErrors,
    ::testing::Values(
        MenuErrorCase{"UpToDate", 0, false, "Your software is up to date.",
                      "There is no update available. You have the latest version of English-Spanish Dictionary."},
        MenuErrorCase{"NotAVersionsFile", 1, false, "Un error occured.", "version file error."},
        MenuErrorCase{"Two", 2, false, "Un error occured.", "unknown error. (2)"},
        MenuErrorCase{"NinetyEight", 98, false, "Un error occured.", "unknown error. (98)"},
        MenuErrorCase{"TimeOut", -1, true, "", ""}, MenuErrorCase{"MinusTwo", -2, true, "", ""},
        MenuErrorCase{"NinetyNine", 99, true, "", ""}, MenuErrorCase{"Refused", 101, true, "", ""},
        MenuErrorCase{"OtherSocketError", 1013, true, "", ""}),
    testsupport::CaseName());

using UpdateChecks = UpdateContextFixture;

// setUpdate supplies the offer and UpdateAvailable is then called directly; the fixture's
// showResults records what reaches the results window.
TEST_F(UpdateChecks, MenuCheckShowsANewerVersionWithoutABeepAndClearsTheFlagAfterTheWindow)
{
    auto* checker = new MenuVersionChecker;
    checker->setUnderWay(CheckUnderWay::begin());
    checker->setUpdate({.updateURL = QStringLiteral("https://example.org/dl"),
                        .updateTitle = QStringLiteral("Version 903"),
                        .updateText = QStringLiteral("New")});

    checker->UpdateAvailable();

    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].url, "https://example.org/dl");
    EXPECT_EQ(shown[0].title, "Version 903");
    EXPECT_EQ(shown[0].text, "New");
    // flagWhileShown records CheckUnderWay::any() at the moment the window was shown, so the token
    // must still be held then and may be ended only afterwards.
    EXPECT_TRUE(shown[0].flagWhileShown) << "Check for Updates must stay off while the window is open";
    EXPECT_FALSE(CheckUnderWay::any());
    EXPECT_EQ(lastUpdateCheck(), now);
    EXPECT_EQ(desktop.beeps, 0);
}

// Each code moves the clock on by 10 seconds, so every stamp differs and the stamp read back
// proves that this very check wrote it.
TEST_F(UpdateChecks, BackgroundCheckIsSilentButForANewerVersion)
{
    for (int code : {-1, 0, 1, 101}) {
        now += 10;
        auto* checker = new BgVersionCheck;
        checker->setUnderWay(CheckUnderWay::begin());
        checker->Error(code);
        EXPECT_FALSE(CheckUnderWay::any()) << code;
        EXPECT_EQ(lastUpdateCheck(), now) << code;
    }
    EXPECT_EQ(desktop.beeps, 0);
    EXPECT_TRUE(desktop.alerts.isEmpty());
    EXPECT_TRUE(desktop.dialogs.isEmpty());
    EXPECT_TRUE(shown.isEmpty());

    // For the background check, only UpdateAvailable shows anything, and it too keeps the check
    // counted while the window is shown.
    auto* checker = new BgVersionCheck;
    checker->setUnderWay(CheckUnderWay::begin());
    checker->UpdateAvailable();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].flagWhileShown);
    EXPECT_FALSE(CheckUnderWay::any());
}

// A server that says nothing, or sends its headers and then nothing, keeps
// the connection open: the configured silence ends the check, as a time-out.
struct MenuSilenceCase
{
    // Bytes the server sends right after accepting; leaving it empty keeps the server silent.
    const char* name;
    QByteArray sent;
};

void PrintTo(const MenuSilenceCase& c, std::ostream* os)
{
    *os << c.name;
}

class MenuCheckSilence : public UpdateContextFixture, public ::testing::WithParamInterface<MenuSilenceCase>
{
};

TEST_P(MenuCheckSilence, SaysNotConnectedOnceAfterTheConfiguredSilence)
{
    VersionsServer server;
    // An empty send leaves the script unset instead of sending an empty chunk.
    if (!GetParam().sent.isEmpty())
        server.script = {VersionsServer::Chunk{0, GetParam().sent}};
    // The connection stays open after the script, so only the silence can end the check.
    server.closeAfterScript = false;
    // 200 ms is the configured silence for these rows.
    useLoopback(server.port(), 200);
    auto* checker = newMenuCheck();
    checker->setUnderWay(CheckUnderWay::begin());
    QElapsedTimer clock;
    clock.start();

    checker->CallCheckForUpdate();
    // The 5 s wait covers the silence with room to spare; the elapsed bound then shows the end
    // came from the silence, with 20 ms of slack for timers that fire early.
    EXPECT_TRUE(QTest::qWaitFor([] { return !CheckUnderWay::any(); }, 5000));
    EXPECT_GE(clock.elapsed(), 180);
    // The extra half second gives a second report time to arrive; one would push the beeps or
    // dialogs above one.
    QTest::qWait(500);

    EXPECT_EQ(desktop.beeps, 1);
    ASSERT_EQ(desktop.dialogs.size(), 1);
    EXPECT_EQ(desktop.dialogs[0].message, kNotConnected);
    EXPECT_TRUE(desktop.alerts.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Servers, MenuCheckSilence,
                         ::testing::Values(MenuSilenceCase{"Silent", ""},
                                           MenuSilenceCase{"HeadersThenNothing",
                                                       "HTTP/1.1 200 OK\r\nContent-Length: 300\r\n\r\n"}),
                         testsupport::CaseName());

// A server that hangs up before its reply is whole ends the check at once, long
// before the silence: a connection was made, so the menu tells a version-file
// error, not a missing connection; the daily check stays silent.
struct CheckCutOffCase
{
    // One cut-off row: whether the menu or the background check runs, and the bytes the server
    // sends before it closes.
    const char* name;
    bool menu;
    QByteArray sent; // before the close
};

void PrintTo(const CheckCutOffCase& c, std::ostream* os)
{
    *os << c.name;
}

class CheckCutOff : public UpdateContextFixture, public ::testing::WithParamInterface<CheckCutOffCase>
{
};

// A silence long enough that an end caused by it would fail the under-5000-ms bound below.
constexpr int kCheckSilenceMs = 20000;

TEST_P(CheckCutOff, EndsAtOnceAndSaysWhatCame)
{
    const CheckCutOffCase& c = GetParam();
    VersionsServer server;
    server.script = {VersionsServer::Chunk{0, c.sent}};
    useLoopback(server.port(), kCheckSilenceMs);
    // newMenuCheck already sets the product for a menu check; the background check is given the
    // same product here.
    VersionCheckClass* checker = c.menu ? static_cast<VersionCheckClass*>(newMenuCheck()) : new BgVersionCheck;
    if (!c.menu) {
        checker->setProduct({.name = QStringLiteral("English-Spanish Dictionary"),
                             .version = QStringLiteral("902"),
                             .localization = QStringLiteral("english"),
                             .tag = QStringLiteral("esdictionary")});
    }
    checker->setUnderWay(CheckUnderWay::begin());
    QElapsedTimer clock;
    clock.start();

    checker->CallCheckForUpdate();
    // The wait allows the whole silence plus 2 s, so a check that hangs until the silence still
    // ends before this assertion, and the elapsed bound below then fails with its message.
    ASSERT_TRUE(QTest::qWaitFor([] { return !CheckUnderWay::any(); }, kCheckSilenceMs + 2000));
    EXPECT_LT(clock.elapsed(), kCheckSilenceMs / 4) << "told by the silence, not by the close";
    QTest::qWait(200);

    ASSERT_EQ(server.requests.size(), 1);
    EXPECT_EQ(lastUpdateCheck(), now);
    // No dialog is shown, because a connection was made before the close.
    EXPECT_TRUE(desktop.dialogs.isEmpty()) << "told as no connection";
    EXPECT_TRUE(shown.isEmpty());
    if (c.menu) {
        EXPECT_EQ(desktop.beeps, 1);
        ASSERT_EQ(desktop.alerts.size(), 1);
        EXPECT_EQ(desktop.alerts[0].message, "Un error occured.");
        EXPECT_EQ(desktop.alerts[0].explanation, "version file error.");
    } else {
        EXPECT_EQ(desktop.beeps, 0);
        EXPECT_TRUE(desktop.alerts.isEmpty());
    }
}

// kWhole is a whole reply offering version 903; the two cuts stop it just before the
// Content-Length header and just before the "<english>" part of the body.
const QByteArray kWhole = VersionsServer::reply(VersionsServer::versionsFile("903"));
const QByteArray kInTheHeaders = kWhole.left(kWhole.indexOf("Content-Length"));
const QByteArray kInTheBody = kWhole.left(kWhole.indexOf("<english>"));

INSTANTIATE_TEST_SUITE_P(Checks, CheckCutOff,
                         ::testing::Values(CheckCutOffCase{"MenuInTheHeaders", true, kInTheHeaders},
                                           CheckCutOffCase{"MenuInTheBody", true, kInTheBody},
                                           CheckCutOffCase{"DailyInTheHeaders", false, kInTheHeaders},
                                           CheckCutOffCase{"DailyInTheBody", false, kInTheBody}),
                         testsupport::CaseName());

// A plain-http check has no use for TLS: loading its libraries would add
// some 6 MB to the run for nothing.
TEST_F(UpdateChecks, APlainCheckLoadsNoTlsLibrary)
{
    // Reads this process's own memory map, which lists the shared libraries mapped into it;
    // finding "libssl" there means TLS was loaded, and a map that cannot be opened reads as not
    // loaded.
    const auto tlsLoaded = [] {
        QFile maps(QStringLiteral("/proc/self/maps"));
        return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libssl");
    };
    // If TLS is already mapped when the test starts, the final check could not tell whether this
    // check loaded it, so the test is skipped.
    if (tlsLoaded())
        GTEST_SKIP() << "an earlier test of this process loaded TLS";
    VersionsServer server;
    // Version 902 is the running version, so the reply leads to the up-to-date alert, which shows
    // that the reply was read.
    server.script = {VersionsServer::Chunk{0, VersionsServer::reply(VersionsServer::versionsFile("902"))}};
    useLoopback(server.port(), 2000);
    auto* checker = newMenuCheck();
    checker->setUnderWay(CheckUnderWay::begin());

    checker->CallCheckForUpdate();
    ASSERT_TRUE(QTest::qWaitFor([] { return !CheckUnderWay::any(); }, 5000));

    ASSERT_EQ(server.requests.size(), 1);
    EXPECT_EQ(desktop.alerts.size(), 1) << "the check read the reply";
    EXPECT_FALSE(tlsLoaded());
}

// One daily-rule row: the seconds since the last check, whether a check is running, and whether a
// new one should start.
struct DailyCase
{
    const char* name;
    double sinceLast;
    bool inProgress;
    bool starts;
};

void PrintTo(const DailyCase& c, std::ostream* os)
{
    *os << c.name;
}

class DailyRule : public ::testing::TestWithParam<DailyCase>
{
};

TEST_P(DailyRule, StartsOnlyAfterMoreThanADayAndWhenIdle)
{
    // With now fixed, the last-check time is now minus sinceLast; the first-run row's value puts
    // it at 0.
    const double now = 2'000'000'000.0;
    EXPECT_EQ(Cron::ShouldStartBackgroundCheck(now, now - GetParam().sinceLast, GetParam().inProgress),
              GetParam().starts);
}

// At exactly 86400 s no check starts, but at 86400.5 one does, so the rule needs strictly more
// than a day; a last check in the future or a check already running never starts one.
INSTANTIATE_TEST_SUITE_P(Ticks, DailyRule,
                         ::testing::Values(DailyCase{"ExactlyADay", 86400.0, false, false},
                                           DailyCase{"HalfASecondMore", 86400.5, false, true},
                                           DailyCase{"FirstRunTimeZero", 2'000'000'000.0, false, true},
                                           DailyCase{"CheckRunning", 200000.0, true, false},
                                           DailyCase{"LastInTheFuture", -5000.0, false, false},
                                           DailyCase{"JustChecked", 0.0, false, false}),
                         testsupport::CaseName());

TEST_F(UpdateChecks, ATickAfterADayStartsOneBackgroundCheckAtTheServer)
{
    VersionsServer server;
    server.script = {VersionsServer::Chunk{0, VersionsServer::reply(VersionsServer::versionsFile("902"))}};
    useLoopback(server.port());
    // A last check at time 0 stands for a first run, so the first tick is due.
    setLastUpdateCheck(0); // a first run
    Cron cron(60000);

    cron.Tick();
    // Tick must only schedule the check; one begun inside Tick would already be counted here.
    EXPECT_FALSE(CheckUnderWay::any()) << "the check starts after the tick, not inside it";
    // Waits for the scheduled start, then ticks while the check runs to show that a running check
    // blocks a second one.
    ASSERT_TRUE(QTest::qWaitFor([] { return CheckUnderWay::any(); }, 1000));
    cron.Tick(); // a check is running: nothing more
    ASSERT_TRUE(QTest::qWaitFor([] { return !CheckUnderWay::any(); }, 5000));

    ASSERT_EQ(server.requests.size(), 1);
    // The request carries the product name, version and localization set in the fixture's context.
    EXPECT_TRUE(server.requests[0].contains("User-Agent: English-Spanish Dictionary/902 (english)\r\n"));
    EXPECT_EQ(lastUpdateCheck(), now);
    EXPECT_EQ(desktop.beeps, 0);

    // This tick comes right after the new stamp, so the daily rule says no, and the server still
    // sees a single request.
    cron.Tick(); // just checked
    QTest::qWait(100);
    EXPECT_EQ(server.requests.size(), 1);
}

TEST_F(UpdateChecks, AStoreWithoutTheDateWaitsForACheckFromTheMenu)
{
    VersionsServer server;
    useLoopback(server.port());
    // The missing date reads as the clock's now, so the real clock it is.
    UpdateCheckContext::current().now = nullptr;
    Cron cron(60000);

    cron.Tick();
    QTest::qWait(100);

    // After 100 ms the tick must have started no check and the server must have seen no request.
    EXPECT_FALSE(CheckUnderWay::any());
    EXPECT_TRUE(server.requests.isEmpty());
}

} // namespace
