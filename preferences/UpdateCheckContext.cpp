// UpdateCheckContext: the run's one context and its helpers.
#include "preferences/UpdateCheckContext.h"

#include "preferences/VersionCheckResultsWD.h"
#include "prefs/PrefKeys.h"
#include "prefs/PrefsFileChoices.h"
#include "prefs/TolvekPrefs.h"

#include <QDateTime>
#include <memory>
#include <utility>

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
                                        CheckUnderWay check, bool unasked) const
{
    StampLastUpdateCheck();
    // The daily check's window may stay open beside the others: the check
    // lasts until it has closed, so no second one opens meanwhile.
    auto held = std::make_shared<CheckUnderWay>(std::move(check));
    ShowResults(url, title, text, unasked, [held] { held->end(); });
}

void UpdateCheckContext::ShowResults(const QString& url, const QString& title, const QString& text, bool unasked,
                                     const std::function<void()>& closed) const
{
    if (showResults) {
        showResults(url, title, text);
        if (closed)
            closed();
    } else {
        VersionCheckResultsWD::Run(url, title, text, unasked, closed);
    }
}
