// BgVersionCheck: silent outcomes but one.
#include "preferences/BgVersionCheck.h"

#include "preferences/UpdateCheckContext.h"

#include <utility>

BgVersionCheck::BgVersionCheck(QObject* parent) : VersionCheckClass(parent)
{
    // Each outcome comes from a VersionCheckClass signal, and each handler reports once and then
    // deletes the checker, so nothing else has to end it.
    connect(this, &VersionCheckClass::CallError, this, &BgVersionCheck::Event_CallError);
    connect(this, &VersionCheckClass::CallUpdateAvailable, this, &BgVersionCheck::Event_CallUpdateAvailable);
}

void BgVersionCheck::Event_CallError(int)
{
    // Stamping on a failure too means the daily rule in Cron waits a full day from now instead of
    // retrying on the next tick.
    UpdateCheckContext::current().StampLastUpdateCheck();
    endUnderWay();
    deleteLater();
}

void BgVersionCheck::Event_CallUpdateAvailable()
{
    const VersionsFile::UpdateFields& read = update();
    // The token goes with the update, so the check counts as under way until the results window is
    // gone.
    UpdateCheckContext::current().AnnounceUpdate(read.updateURL, read.updateTitle, read.updateText, takeUnderWay(),
                                                 true);
    deleteLater();
}
