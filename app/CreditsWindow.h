// CreditsWindow: the people who made the program, opened from the About window.
#pragma once

#include "app/AppLog.h"
#include "platform/window/Window.h"

class CreditsWindow : public Window
{
    Q_OBJECT
public:
    const QLoggingCategory& LogCategory() const override { return lcApp(); }
    static CreditsWindow* Instance() { return Window::Instance<CreditsWindow>(); }

protected:
    void Layout() override;
    void _CreateControls0() override;
    void AddMenuHandlers() override {}
    void CreditsTEXT_Open(QObject* label);
    void PushButton1_Action(QObject* button);
};
