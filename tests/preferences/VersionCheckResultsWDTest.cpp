// The update results window: its texts (cut to a length that lays out at
// once), buttons and animation.
#include "platform/window/Canvas.h"
#include "platform/window/PagePanel.h"
#include "platform/window/Timer.h"
#include "preferences/Cron.h"
#include "preferences/PreferencesWD.h"
#include "preferences/VersionCheckResultsWD.h"
#include "tests/preferences/UpdateContextFixture.h"
#include "tests/support/CaseName.h"
#include "tests/support/VersionsServer.h"
#include "ui/ProjectResources.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <ostream>

namespace {

// One row of the line-break table: a case name that PrintTo shows, the raw text, and the text
// LineBreaksToLF must return for it.
struct BreakCase
{
    const char* name;
    const char* in;
    const char* out;
};

// Lets gtest name a failing row by its case name instead of dumping its members.
void PrintTo(const BreakCase& c, std::ostream* os)
{
    *os << c.name;
}

class ResultsLineBreaks : public ::testing::TestWithParam<BreakCase>
{
};

// Each row runs LineBreaksToLF once. Together the rows require that a lone CR, an LF-CR pair and a
// CR-LF pair each become one LF, and that a lone LF stays as it is.
TEST_P(ResultsLineBreaks, EveryBreakBecomesOneLineFeed)
{
    EXPECT_EQ(VersionCheckResultsWD::LineBreaksToLF(QString::fromUtf8(GetParam().in)),
              QString::fromUtf8(GetParam().out));
}

// CRLFThenCR gives three units "\r\n\r". Read as CR-LF then CR, or as CR then LF-CR, they make two
// line feeds, and the row expects exactly two, not three.
INSTANTIATE_TEST_SUITE_P(Texts, ResultsLineBreaks,
                         ::testing::Values(BreakCase{"NoBreak", "one line", "one line"},
                                           BreakCase{"LoneCRs", "a\rb\rc", "a\nb\nc"},
                                           BreakCase{"LFCRPairs", "a\n\rb\n\rc", "a\nb\nc"},
                                           BreakCase{"CRLFPairs", "a\r\nb\r\nc", "a\nb\nc"},
                                           BreakCase{"CRLFThenCR", "a\r\n\rb", "a\n\nb"},
                                           BreakCase{"LFsKept", "a\nb", "a\nb"}),
                         testsupport::CaseName());

// The limit counts UTF-16 units, and the ellipsis counts toward it. With a limit of 4, "abcd" fits
// as it is, but "abcde" keeps three letters and adds U+2026 to make four.
TEST(ResultsShortened, CutsWithAnEllipsisAndNeverHalfACharacter)
{
    EXPECT_EQ(VersionCheckResultsWD::Shortened(QStringLiteral("abcd"), 4), "abcd");
    EXPECT_EQ(VersionCheckResultsWD::Shortened(QStringLiteral("abcde"), 4), QStringLiteral("abc\u2026"));
    // U+1F600 takes two UTF-16 units; the cut falls between them.
    const QString face = QStringLiteral("ab\U0001F600cd");
    // With a limit of 4, three units fit before the ellipsis. The third would be the first half of
    // the surrogate pair, so the cut backs off to "ab" and the result is only three units long.
    EXPECT_EQ(VersionCheckResultsWD::Shortened(face, 4), QStringLiteral("ab\u2026"));
    // With a limit of 5, the kept units are "ab" plus both halves of the pair, four in all. The
    // emoji survives whole, and the ellipsis makes five.
    EXPECT_EQ(VersionCheckResultsWD::Shortened(face, 5), QStringLiteral("ab\U0001F600\u2026"));
}

// Window fixture on top of UpdateContextFixture. The tests below use its prefs, desktop, shown,
// useLoopback and newMenuCheck. This fixture adds the pictures the window asks for by name.
class ResultsWindow : public UpdateContextFixture
{
protected:
    void SetUp() override
    {
        UpdateContextFixture::SetUp();
        // Four solid 64x64 pixmaps that the tests tell apart by cacheKey. Each must therefore stay
        // the same object for the whole test.
        icon = QPixmap(64, 64);
        icon.fill(Qt::red);
        mask = QPixmap(64, 64);
        mask.fill(Qt::black);
        update1 = QPixmap(64, 64);
        update1.fill(Qt::green);
        update2 = QPixmap(64, 64);
        update2.fill(Qt::green); // looks the same: only the object tells them apart
        // The lambda hands out pointers to fixture members, so the pictures live as long as the
        // fixture. Any name not listed yields nullptr.
        UpdateCheckContext::current().picture = [this](const QString& name) -> QPixmap* {
            if (name == QLatin1String("Icona_Italiano"))
                return &icon;
            if (name == QLatin1String("AppIconMask"))
                return &mask;
            if (name == QLatin1String("UpdateIcon1"))
                return &update1;
            if (name == QLatin1String("UpdateIcon2"))
                return &update2;
            return nullptr;
        };
    }

