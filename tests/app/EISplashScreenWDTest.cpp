// Splash window: its design values before it opens, the edition's picture,
// and closing at the first tick (the test drives the ticks).
#include "app/EISplashScreenWD.h"
#include "platform/window/Canvas.h"
#include "platform/window/Timer.h"
#include "ui/ProjectResources.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class SplashProbe : public EISplashScreenWD
{
public:
    using EISplashScreenWD::theCountDownNumber;
    int startCount = 1;

protected:
    void Event_Open() override
    {
        EISplashScreenWD::Event_Open();
        theCountDownNumber = startCount;
    }
};

TEST(EISplashScreenWDTest, DesignValuesAndTheEditionPicture)
{
    EISplashScreenWD* splash = EISplashScreenWD::Instance();
    EXPECT_EQ(EISplashScreenWD::Instance(), splash);
    EXPECT_EQ(splash->Content()->size(), QSize(495, 219));
    EXPECT_EQ(splash->Title(), "Untitled");
    EXPECT_TRUE(splash->windowFlags().testFlag(Qt::FramelessWindowHint));
    auto* canvas = splash->ControlAs<Canvas>("EISplashScreenCanvas");
    EXPECT_EQ(canvas->geometry(), QRect(0, 0, 495, 219));
    ASSERT_NE(ProjectResources::SplashScreen_ita(), nullptr);
    EXPECT_EQ(canvas->Backdrop().cacheKey(), ProjectResources::SplashScreen_ita()->cacheKey())
        << "the design picture until the canvas opens";
    auto* timer = splash->ControlAs<Timer>("Timer1");
    EXPECT_EQ(timer->Period(), 1000);
    EXPECT_EQ(timer->Mode(), Timer::ModeMultiple);

    splash->Show();
    EXPECT_EQ(canvas->Backdrop().cacheKey(), ProjectResources::SplashScreen_esp()->cacheKey());
    EXPECT_EQ(splash->theCountDownNumber, 1);
    splash->Close();
}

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
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(splash.isNull()) << "closed and gone after one tick";
}

TEST(EISplashScreenWDTest, ALargerCountClosesAtThatTick)
{
    auto* splash = Window::New<SplashProbe>();
    splash->startCount = 3;
    QPointer<SplashProbe> guard(splash);
    bool closed = false;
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

} // namespace
