// IconizeFunction: the Window menu's Iconize handler. It claims the item
// while any window is shown and iconizes the main window: the mini window
// shows, then the main window hides.
#pragma once

#include "ui/AbstractMenuHandler.h"

class IconizeFunction : public AbstractMenuHandler
{
protected:
    bool Event_Action(NotifyingMenuItem* item) override;
    void Event_EnableMenu(NotifyingMenuItem* item) override;
};
