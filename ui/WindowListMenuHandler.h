// The handler of one window's own entry in the Window menu: always claims,
// shows the window's current title (31 characters at most) with a check mark
// while it is the frontmost window, and brings the window up when chosen.
#pragma once

#include "ui/AbstractMenuHandler.h"

#include <QPointer>

class Window;

class WindowListMenuHandler : public AbstractMenuHandler
{
public:
    explicit WindowListMenuHandler(Window* w);

protected:
    bool Event_Action(NotifyingMenuItem* item) override;
    void Event_EnableMenu(NotifyingMenuItem* item) override;

private:
    QPointer<Window> window;
};
