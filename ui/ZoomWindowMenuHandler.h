// Zoom: claims while its window is the frontmost one and can be zoomed;
// toggles between the main screen's available width and height (top at
// 100) and the bounds the window had before.
#pragma once

#include "ui/AbstractMenuHandler.h"

#include <QPointer>

class Window;

class ZoomWindowMenuHandler : public AbstractMenuHandler
{
public:
    explicit ZoomWindowMenuHandler(Window* w);
    bool IsZoomed() const { return isZoomed; }

protected:
    bool Event_Action(NotifyingMenuItem* item) override;
    void Event_EnableMenu(NotifyingMenuItem* item) override;

private:
    QPointer<Window> window;
    int oldLeft = 0;
    int oldWidth = 0;
    int oldTop = 0;
    int oldHeight = 0;
    bool isZoomed = false;
};