    // The window may already have deleted itself when it closed, which leaves the QPointer null.
    // Only a window that still exists is deleted, before the context is torn down.
    void TearDown() override
    {
        if (window)
            delete window.data();
        UpdateContextFixture::TearDown();
    }

    // Opens the window the way a menu check would: it fills the title, text and address, then
    // shows it. The default text carries a CR-LF so the line-break path is always exercised.
    VersionCheckResultsWD* open(const QString& url, const QString& title = QStringLiteral("Version 903"),
                                const QString& text = QStringLiteral("Line one\r\nLine two"))
    {
        window = Window::New<VersionCheckResultsWD>();
        window->Fill(url, title, text);
        window->Show();
        return window;
    }

    QPushButton* button(const char* name) { return window->ControlAs<QPushButton>(QString::fromLatin1(name)); }

    // The daily check's window opening unasked while the user types in
    // `typing`; `window` is the one that opened.
    void openUnaskedWhileTyping(QWidget& typing)
    {
        // The typing window is made active first, so the results window opens while another window
        // holds the focus.
        typing.show();
        typing.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&typing));
        // The true argument marks the check as unasked. Run does not hand the window back, so it
        // is found afterwards among the visible top-level widgets.
        VersionCheckResultsWD::Run(QStringLiteral("https://example.org/dl"), QStringLiteral("Version 903"),
                                   QStringLiteral("News"), true, nullptr);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* r = qobject_cast<VersionCheckResultsWD*>(w); r && r->isVisible())
                window = r;
        // An ASSERT inside a void helper only returns from the helper. That is why the callers
        // wrap it in ASSERT_NO_FATAL_FAILURE.
        ASSERT_FALSE(window.isNull());
    }

    QPixmap icon, mask, update1, update2;
    QPointer<VersionCheckResultsWD> window;
};

TEST_F(ResultsWindow, ShowsTitleAndTextAsPlainTextUnderTheWindowsOwnTitle)
{
    // The title holds markup that a rich-text label would render. The heading must show it
    // character for character.
    open(QStringLiteral("https://example.org/dl"), QStringLiteral("<b>Version</b> <img src=x>"),
         QStringLiteral("one\rtwo\rthree"));
    auto* heading = window->ControlAs<QLabel>(QStringLiteral("UpdateLABEL"));
    EXPECT_EQ(heading->textFormat(), Qt::PlainText);
    EXPECT_EQ(heading->text(), "<b>Version</b> <img src=x>");
    EXPECT_EQ(window->ControlAs<QPlainTextEdit>(QStringLiteral("UpdateTEXT"))->toPlainText(), "one\ntwo\nthree");
    EXPECT_TRUE(window->ControlAs<QPlainTextEdit>(QStringLiteral("UpdateTEXT"))->isReadOnly());
    // The window's own title is fixed, whatever title the announcement carries.
    EXPECT_EQ(window->Title(), "Software Update") << "the announcement's title is its heading, not the window's";
    EXPECT_EQ(button("VersChecResWDdisableBTN")->width(), 138);
    EXPECT_TRUE(button("VersChecResWDokBTN")->isDefault());
}

