// AbstractMenuHandler: base of the Window menu's handlers. It checks the
// item and raises its two events, which subclasses handle: EnableMenu (claim
// the item by making yourself its ActiveHandler and enabling it) and Action.
#pragma once

#include "ui/MenuHandler.h"

class AbstractMenuHandler : public MenuHandler, public std::enable_shared_from_this<AbstractMenuHandler>
{
public:
    bool PerformAction(NotifyingMenuItem* item) override;
    void MenuEnable(NotifyingMenuItem* item) override;

protected:
    // The Action event; false when the subclass does not handle it.
    virtual bool Event_Action(NotifyingMenuItem* item);
    // The EnableMenu event.
    virtual void Event_EnableMenu(NotifyingMenuItem* item);
    // Makes this handler the item's active one and enables the item.
    void Claim(NotifyingMenuItem* item);
};
