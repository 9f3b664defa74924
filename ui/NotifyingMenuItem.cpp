// Claim-and-dispatch of the Window menu's items.
#include "ui/NotifyingMenuItem.h"

#include "ui/DBCModule.h"

MenuHandlerRef NotifyingMenuItem::ActiveHandler() const
{
    try {
        // The handler is returned by value as a shared reference, so the caller keeps it alive
        // even if it is removed from the item later.
        return m_activeHandler;
    } catch (const RuntimeException& err) {
        DBCModule::LogException(err, QStringLiteral("NotifyingMenuItem.GetActiveHandler"));
    }
}

void NotifyingMenuItem::SetActiveHandler(const MenuHandlerRef& handler)
{
    try {
        m_activeHandler = handler;
        DBCModule::Ensure(m_activeHandler == handler);
    } catch (const RuntimeException& err) {
        DBCModule::LogException(err, QStringLiteral("NotifyingMenuItem.SetActiveHandler"));
    }
}

void NotifyingMenuItem::AddHandler(const MenuHandlerRef& handler)
{
    try {
        DBCModule::Require(handler != nullptr);
        // IndexOf compares raw pointers, so a repeated handler keeps its first place: adding A, B,
        // A leaves [A, B].
        if (IndexOf(handler.get()) == -1)
            m_handlers.append(handler);
        DBCModule::Ensure(IndexOf(handler.get()) > -1);
    } catch (const RuntimeException& err) {
        DBCModule::LogException(err, QStringLiteral("NotifyingMenuItem.AddHandler"));
    }
}

void NotifyingMenuItem::RemoveHandler(const MenuHandlerRef& handler)
{
    try {
        DBCModule::Require(handler != nullptr);
        const int index = IndexOf(handler.get());
        // Removing an absent handler is a no-op.
        if (index > -1)
            m_handlers.removeAt(index);
        // The active handler stays until the next enabling pass resets it.
        DBCModule::Ensure(IndexOf(handler.get()) == -1);
    } catch (const RuntimeException& err) {
        DBCModule::LogException(err, QStringLiteral("NotifyingMenuItem.RemoveHandler"));
    }
}

int NotifyingMenuItem::IndexOf(const MenuHandler* handler) const
{
    try {
        for (int i = 0; i < m_handlers.size(); ++i) {
            if (m_handlers.at(i).get() == handler)
                return i;
        }
        return -1;
    } catch (const RuntimeException& err) {
        DBCModule::LogException(err, QStringLiteral("NotifyingMenuItem.IndexOf"));
    }
}

bool NotifyingMenuItem::Event_Action()
{
    try {
        // The local copy keeps the handler alive while PerformAction runs, even if the action
        // resets the active handler or drops its last other owner.
        const MenuHandlerRef handler = m_activeHandler;
        if (!handler)
            return false;
        return handler->PerformAction(this);
    } catch (const RuntimeException& err) {
        DBCModule::LogException(err, QStringLiteral("NotifyingMenuItem.Action"));
    }
}

void NotifyingMenuItem::Event_EnableMenu()
{
    try {
        // Clearing first means that if no handler claims in this pass, Event_Action returns false.
        SetActiveHandler(nullptr);
        // A handler may change the list while it runs; the pass walks the list as it was.
        const QList<MenuHandlerRef> handlers = m_handlers;
        // Handlers are asked in the order they were added.
        for (const MenuHandlerRef& handler : handlers)
            handler->MenuEnable(this);
    } catch (const RuntimeException& err) {
        DBCModule::LogException(err, QStringLiteral("NotifyingMenuItem.EnableMenu"));
    }
}