// Runs a real check against a local server, so the text travels the whole reply path. The reply
// has a 5000-character title and a megabyte of text with a single line break near the start.
TEST_F(ResultsWindow, AOneLineMegabyteReplyOpensAtOnceCut)
{
    VersionsServer server;
    const QByteArray title(5000, 'T');
    const QByteArray info = "First line\r\n" + QByteArray(1000000, 'x');
    server.script = {{0, VersionsServer::reply(VersionsServer::versionsFile("903", "https://127.0.0.1/dl", title, info))}};
    useLoopback(server.port(), 5000);
    auto* checker = newMenuCheck();
    checker->CallCheckForUpdate();
    // The fixture records in `shown` each result the check would display. The test waits up to ten
    // seconds for the first one.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !shown.isEmpty(); }, 10000));
    ASSERT_EQ(shown[0].text.size(), info.size()) << "the whole text came through the reply";

    // The timing covers filling, showing, laying out and painting the full texts. More than a
    // second counts as not opening at once.
    QElapsedTimer clock;
    clock.start();
    open(shown[0].url, shown[0].title, shown[0].text);
    window->grab();  // lays out and paints everything shown
    QCoreApplication::processEvents();
    EXPECT_LT(clock.elapsed(), 1000);

    const QString heading = window->ControlAs<QLabel>(QStringLiteral("UpdateLABEL"))->text();
    // The heading is cut to exactly kMaxTitleChars units, and its last unit is the ellipsis.
    EXPECT_EQ(heading.size(), VersionCheckResultsWD::kMaxTitleChars);
    EXPECT_TRUE(heading.endsWith(QChar(0x2026)));
    const QString text = window->ControlAs<QPlainTextEdit>(QStringLiteral("UpdateTEXT"))->toPlainText();
    EXPECT_EQ(text.size(), VersionCheckResultsWD::kMaxTextChars);
    // The CR-LF has already become an LF in the shown text, and the cut lands inside the run of
    // x's.
    EXPECT_TRUE(text.startsWith(QStringLiteral("First line\nxxx")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("x\u2026")));
}

TEST_F(ResultsWindow, DownloadOpensTheWebAddressAndCloses)
{
    // Clicking Download passes the address to the desktop exactly once and closes the window. The
    // window may be deleted on close, hence the null check.
    open(QStringLiteral("https://example.org/dl"));
    button("VersChecResWDokBTN")->click();
    ASSERT_EQ(desktop.urls.size(), 1);
    EXPECT_EQ(desktop.urls[0].toString(), "https://example.org/dl");
    EXPECT_TRUE(window.isNull() || !window->isVisible());
}

// The daily check's window may appear while the user types a word in
// another window: that window keeps the focus and every key, and a Return
// meant for the look-up never presses Download, at once or later. The
// menu's check, asked for, is modal and takes Return at once.
TEST_F(ResultsWindow, OpenedUnaskedItTakesNoKeyTypedForAnotherWindow)
{
    // Returns the visible results window, if there is one, because Run gives no handle to the
    // window it opens.
    const auto shownResults = [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* r = qobject_cast<VersionCheckResultsWD*>(w); r && r->isVisible())
                return QPointer<QWidget>(r);
        return QPointer<QWidget>();
    };
    // Both kinds of check run in one test, so they meet the same typing window and the same key
    // sequence.
    for (const bool unasked : {true, false}) {
        SCOPED_TRACE(unasked ? "daily check" : "menu check");
        desktop.urls.clear();
        QWidget typing;
        auto* field = new QLineEdit(&typing);
        typing.show();
        typing.activateWindow();
        field->setFocus();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&typing));
        int closedCalls = 0;
        QString typed;
        // Stays -1 until checkKeys records how many addresses had been opened when Return reached
        // the results window.
        qsizetype urlsAtReturn = -1;
        bool resultsActive = true;
        const auto typeAndLookUp = [&] {
            // Keys go to whatever widget has the focus, or to the typing window if none does.
            QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : &typing;
            QTest::keyClicks(focus, "apple");
            QTest::keyClick(focus, Qt::Key_Return);
        };
        const auto checkKeys = [&] {
            QPointer<QWidget> shown;
            ASSERT_TRUE(QTest::qWaitFor([&] { return (shown = shownResults()) != nullptr; }, 5000));
            // A short wait lets the platform settle activation before isActiveWindow is read.
            QTest::qWait(100);
            resultsActive = shown->isActiveWindow();
            // In the unasked case, the word and Return are typed twice, before and after pending
            // events run. The test then turns to the results window and presses Return there.
            if (unasked) {
                typeAndLookUp();
                QCoreApplication::processEvents();
                typeAndLookUp();
                typed = field->text();
                // Turned to at last, Return still does not press Download.
                shown->activateWindow();
                ASSERT_TRUE(QTest::qWaitForWindowActive(shown));
                QTest::keyClick(shown->focusWidget() ? shown->focusWidget() : shown.data(), Qt::Key_Return);
            } else {
                QTest::keyClick(shown->focusWidget() ? shown->focusWidget() : shown.data(), Qt::Key_Return);
            }
            urlsAtReturn = desktop.urls.size();
            if (shown)
                shown->close();
        };
        if (unasked) {
            VersionCheckResultsWD::Run(QStringLiteral("https://example.org/dl"), QStringLiteral("Version 903"),
                                       QStringLiteral("News"), true, [&] { ++closedCalls; });
            EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
            EXPECT_EQ(closedCalls, 0) << "it does not wait for the window";
            checkKeys();
        } else {
            // The menu check's Run is modal and does not return until the window closes. The key
            // checks are therefore queued to run from inside its event loop.
            QTimer::singleShot(0, checkKeys);
            VersionCheckResultsWD::Run(QStringLiteral("https://example.org/dl"), QStringLiteral("Version 903"),
                                       QStringLiteral("News"), false, [&] { ++closedCalls; });
        }
        // In both cases the closed callback must reach one call after the window goes. In the
        // unasked case, Run has already returned by then.
        ASSERT_TRUE(QTest::qWaitFor([&] { return closedCalls == 1; }, 5000)) << "closed is called once it has gone";
        if (unasked) {
            EXPECT_FALSE(resultsActive) << "it took the focus";
            EXPECT_EQ(typed, "appleapple") << "keys went astray";
            EXPECT_EQ(urlsAtReturn, 0) << "a Return pressed Download";
        } else {
            EXPECT_TRUE(resultsActive);
            EXPECT_EQ(urlsAtReturn, 1);
        }
    }
}

