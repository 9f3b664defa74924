// Minimize: claims while its window is the front non-floating window;
// minimizes it when the window allows that.
#pragma once

#include "ui/AbstractMenuHandler.h"

#include <QPointer>

class Window;

class MinimizeWindowMenuHandler : public AbstractMenuHandler
{
public:
    explicit MinimizeWindowMenuHandler(Window* w);

protected:
    bool Event_Action(NotifyingMenuItem* item) override;
    void Event_EnableMenu(NotifyingMenuItem* item) override;

private:
    QPointer<Window> window;
};
