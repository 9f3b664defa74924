// Minimize handler.
#include "ui/MinimizeWindowMenuHandler.h"

#include "platform/window/Window.h"
#include "ui/DBCModule.h"

// The window is held through a QPointer, so once the window is destroyed the field reads null and
// neither event below touches it.
MinimizeWindowMenuHandler::MinimizeWindowMenuHandler(Window* w)
{
    try {
        DBCModule::Require(w != nullptr);
        window = w;
        DBCModule::Ensure(window != nullptr);
    } catch (const RuntimeException& err) {
        DBCModule::LogException(err, QStringLiteral("MinimizeWindowMenuHandler.Constructor"));
    }
}

bool MinimizeWindowMenuHandler::Event_Action(NotifyingMenuItem*)
{
    try {
        // Returns true even when the window cannot collapse, so the command still counts as
        // handled.
        if (window && window->Collapsible())
            window->Collapse();
        return true;
    } catch (const RuntimeException& err) {
        DBCModule::LogException(err, QStringLiteral("MinimizeWindowMenuHandler.Action"));
    }
}

void MinimizeWindowMenuHandler::Event_EnableMenu(NotifyingMenuItem* item)
{
    try {
        // Only the handler of the front non-floating window claims, even when a floating window
        // lies above it.
        if (window && window == Window::FrontNonFloatingWindow())
            Claim(item);
    } catch (const RuntimeException& err) {
        DBCModule::LogException(err, QStringLiteral("MinimizeWindowMenuHandler.EnableMenu"));
    }
}
