// Zoom handler.
#include "ui/ZoomWindowMenuHandler.h"

#include "platform/window/Window.h"
#include "ui/DBCModule.h"

// When w is null the Require check fails and is only logged, so window stays null and Event_Action
// then changes nothing.
ZoomWindowMenuHandler::ZoomWindowMenuHandler(Window* w)
{
    try {
        DBCModule::Require(w != nullptr);
        window = w;
        DBCModule::Ensure(window != nullptr);
    } catch (const RuntimeException& err) {
        DBCModule::LogException(err, QStringLiteral("ZoomWindowMenuHandler.Constructor"));
    }
}

bool ZoomWindowMenuHandler::Event_Action(NotifyingMenuItem*)
{
    try {
        if (!window)
            return true;
        // The first choice stores the current bounds and fills the screen; the next restores them.
        // The two alternate through isZoomed.
        if (isZoomed) {
            window->SetLeft(oldLeft);
            window->SetTop(oldTop);
            window->SetWidth(oldWidth);
            window->SetHeight(oldHeight);
        } else {
            oldLeft = window->Left();
            oldTop = window->Top();
            oldWidth = window->Width();
            oldHeight = window->Height();
            const QRect screen = Window::ScreenAvailable(0);
            window->SetLeft(screen.left());
            // The top always comes to 100. For an available area with top 25 and height 800, the
            // top is 25+75=100 and the height is 800-100+25=725, so the bottom lands at 825, the
            // area's bottom.
            window->SetTop(screen.top() + (100 - screen.top()));
            window->SetWidth(screen.width());
            // The bottom edge lands on the bottom of the available area.
            window->SetHeight(screen.height() - window->Top() + screen.top());
        }
        // The flag flips only when every setter returned; if one throws, the state stays as it
        // was.
        isZoomed = !isZoomed;
        return true;
    } catch (const RuntimeException& err) {
        DBCModule::LogException(err, QStringLiteral("ZoomWindowMenuHandler.Action"));
    }
}

void ZoomWindowMenuHandler::Event_EnableMenu(NotifyingMenuItem* item)
{
    try {
        // Every registered window has a Zoom handler on the shared item, so only the frontmost
        // window's handler claims, and only when its ZoomIcon is on.
        if (window && window == Window::WindowAt(0) && window->ZoomIcon())
            Claim(item);
    } catch (const RuntimeException& err) {
        DBCModule::LogException(err, QStringLiteral("ZoomWindowMenuHandler.EnableMenu"));
    }
}
