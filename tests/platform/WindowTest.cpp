// Window life cycle: build order, design values before the first event,
// controls found by name, event binding, guarded handlers, implicit instances.
#include "platform/window/Timer.h"
#include "platform/window/Window.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Each hook appends its name to log, and the AtOpen fields record what the handlers saw, so the
// tests can check both the order of calls and the state at Open.
class ProbeWindow : public Window
{
public:
    QStringList log;
    QString labelTextAtOpen;
    QRect buttonGeometryAtOpen;
    // It starts as true, so a false value proves Event_Open really ran and saw a stopped timer.
    bool timerRunningAtOpen = true;
    bool throwOnAction = false;

protected:
    void Layout() override
    {
        log << "Layout";
        SetTitle("code title");
        WindowDesign d;
        d.width = 300;
        d.height = 200;
        d.resizeable = true;
        ApplyDesign(d);
    }
    void _CreateControls0() override
    {
        log << "CreateControls";
        auto* label = CreateControl<QLabel>({.name = "InfoTEXT", .left = 10, .top = 12, .width = 200,
                                              .height = 20, .text = "hello", .textSize = 11});
        BindOpen(label, [this](QObject* c) {
            log << "InfoTEXT_Open";
            labelTextAtOpen = static_cast<QLabel*>(c)->text();
        });
        // Both labels share the name "text" and differ by index; their tops are 40 and 60.
        for (int i = 0; i < 2; ++i) {
            auto* item = CreateControl<QLabel>({.name = "text", .index = i, .left = 10, .top = 40 + 20 * i,
                                                 .width = 100, .height = 20});
            BindOpen(item, [this](QObject* c) {
                log << QStringLiteral("text_Open(%1)").arg(c->property("Index").toInt());
            });
        }
        auto* ok = CreateControl<QPushButton>({.name = "OKBTN", .left = 220, .top = 170, .width = 70,
                                                .height = 20, .text = "OK", .isDefault = true,
                                                .lockLeft = false, .lockTop = false, .lockRight = true,
                                                .lockBottom = true});
        BindOpen(ok, [this](QObject* c) {
            log << "OKBTN_Open";
            buttonGeometryAtOpen = static_cast<QWidget*>(c)->geometry();
        });
        // When throwOnAction is set, the handler throws, and the window is expected to catch it
        // and report it on stderr.
        BindEvent(ok, &QPushButton::clicked, "Action", [this] {
            log << "OKBTN_Action";
            if (throwOnAction)
                throw std::runtime_error("boom");
        });
        // A repeating 1000 ms timer. The tests expect it to stay stopped until the window opens.
        auto* timer = CreateTimer("Timer1", 1000, Timer::ModeMultiple);
        BindEvent(timer, &Timer::Action, "Action", [this] { log << "Timer1_Action"; });
    }
    void AddMenuHandlers() override { log << "AddMenuHandlers"; }
    void Event_Open() override
    {
        log << "Event_Open";
        timerRunningAtOpen = ControlAs<Timer>("Timer1")->IsRunning();
    }
    void Event_Close() override { log << "Event_Close"; }
};

TEST(WindowTest, BuildsInOrderAndControlsHaveDesignValuesBeforeOpen)
{
    auto* w = Window::New<ProbeWindow>();
    // Window::New runs these three hooks in this order and does not show the window.
    EXPECT_EQ(w->log, (QStringList{"Layout", "CreateControls", "AddMenuHandlers"}));
    EXPECT_EQ(w->Title(), "code title");
    EXPECT_EQ(w->Content()->size(), QSize(300, 200));

    auto* label = w->ControlAs<QLabel>("InfoTEXT");
    EXPECT_EQ(label->geometry(), QRect(10, 12, 200, 20));
    EXPECT_EQ(label->font().pixelSize(), 11) << "design points, one to a pixel";
    EXPECT_EQ(w->ControlAs<QLabel>("text", 1)->geometry().top(), 60);
    // Without an index, Control does not find either member of the "text" array.
    EXPECT_EQ(w->Control("text"), nullptr) << "array members are found by name and index";
    EXPECT_EQ(w->Control("nothing"), nullptr);
    // Asking for a control as the wrong type throws instead of returning null.
    EXPECT_THROW(w->ControlAs<QPushButton>("InfoTEXT"), std::runtime_error);
    EXPECT_TRUE(w->ControlAs<QPushButton>("OKBTN")->isDefault());
    EXPECT_FALSE(w->ControlAs<Timer>("Timer1")->IsRunning()) << "a timer waits for the window to open";

    w->Show();
    // mid(3) skips the three build entries. The controls' Open handlers run in creation order
    // before Event_Open.
    EXPECT_EQ(w->log.mid(3), (QStringList{"InfoTEXT_Open", "text_Open(0)", "text_Open(1)", "OKBTN_Open",
                                          "Event_Open"}));
    EXPECT_EQ(w->labelTextAtOpen, "hello");
    EXPECT_EQ(w->buttonGeometryAtOpen, QRect(220, 170, 70, 20));
    EXPECT_FALSE(w->timerRunningAtOpen);
    EXPECT_TRUE(w->ControlAs<Timer>("Timer1")->IsRunning());

    // A second Show must not raise Open again.
    w->Show();
    EXPECT_EQ(w->log.count("Event_Open"), 1) << "Open runs once";
    delete w;
}

