// EISplashScreenWD: the splash window shown modally at start-up with the
// edition's picture; it closes itself at its one-second timer's first tick.
#pragma once

#include "app/AppLog.h"
#include "platform/window/Window.h"

class EISplashScreenWD : public Window
{
    Q_OBJECT
public:
    const QLoggingCategory& LogCategory() const override { return lcApp(); }
    // The open splash window, or a new one.
    static EISplashScreenWD* Instance() { return Window::Instance<EISplashScreenWD>(); }
    // The start-up's splash: shown until it closes, the font system loaded
    // meanwhile (the main window needs it; the splash's pictures do not),
    // then deleted with its pictures, which nothing else shows meanwhile.
    static void ShowAtStart();

    // Timer ticks still to wait before closing.
    int theCountDownNumber = 0;

protected:
    void Layout() override;
    void _CreateControls0() override;
    void EISplashScreenCanvas_Open(QObject* control);
    void Timer1_Action(QObject* timer);
    void AddMenuHandlers() override {}
    void Event_Open() override;
};
