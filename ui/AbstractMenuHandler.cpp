// The base handler's checks and event raising, under the Window menu's
// exception policy (log, then raise the same exception again).
#include "ui/AbstractMenuHandler.h"

#include "ui/DBCModule.h"
#include "ui/NotifyingMenuItem.h"

bool AbstractMenuHandler::PerformAction(NotifyingMenuItem* item)
{
    try {
        DBCModule::Require(item != nullptr);
        return Event_Action(item);
    } catch (const RuntimeException& err) {
        DBCModule::LogException(err, QStringLiteral("AbstractMenuHandler.PerformAction"));
    }
}

void AbstractMenuHandler::MenuEnable(NotifyingMenuItem* item)
{
    try {
        DBCModule::Require(item != nullptr);
        Event_EnableMenu(item);
    } catch (const RuntimeException& err) {
        DBCModule::LogException(err, QStringLiteral("AbstractMenuHandler.MenuEnable"));
    }
}

bool AbstractMenuHandler::Event_Action(NotifyingMenuItem*)
{
    return false;
}

void AbstractMenuHandler::Event_EnableMenu(NotifyingMenuItem*)
{
}

void AbstractMenuHandler::Claim(NotifyingMenuItem* item)
{
    item->SetActiveHandler(shared_from_this());
    item->Enable();
}
