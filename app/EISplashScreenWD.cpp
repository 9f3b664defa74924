// Splash window: design values, the edition's picture, the count-down.
#include "app/EISplashScreenWD.h"

#include "app/AfterFirstPaint.h"
#include "app/AppTypeConst.h"
#include "platform/window/Canvas.h"
#include "platform/window/Timer.h"
#include "ui/ProjectResources.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPointer>

void EISplashScreenWD::ShowAtStart()
{
    // A QPointer becomes null if the window is deleted while it shows, and the check after
    // ShowModal relies on that.
    QPointer<EISplashScreenWD> splash = Instance();
    // Once the splash has painted, asking for the font families and the application font's metrics
    // loads the font system while the picture is on screen.
    AfterFirstPaint(splash, [] {
        QFontDatabase::families();
        QFontMetrics(QApplication::font()).height();
    });
    // Returns once the splash has closed.
    splash->ShowModal();
    // Closed: deleted now rather than after the start-up, which builds the
    // main window first.
    if (splash && !splash->isVisible()) {
        delete splash;
        ProjectResources::ReleaseSplashScreens();
    }
}

void EISplashScreenWD::Layout()
{
    SetBackdrop(ProjectResources::SplashScreen_deu());
    ApplyDesign({.width = 495, .height = 219, .frame = 4, .title = QStringLiteral("Untitled"), .resizeable = false,
                 .liveResize = false});
}

void EISplashScreenWD::_CreateControls0()
{
    auto* canvas = CreateControl<Canvas>({.name = QStringLiteral("EISplashScreenCanvas"), .left = 0, .top = 0,
                                          .width = 495, .height = 219, .acceptFocus = false});
    // This is a default picture: EISplashScreenCanvas_Open replaces it for the eg, es and ei
    // editions, and other editions keep this one.
    canvas->SetBackdrop(ProjectResources::SplashScreen_ita());
    canvas->SetEraseBackground(true);
    BindOpen(canvas, [this](QObject* c) { EISplashScreenCanvas_Open(c); });

    // Repeats every second, and each tick counts theCountDownNumber down.
    Timer* timer = CreateTimer(QStringLiteral("Timer1"), 1000, Timer::ModeMultiple);
    BindEvent(timer, &Timer::Action, "Action", [this, timer] { Timer1_Action(timer); });
}

void EISplashScreenWD::EISplashScreenCanvas_Open(QObject* control)
{
    auto* canvas = static_cast<Canvas*>(control);
    const QString edition = AppTypeConst::buildEdition().left(2);
    if (edition == QLatin1String("eg"))
        canvas->SetBackdrop(ProjectResources::SplashScreen_deu());
    else if (edition == QLatin1String("es"))
        canvas->SetBackdrop(ProjectResources::SplashScreen_esp());
    else if (edition == QLatin1String("ei"))
        canvas->SetBackdrop(ProjectResources::SplashScreen_ita());
}

void EISplashScreenWD::Timer1_Action(QObject*)
{
    // Counts down to 1, then closes on the next tick. With 3, the window closes on the third tick;
    // with the 1 set by Event_Open, it closes on the first, about a second after opening.
    if (1 < theCountDownNumber)
        --theCountDownNumber;
    else
        Close();
}

void EISplashScreenWD::Event_Open()
{
    theCountDownNumber = 1;
}