// Opened by the daily check, the window drops every key that reaches it
// before the user turns to it, however late; once the user has, however
// soon, its keys act again.
TEST_F(ResultsWindow, OpenedUnaskedItTakesKeysOnceTheUserTurnsToIt)
{
    // Two ways the user can turn to the window. Each way runs on a freshly opened window.
    const struct {
        const char* name;
        std::function<void(VersionCheckResultsWD*)> turnTo;
    } ways[] = {
        {"a click in its text",
         [](VersionCheckResultsWD* w) {
             QTest::mouseClick(w->ControlAs<QPlainTextEdit>(QStringLiteral("UpdateTEXT"))->viewport(),
                               Qt::LeftButton);
         }},
        {"turned to from the other window",
         [](VersionCheckResultsWD* w) {
             w->activateWindow();
             ASSERT_TRUE(QTest::qWaitForWindowActive(w));
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        QWidget typing;
        ASSERT_NO_FATAL_FAILURE(openUnaskedWhileTyping(typing));
        QPushButton* later = button("VersChecResWDcancBTN");
        // Keys typed for the other window: while the platform may still
        // activate it, then once it stands aside.
        QTest::keyClick(later, Qt::Key_Return);
        ASSERT_TRUE(window && window->isVisible()) << "a key meant for another window closed it";
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &typing && window->isVisible()
                                                 && window->windowHandle()->isExposed(); }));
        QTest::keyClick(later, Qt::Key_Return);
        ASSERT_TRUE(window && window->isVisible()) << "a key meant for another window closed it";

        // After the user turns to the window, Later with Tab focus takes Return and closes the
        // window without opening any address.
        way.turnTo(window);
        later->setFocus(Qt::TabFocusReason);
        QTest::keyClick(later, Qt::Key_Return);
        EXPECT_TRUE(window.isNull() || !window->isVisible()) << "the user's Return was dropped";
        EXPECT_TRUE(desktop.urls.isEmpty());
        if (window)
            delete window.data();
    }
}

TEST_F(ResultsWindow, AnAddressThatIsNotWebIsNotOffered)
{
    // None of these is a web address, the empty string included. Download must be disabled for
    // each one, and no address may reach the desktop.
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "smb://host/share", ""}) {
        open(QString::fromLatin1(url));
        EXPECT_FALSE(button("VersChecResWDokBTN")->isEnabled()) << url;
        delete window.data();
    }
    EXPECT_TRUE(desktop.urls.isEmpty());
}

TEST_F(ResultsWindow, LaterClosesAndChangesNothing)
{
    // The automatic-check setting is set to true first, so the test can see that Later leaves it
    // unchanged.
    prefs->setValue(QStringLiteral("AutoCheckForUpdates"), PrefValue(true));
    open(QStringLiteral("https://example.org/dl"));
    button("VersChecResWDcancBTN")->click();
    EXPECT_TRUE(window.isNull() || !window->isVisible());
    EXPECT_TRUE(desktop.urls.isEmpty());
    EXPECT_TRUE(prefs->getBoolValue(QStringLiteral("AutoCheckForUpdates")));
}

