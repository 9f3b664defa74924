// PreferencesWD's Updates page: automatic checking as stored, the status
// line, and Check Now with the window's own update checker.
#include "preferences/PreferencesWD.h"

#include "platform/desktop/Desktop.h"
#include "platform/window/ChasingArrows.h"
#include "preferences/PreferencesRules.h"
#include "preferences/UpdateCheckContext.h"
#include "preferences/VersionCheckClass.h"
#include "prefs/PrefKeys.h"
#include "prefs/PrefsFileChoices.h"
#include "prefs/TolvekPrefs.h"
#include "ui/Locales.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

void PreferencesWD::RefreshControls()
{
    TolvekPrefs* prefs = context.prefs;
    if (!prefs)
        return;
    // The stored setting alone: the box shows what OK would keep.
    m_AllowCHK->setChecked(prefs->getBoolValue(PrefKeys::AutoCheckForUpdates));
    const PrefDate last = prefs->getDateValue(PrefKeys::LastUpdateCheck);
    m_LastCheckTEXT->setText(PreferencesRules::LastRunStatus(*last, PrefsFileChoices::dateToTotalSeconds(*last)));
}

void PreferencesWD::CheckBTN_Action()
{
    const UpdateCheckContext& updates = UpdateCheckContext::current();
    m_UpdateCheck->setProduct({.name = updates.ApplicationName,
                               .version = updates.version,
                               .localization = Locales::kLangCurrent(),
                               .tag = updates.versionCheckingTag});
    setChecking(true);
    // Not tested first: the page's check runs even beside a menu or daily one.
    m_UpdateCheck->setUnderWay(CheckUnderWay::begin());
    m_UpdateCheck->CallCheckForUpdate();
}

void PreferencesWD::UpdateCheck_CallError(int code)
{
    UpdateCheckContext::current().StampLastUpdateCheck();
    setChecking(false);
    m_UpdateCheck->endUnderWay();
    Desktop::beep();
    m_LastCheckTEXT->setText(PreferencesRules::CheckResultStatus(code));
}

void PreferencesWD::UpdateCheck_CallUpdateAvailable()
{
    const UpdateCheckContext& updates = UpdateCheckContext::current();
    updates.StampLastUpdateCheck();
    setChecking(false);
    // The results window is modal; the check ends once it has closed.
    const VersionsFile::UpdateFields update = m_UpdateCheck->update();
    updates.ShowResults(update.updateURL, update.updateTitle, update.updateText);
    m_UpdateCheck->endUnderWay();
}

void PreferencesWD::setChecking(bool checking)
{
    m_checking = checking;
    // The keys rest on the turning arrows while the check runs, also across
    // a switch to another program, and come back to where they were (to
    // Check Now when it had them or none did).
    if (checking) {
        m_ChasingArrows1->setVisible(true);
        m_checkingOff.turnOff({m_CheckBTN, m_AllowCHK, m_SaveBTN, m_CancelBTN}, m_ChasingArrows1);
    } else {
        m_checkingOff.turnOn(m_CheckBTN);
        m_ChasingArrows1->setVisible(false);
    }
}

void PreferencesWD::Event_Close()
{
    // The close box stays usable while the page's check runs: that check
    // ends here, unreported, and no longer holds the other checks back.
    if (!m_checking)
        return;
    m_UpdateCheck->Abort();
    setChecking(false);
    m_UpdateCheck->endUnderWay();
}
