// Window list entry handler.
#include "ui/WindowListMenuHandler.h"

#include "platform/window/Window.h"
#include "ui/DBCModule.h"
#include "ui/NotifyingMenuItem.h"

// When w is null the Require check fails and the catch only logs it, so window stays null and both
// event methods then do nothing.
WindowListMenuHandler::WindowListMenuHandler(Window* w)
{
    try {
        DBCModule::Require(w != nullptr);
        window = w;
        DBCModule::Ensure(window != nullptr);
    } catch (const RuntimeException& err) {
        DBCModule::LogException(err, QStringLiteral("WindowListMenuHandler.Constructor"));
    }
}

bool WindowListMenuHandler::Event_Action(NotifyingMenuItem*)
{
    try {
        if (window)
            window->Show();
        return true;
    } catch (const RuntimeException& err) {
        DBCModule::LogException(err, QStringLiteral("WindowListMenuHandler.Action"));
    }
}

void WindowListMenuHandler::Event_EnableMenu(NotifyingMenuItem* item)
{
    try {
        if (!window)
            return;
        // shared_from_this only works while this handler is owned by a shared_ptr, as the
        // make_shared in WindowMenuItem::AddWindowToMenu gives it.
        item->SetActiveHandler(shared_from_this());
        // The title is read again on each enabling, so a renamed window shows its new title; a
        // 40-character title shows its first 31.
        item->SetText(window->Title().left(31));
        item->SetChecked(window == Window::WindowAt(0));
        item->Enable();
    } catch (const RuntimeException& err) {
        DBCModule::LogException(err, QStringLiteral("WindowListMenuHandler.EnableMenu"));
    }
}
