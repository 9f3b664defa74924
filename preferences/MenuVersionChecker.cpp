// MenuVersionChecker: the alert per outcome.
#include "preferences/MenuVersionChecker.h"

#include "platform/desktop/Desktop.h"
#include "preferences/UpdateCheckContext.h"
#include "ui/Locales.h"

#include <utility>

MenuVersionChecker::MenuVersionChecker(QObject* parent) : VersionCheckClass(parent)
{
    connect(this, &VersionCheckClass::CallError, this, &MenuVersionChecker::Event_CallError);
    connect(this, &VersionCheckClass::CallUpdateAvailable, this, &MenuVersionChecker::Event_CallUpdateAvailable);
}

void MenuVersionChecker::Event_CallError(int code)
{
    // The stamp and the token's end come before any alert, so neither waits while the alert is on
    // screen.
    const UpdateCheckContext& context = UpdateCheckContext::current();
    context.StampLastUpdateCheck();
    endUnderWay();
    Desktop::beep();
    // Code 0 is the no-updates message; only the first "%a" in it is replaced with the application
    // name.
    if (code == 0) {
        QString explanation = Locales::kMENUFileCheckUpdatesNoUpdatesTEXT();
        const qsizetype at = explanation.indexOf(QLatin1String("%a"));
        if (at >= 0)
            explanation.replace(at, 2, context.ApplicationName);
        Desktop::alert(Locales::kMENUFileCheckUpdatesErrorTEXT2(), explanation, 1, QString());
    } else if (code == 1) {
        Desktop::alert(Locales::kMENUFileCheckUpdatesErrorTEXT(), Locales::kPrefWDErrMsg3TEXT(), 1, QString());
    } else if (code >= 2 && code <= 98) {
        Desktop::alert(Locales::kMENUFileCheckUpdatesErrorTEXT(),
                       Locales::kPrefWDErrMsg8TEXT() + QLatin1Char('(') + QString::number(code) + QLatin1Char(')'), 1,
                       QString());
    } else {
        // Any other code, such as -1 for a time-out or anything from 99 up, gets the send-email
        // dialog.
        Desktop::messageDialog(3, QStringLiteral("OK"), Locales::kMessageAlertSendEmail(),
                               Locales::kExplanationAlertSendEmail());
    }
    deleteLater();
}

void MenuVersionChecker::Event_CallUpdateAvailable()
{
    const VersionsFile::UpdateFields& read = update();
    // takeUnderWay hands the token on, so the check stays under way until the update results
    // window has gone.
    UpdateCheckContext::current().AnnounceUpdate(read.updateURL, read.updateTitle, read.updateText, takeUnderWay());
    deleteLater();
}
