// NotifyingMenuItem: an item of the Window menu that does not act by itself.
// Its handlers claim it during the enabling pass; the last claimer gets the command.
#pragma once

#include "platform/menus/MenuItem.h"
#include "ui/MenuHandler.h"

#include <QList>

class NotifyingMenuItem : public MenuItem
{
    Q_OBJECT
public:
    using MenuItem::MenuItem;

    // The handler that claimed the item in the latest enabling pass, or null.
    MenuHandlerRef ActiveHandler() const;
    void SetActiveHandler(const MenuHandlerRef& handler);

    // Each handler is held once, in the order of addition; null raises RequireException.
    void AddHandler(const MenuHandlerRef& handler);
    void RemoveHandler(const MenuHandlerRef& handler);
    // Position of `handler` among the handlers, -1 when absent.
    int IndexOf(const MenuHandler* handler) const;
    int HandlerCount() const { return int(m_handlers.size()); }

    // Runs the active handler's PerformAction; false when nobody claimed the item.
    bool Event_Action() override;
    // Clears the active handler, then lets every handler claim in order.
    void Event_EnableMenu() override;

private:
    MenuHandlerRef m_activeHandler;
    QList<MenuHandlerRef> m_handlers;
};
