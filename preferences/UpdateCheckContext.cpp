// UpdateCheckContext: the run's one context and its helpers.
#include "preferences/UpdateCheckContext.h"

#include "preferences/VersionCheckResultsWD.h"
#include "prefs/PrefKeys.h"
#include "prefs/PrefsFileChoices.h"
#include "prefs/TolvekPrefs.h"
#include "ui/AppFlags.h"

#include <QDateTime>
#include <memory>

UpdateCheckContext& UpdateCheckContext::current()
{
    static UpdateCheckContext context;
    return context;
}

double UpdateCheckContext::Now() const
{
    return now ? now() : PrefsFileChoices::dateToTotalSeconds(QDateTime::currentDateTime());
}

void UpdateCheckContext::StampLastUpdateCheck() const
{
    if (prefs)
        prefs->setValue(PrefKeys::LastUpdateCheck,
                        PrefValue(std::make_shared<QDateTime>(PrefsFileChoices::dateFromTotalSeconds(Now()))));
}

void UpdateCheckContext::AnnounceUpdate(const QString& url, const QString& title, const QString& text,
                                        bool unasked) const
{
    StampLastUpdateCheck();
    ShowResults(url, title, text, unasked);
    AppFlags::updateCheckInProgress = false;
}

void UpdateCheckContext::ShowResults(const QString& url, const QString& title, const QString& text,
                                     bool unasked) const
{
    if (showResults)
        showResults(url, title, text);
    else
        VersionCheckResultsWD::Run(url, title, text, unasked);
}
