// Splash window: its design values before it opens, the edition's picture,
// closing at the first tick (the test drives the ticks), and the start-up's
// splash, gone with its pictures once closed, the fonts loaded meanwhile.
#include "app/EISplashScreenWD.h"
#include "app/AfterFirstPaint.h"
#include "platform/window/Canvas.h"
#include "platform/window/Timer.h"
#include "ui/ProjectResources.h"
#include "ui/ResourceFile.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Exposes the protected countdown counter and lets a test choose where the countdown starts. The
// base opening runs first, then the count is overwritten, so the chosen value wins over whatever
// the base opening sets.
class SplashProbe : public EISplashScreenWD
{
public:
    using EISplashScreenWD::theCountDownNumber;
    // This is the count put in place once the window opens. The default of 1 equals the value the
    // first test reads after a plain Show.
    int startCount = 1;

protected:
    void Event_Open() override
    {
        EISplashScreenWD::Event_Open();
        theCountDownNumber = startCount;
    }
};

// Design values are read before the window opens, then Show swaps the canvas backdrop to the other
// picture. Comparing cacheKey compares which pixmap object is used, not its pixels.
TEST(EISplashScreenWDTest, DesignValuesAndTheEditionPicture)
{
    EISplashScreenWD* splash = EISplashScreenWD::Instance();
    // Repeated calls to Instance hand back the same window.
    EXPECT_EQ(EISplashScreenWD::Instance(), splash);
    EXPECT_EQ(splash->Content()->size(), QSize(495, 219));
    EXPECT_EQ(splash->Title(), "Untitled");
    EXPECT_TRUE(splash->windowFlags().testFlag(Qt::FramelessWindowHint));
    auto* canvas = splash->ControlAs<Canvas>("EISplashScreenCanvas");
    EXPECT_EQ(canvas->geometry(), QRect(0, 0, 495, 219));
    ASSERT_NE(ProjectResources::SplashScreen_ita(), nullptr);
    EXPECT_EQ(canvas->Backdrop().cacheKey(), ProjectResources::SplashScreen_ita()->cacheKey())
        << "the design picture until the canvas opens";
    // The timer repeats every 1000 ms, so only the countdown ends the splash, not the timer mode.
    auto* timer = splash->ControlAs<Timer>("Timer1");
    EXPECT_EQ(timer->Period(), 1000);
    EXPECT_EQ(timer->Mode(), Timer::ModeMultiple);

    splash->Show();
    EXPECT_EQ(canvas->Backdrop().cacheKey(), ProjectResources::SplashScreen_esp()->cacheKey());
    EXPECT_EQ(splash->theCountDownNumber, 1);
    splash->Close();
}

// ShowModal blocks in its own event loop. The zero-delay single shot runs inside that loop and
// fires one tick by hand, so the modal call can only return because a count of 1 ran out on that
// tick.
TEST(EISplashScreenWDTest, ShowModalReturnsAfterTheFirstTick)
{
    QPointer<EISplashScreenWD> splash = EISplashScreenWD::Instance();
    int ticks = 0;
    QTimer::singleShot(0, [&] {
        ++ticks;
        splash->ControlAs<Timer>("Timer1")->Tick();
    });
    splash->ShowModal();
    EXPECT_EQ(ticks, 1);
    // Running the posted DeferredDelete events carries out any deleteLater, and the QPointer turns
    // null once the window object is destroyed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(splash.isNull()) << "closed and gone after one tick";
}

// With a start count of 3, the first two ticks bring the count 3 → 2 → 1 without closing, and the
// third tick closes the window.
TEST(EISplashScreenWDTest, ALargerCountClosesAtThatTick)
{
    auto* splash = Window::New<SplashProbe>();
    splash->startCount = 3;
    QPointer<SplashProbe> guard(splash);
    bool closed = false;
    // The lambda captures closed by reference, so the Closed signal flips the local flag.
    QObject::connect(splash, &Window::Closed, [&] { closed = true; });
    splash->Show();
    Timer* timer = splash->ControlAs<Timer>("Timer1");
    timer->Tick();
    timer->Tick();
    EXPECT_FALSE(closed);
    EXPECT_EQ(splash->theCountDownNumber, 1);
    timer->Tick();
    EXPECT_TRUE(closed);
}

// Unlike the modal test, no deferred deletes are flushed here, so a null QPointer right after
// ShowAtStart means the window was deleted before the call returned.
TEST(EISplashScreenWDTest, TheStartupSplashIsGoneWithItsPicturesOnceClosed)
{
    QPointer<EISplashScreenWD> splash = EISplashScreenWD::Instance();
    QPixmap* shown = ProjectResources::SplashScreen_esp();
    // The key is saved before closing, because the test expects the pictures to be released
    // together with the splash.
    const qint64 shownKey = shown->cacheKey();
    bool openDuringTick = false;
    QTimer::singleShot(0, [&] {
        // The pointer is checked before isVisible is called, so a window that is already gone
        // reads as not open.
        openDuringTick = splash && splash->isVisible();
        splash->ControlAs<Timer>("Timer1")->Tick();
    });
    EISplashScreenWD::ShowAtStart();
    EXPECT_TRUE(openDuringTick);
    EXPECT_TRUE(splash.isNull()) << "deleted at once, not at the next turn of the event loop";
    // Asked for again (the About box shows one), a picture is read anew and
    // looks as before.
    QPixmap* again = ProjectResources::SplashScreen_esp();
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again->cacheKey(), shownKey);
    // Comparing toImage compares pixels, so the reread pixmap must look like picture 210 even
    // though it is a different object.
    EXPECT_EQ(again->toImage(), ResourceFile::application()->GetPicture(210).toImage());
}

// Counts paintEvent calls, so a test can tell whether the deferred work ran after a paint had
// happened.
class CountingPaints : public QWidget
{
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

// The work must not run before the widget is shown, must run exactly once after the first paint,
// and must not run again when the window or its child repaints.
TEST(EISplashScreenWDTest, WorkAfterTheFirstPaintRunsOnceAfterThatPaint)
{
    CountingPaints window;
    auto* child = new QWidget(&window);
    child->resize(50, 50);
    window.resize(100, 100);
    int runs = 0;
    int paintsBefore = 0;
    AfterFirstPaint(&window, [&] {
        ++runs;
        paintsBefore = window.paints;
    });
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 0) << "nothing painted yet";
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Polls at most 50 × 10 ms = 500 ms and stops as soon as the work has run.
    for (int i = 0; i < 50 && runs == 0; ++i)
        QTest::qWait(10);
    EXPECT_EQ(runs, 1);
    // A count of at least 1 shows that the paint had already finished when the work ran.
    EXPECT_GE(paintsBefore, 1) << "after the paint, not inside it";
    window.repaint();
    child->repaint();
    QTest::qWait(20);
    EXPECT_EQ(runs, 1) << "once";
}

// The widget is destroyed at the end of the inner scope, before the event loop runs, so work still
// pending for it must never run.
TEST(EISplashScreenWDTest, WorkAfterTheFirstPaintIsDroppedWithItsWidget)
{
    int runs = 0;
    {
        QWidget window;
        window.resize(100, 100);
        AfterFirstPaint(&window, [&] { ++runs; });
        window.show();
        // repaint paints at once, so the first paint has already happened inside the scope. The
        // work, which runs later from the event loop, is still pending when the widget goes.
        window.repaint();
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 0);
}

} // namespace
