// Bring All to Front: claims while a window is open; restacks every window
// directly behind the one before it, the frontmost shown first.
#pragma once

#include "ui/AbstractMenuHandler.h"

class BringAllToFrontMenuHandler : public AbstractMenuHandler
{
protected:
    bool Event_Action(NotifyingMenuItem* item) override;
    void Event_EnableMenu(NotifyingMenuItem* item) override;
};
