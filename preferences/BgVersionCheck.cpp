// BgVersionCheck: silent outcomes but one.
#include "preferences/BgVersionCheck.h"

#include "preferences/UpdateCheckContext.h"
#include "ui/AppFlags.h"

BgVersionCheck::BgVersionCheck(QObject* parent) : VersionCheckClass(parent)
{
    connect(this, &VersionCheckClass::CallError, this, &BgVersionCheck::Event_CallError);
    connect(this, &VersionCheckClass::CallUpdateAvailable, this, &BgVersionCheck::Event_CallUpdateAvailable);
}

void BgVersionCheck::Event_CallError(int)
{
    UpdateCheckContext::current().StampLastUpdateCheck();
    AppFlags::updateCheckInProgress = false;
    deleteLater();
}

void BgVersionCheck::Event_CallUpdateAvailable()
{
    UpdateCheckContext::current().AnnounceUpdate(updateURL, updateTitle, updateText, true);
    deleteLater();
}