// Later focused by Tab answers Return, the menu's window and the daily
// one alike (in the daily one Download is no default at all).
TEST_F(ResultsWindow, ReturnOnAFocusedLaterClosesAndDownloadsNothing)
{
    for (const bool unasked : {false, true}) {
        SCOPED_TRACE(unasked ? "daily check" : "menu check");
        // The window the user types in while the daily check's window opens.
        QWidget typing;
        // In the daily case, the test waits until the typing window is active and the results
        // window is exposed before turning to the results window.
        if (unasked) {
            ASSERT_NO_FATAL_FAILURE(openUnaskedWhileTyping(typing));
            ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &typing
                                                     && window->windowHandle()->isExposed(); }));
        } else {
            open(QStringLiteral("https://example.org/dl"));
        }
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        QPushButton* later = button("VersChecResWDcancBTN");
        later->setFocus(Qt::TabFocusReason);
        QTest::keyClick(later, Qt::Key_Return);
        EXPECT_TRUE(window.isNull() || !window->isVisible());
        EXPECT_TRUE(desktop.urls.isEmpty());
        if (window)
            delete window.data();
    }
}

TEST_F(ResultsWindow, DisableCheckingOpensThePreferencesOnTheUpdatesPage)
{
    // A repeating Cron is installed as the check timer, so the test can see that its mode stays
    // ModeMultiple after the click.
    Cron cron(60000);
    cron.SetMode(Timer::ModeMultiple);
    UpdateCheckContext::current().CheckTimer = &cron;
    // The preferences run context is saved here and restored at the end, so later tests start with
    // their own context.
    const PreferencesContext savedPreferences = PreferencesWD::RunContext();
    PreferencesContext preferences;
    preferences.prefs = prefs.get();
    PreferencesWD::SetRunContext(preferences);
    prefs->setValue(QStringLiteral("AutoCheckForUpdates"), PrefValue(true));
    prefs->setValue(QStringLiteral("LastPanel"), PrefValue(qint32(1)));
    open(QStringLiteral("https://example.org/dl"));

    button("VersChecResWDdisableBTN")->click();

    ASSERT_TRUE(PreferencesWD::IsOpenNow());
    QPointer<PreferencesWD> shown = PreferencesWD::Instance();
    EXPECT_EQ(shown->Panel()->Value(), PreferencesWD::Updates);
    EXPECT_EQ(shown->windowModality(), Qt::NonModal);
    // Of all the toolbar actions, only the one named Update may be checked.
    for (QAction* item : shown->PrefToolbar()->actions())
        EXPECT_EQ(item->isChecked(), item->objectName() == "Update") << "the page's own button is pushed";
    // The keys on the setting the user came to change.
    QWidget* allow = shown->findChild<QWidget*>(QStringLiteral("AllowCHK"));
    ASSERT_NE(allow, nullptr);
    EXPECT_EQ(shown->focusWidget(), allow);
    // Nothing changes until the preferences window's OK.
    EXPECT_TRUE(prefs->getBoolValue(QStringLiteral("AutoCheckForUpdates")));
    EXPECT_EQ(cron.Mode(), Timer::ModeMultiple);
    EXPECT_TRUE(window.isNull() || !window->isVisible());

    // The preferences window is closed, and its events are processed, before the saved context is
    // restored.
    shown->Close();
    QCoreApplication::processEvents();
    PreferencesWD::SetRunContext(savedPreferences);
}

TEST_F(ResultsWindow, PicturesAlternateAtEachTick)
{
    open(QStringLiteral("https://example.org/dl"));
    auto* canvas = window->ControlAs<Canvas>(QStringLiteral("Canvas1"));
    auto* timer = window->findChild<Timer*>(QStringLiteral("Timer1"));
    ASSERT_TRUE(timer);
    // The timer ticks every 2500 ms, and the canvas starts on the icon picture.
    EXPECT_EQ(timer->Period(), 2500);
    EXPECT_TRUE(timer->IsRunning());
    EXPECT_EQ(canvas->Backdrop().cacheKey(), icon.cacheKey());

    // update1 and update2 look identical, so only their cache keys show the alternation. It starts
    // with update1 after the first tick.
    const qint64 expected[] = {update1.cacheKey(), update2.cacheKey(), update1.cacheKey(), update2.cacheKey()};
    for (qint64 key : expected) {
        timer->Tick();
        EXPECT_EQ(canvas->Backdrop().cacheKey(), key);
    }
}

} // namespace
