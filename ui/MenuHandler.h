// MenuHandler: what the Window menu's items ask of a handler object: take
// part in the enabling pass, and carry out the command when it won the item.
#pragma once

#include <memory>

class NotifyingMenuItem;

class MenuHandler
{
public:
    virtual ~MenuHandler() = default;
    virtual bool PerformAction(NotifyingMenuItem* item) = 0;
    virtual void MenuEnable(NotifyingMenuItem* item) = 0;
};

// Handlers are shared: an item, the window's entry in the menu and the
// item's active handler may all hold the same one.
using MenuHandlerRef = std::shared_ptr<MenuHandler>;