TEST(WindowTest, EventsReachTheirHandlersAndExceptionsStayInside)
{
    auto* w = Window::New<ProbeWindow>();
    w->Show();
    auto* ok = w->ControlAs<QPushButton>("OKBTN");
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_EQ(w->log.last(), "OKBTN_Action");

    w->throwOnAction = true;
    // The stderr output must name the failing handler and carry the exception's text.
    testing::internal::CaptureStderr();
    QTest::mouseClick(ok, Qt::LeftButton);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("OKBTN_Action"), std::string::npos) << err;
    EXPECT_NE(err.find("boom"), std::string::npos) << err;

    // Tick raises Action directly, so the test does not have to wait the 1000 ms.
    w->ControlAs<Timer>("Timer1")->Tick();
    EXPECT_EQ(w->log.last(), "Timer1_Action");

    // Return presses the default button.
    w->throwOnAction = false;
    w->log.clear();
    QTest::keyClick(w, Qt::Key_Return);
    EXPECT_EQ(w->log, QStringList{"OKBTN_Action"});
    delete w;
}

TEST(WindowTest, ReturnAndKeypadEnterPressTheDefaultButtonAfterItHadTheFocus)
{
    auto* w = Window::New<ProbeWindow>();
    w->Show();
    auto* ok = w->ControlAs<QPushButton>("OKBTN");
    // A mouse click gives the button the focus; typing elsewhere takes it away,
    // and outside a dialog Qt then drops the button's default state.
    QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
    // The focus events are sent straight to the button, so no real mouse or keyboard focus change
    // is needed.
    QApplication::sendEvent(ok, &in);
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(ok, &out);
    w->log.clear();
    QTest::keyClick(w, Qt::Key_Return);
    // KeypadModifier makes this the keypad Enter key, not Return.
    QTest::keyClick(w, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(w->log, (QStringList{"OKBTN_Action", "OKBTN_Action"}));
    delete w;
}

TEST(WindowTest, LockedControlsFollowTheWindowEdges)
{
    auto* w = Window::New<ProbeWindow>();
    w->Show();
    w->Content()->resize(400, 260);
    EXPECT_EQ(w->ControlAs<QPushButton>("OKBTN")->geometry(), QRect(320, 230, 70, 20));
    EXPECT_EQ(w->ControlAs<QLabel>("InfoTEXT")->geometry(), QRect(10, 12, 200, 20));
    delete w;
}

TEST(WindowTest, ImplicitInstanceLivesUntilClosed)
{
    // Instance keeps returning the same object until that window closes.
    ProbeWindow* first = Window::Instance<ProbeWindow>();
    EXPECT_EQ(Window::Instance<ProbeWindow>(), first);
    first->Show();
    QPointer<ProbeWindow> guard(first);
    QSignalSpy closed(first, &Window::Closed);
    first->Close();
    EXPECT_EQ(closed.count(), 1);
    // After the close a new object is made; it has not been shown, so its Event_Open has not run.
    ProbeWindow* second = Window::Instance<ProbeWindow>();
    EXPECT_NE(second, first);
    EXPECT_EQ(second->log.count("Event_Open"), 0);
    delete second;
    // The closed window is deleted later; flushing DeferredDelete events makes that happen now, so
    // the guard turns null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull()) << "a closed window goes away";
}

TEST(WindowTest, FrontToBackOrderFollowsShowAndSkipsHiddenWindows)
{
    auto* a = Window::New<ProbeWindow>();
    auto* b = Window::New<ProbeWindow>();
    // Windows count only once shown.
    EXPECT_EQ(Window::WindowCount(), 0);
    a->Show();
    b->Show();
    EXPECT_EQ(Window::WindowCount(), 2);
    // The window shown last is at index 0; indexes past the end give nullptr.
    EXPECT_EQ(Window::WindowAt(0), b);
    EXPECT_EQ(Window::WindowAt(1), a);
    EXPECT_EQ(Window::WindowAt(2), nullptr);
    Window::SendBehind(b, a);
    EXPECT_EQ(Window::FrontWindow(), a);
    // A hidden window drops out of the count.
    b->Hide();
    EXPECT_EQ(Window::WindowCount(), 1);
    delete a;
    delete b;
    EXPECT_EQ(Window::WindowCount(), 0);
}

// A window that opens by itself beside the one the user types in.
class AsideWindow : public ProbeWindow
{
protected:
    void Layout() override
    {
        ProbeWindow::Layout();
        // Set in Layout so the attribute is already there at the first Show.
        setAttribute(Qt::WA_ShowWithoutActivating);
    }
};

void settle()
{
    // A fixed three rounds of events let activation changes from the window system arrive before
    // the test checks them.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// A window that opens by itself leaves the keys where the user types, also
// where the platform activates every window it maps; once it shows, turning
// to it is the user's doing, however soon, and it stays in front with the
// keys, also after the program has brought it forward again.
TEST(WindowTest, AWindowOpenedAsideLeavesTheKeysUntilTheUserTurnsToIt)
{
    auto* typing = Window::New<ProbeWindow>();
    typing->Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(typing));
    auto* aside = Window::New<AsideWindow>();

    aside->Show();
    settle();
    EXPECT_EQ(QApplication::activeWindow(), typing) << "opening, it leaves the keys";
    aside->activateWindow();
    settle();
    EXPECT_EQ(QApplication::activeWindow(), aside) << "the user turned to it";

    // The typing window takes the keys back before aside is shown a second time.
    typing->activateWindow();
    settle();
    ASSERT_EQ(QApplication::activeWindow(), typing);
    aside->Show();
    settle();
    EXPECT_EQ(QApplication::activeWindow(), typing) << "brought forward, it leaves the keys";
    aside->activateWindow();
    settle();
    EXPECT_EQ(QApplication::activeWindow(), aside) << "the user turned to it at once";
    delete aside;
    delete typing;
}

// Hides on a plain close, as a main window does; closes only for a quit.
class HidingWindow : public Window
{
public:
    QList<bool> closes;

protected:
    bool Event_CancelClose(bool appQuitting) override
    {
        // appQuitting lets the close go ahead by returning false. A plain close hides the window
        // and returns true to cancel the close.
        closes << appQuitting;
        if (appQuitting)
            return false;
        Hide();
        return true;
    }
};

TEST(WindowTest, QuitClosesEveryWindowAndLaterClosesArePlainAgain)
{
    auto* before = Window::New<HidingWindow>();
    before->Show();
    QPointer<HidingWindow> guard(before);
    // HidingWindow lets the quit close go ahead, so the test expects CloseAllForQuit to succeed.
    ASSERT_TRUE(Window::CloseAllForQuit());
    EXPECT_EQ(before->closes, QList<bool>{true});
    EXPECT_FALSE(before->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull()) << "a window closed for the quit goes away";

    // A window of a later run (or one after a quit that did not end the
    // program) hides on its close box instead of going away.
    auto* after = Window::New<HidingWindow>();
    after->Show();
    // Once the quit has ended, a close reaches the hook with false, so the window only hides and
    // can be shown again.
    after->Close();
    EXPECT_EQ(after->closes, QList<bool>{false});
    EXPECT_FALSE(after->isVisible());
    after->Show();
    EXPECT_TRUE(after->isVisible());
    delete after;
}

} // namespace

// A modal window nobody answers (a fault under test, an unattended run)
// closes itself after the set delay instead of waiting for a click.
TEST(WindowTest, UnattendedModalWindowClosesItselfAndSaysSo)
{
    const QByteArray before = qgetenv("DICT_MODAL_CLOSE_MS");
    // 20 ms makes the modal window close itself almost at once. The old value is put back after
    // ShowModal returns.
    qputenv("DICT_MODAL_CLOSE_MS", "20");
    auto* window = Window::New<ProbeWindow>();
    QPointer<ProbeWindow> guard(window);
    testing::internal::CaptureStderr();
    // ShowModal returns only after the window has closed itself. The window is not deleted,
    // Event_Close has run, and stderr names the window by its title.
    window->ShowModal();
    const std::string written = testing::internal::GetCapturedStderr();
    qputenv("DICT_MODAL_CLOSE_MS", before);
    ASSERT_FALSE(guard.isNull());
    EXPECT_TRUE(window->log.contains("Event_Close"));
    EXPECT_NE(written.find("modal: code title\n"), std::string::npos) << written;
    delete window;
}
