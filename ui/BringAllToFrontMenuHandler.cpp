// Bring All to Front handler.
#include "ui/BringAllToFrontMenuHandler.h"

#include "platform/window/Window.h"
#include "ui/DBCModule.h"

bool BringAllToFrontMenuHandler::Event_Action(NotifyingMenuItem*)
{
    try {
        // With no window open nothing is restacked, and true still reports the action as handled.
        if (Window::WindowCount() == 0)
            return true;
        Window::WindowAt(0)->Show();
        const int last = Window::WindowCount() - 1;
        // Each window goes behind the one before it, so the stack follows index order: with three
        // windows, window 1 goes behind window 0 and window 2 behind window 1.
        for (int i = 1; i <= last; ++i)
            Window::SendBehind(Window::WindowAt(i), Window::WindowAt(i - 1));
        return true;
    } catch (const RuntimeException& err) {
        DBCModule::LogException(err, QStringLiteral("BringAllToFrontMenuHandler.Action"));
    }
}

void BringAllToFrontMenuHandler::Event_EnableMenu(NotifyingMenuItem* item)
{
    try {
        if (Window::WindowCount() > 0)
            Claim(item);
    } catch (const RuntimeException& err) {
        DBCModule::LogException(err, QStringLiteral("BringAllToFrontMenuHandler.EnableMenu"));
    }
}
