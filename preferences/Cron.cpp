// Cron: the daily rule and the tick.
#include "preferences/Cron.h"

#include "preferences/BgVersionCheckThread.h"
#include "preferences/CheckUnderWay.h"
#include "preferences/PreferencesLog.h"
#include "preferences/UpdateCheckContext.h"
#include "prefs/PrefKeys.h"
#include "prefs/PrefsFileChoices.h"
#include "prefs/TolvekPrefs.h"

#include <QCoreApplication>

Cron::Cron(int period, QObject* parent) : Timer(parent)
{
    SetLogCategory(lcPreferences());
    SetMode(ModeOff);
    SetPeriod(period);
    connect(this, &Timer::Action, this, &Cron::Event_Action);
}

bool Cron::ShouldStartBackgroundCheck(double now, double last, bool checkInProgress)
{
    return now - last > 86400.0 && !checkInProgress;
}

void Cron::Event_Action()
{
    const UpdateCheckContext& context = UpdateCheckContext::current();
    if (!context.prefs)
        return;
    // A missing date reads as now, so such a store waits for a check from the menu.
    const double last =
        PrefsFileChoices::dateToTotalSeconds(*context.prefs->getDateValue(PrefKeys::LastUpdateCheck));
    if (ShouldStartBackgroundCheck(context.Now(), last, CheckUnderWay::any()))
        (new BgVersionCheckThread(QCoreApplication::instance()))->Run();
}
