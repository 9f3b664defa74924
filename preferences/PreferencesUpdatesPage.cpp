// PreferencesWD's Updates page: automatic checking as stored, the status
// line, and Check Now with the window's own update checker.
#include "preferences/PreferencesWD.h"

#include "platform/ChasingArrows.h"
#include "preferences/PreferencesRules.h"
#include "prefs/PrefsFileChoices.h"
#include "prefs/TolvekPrefs.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

void PreferencesWD::RefreshControls()
{
    TolvekPrefs* prefs = context.prefs;
    if (!prefs)
        return;
    // The stored setting alone: the box shows what OK would keep.
    m_AllowCHK->setChecked(prefs->getBoolValue(QStringLiteral("AutoCheckForUpdates")));
    const PrefDate last = prefs->getDateValue(QStringLiteral("LastUpdateCheck"));
    m_LastCheckTEXT->setText(PreferencesRules::LastRunStatus(*last, PrefsFileChoices::dateToTotalSeconds(*last)));
}

void PreferencesWD::CheckBTN_Action() {}

void PreferencesWD::UpdateCheck_CallError(int) {}

void PreferencesWD::UpdateCheck_CallUpdateAvailable() {}

void PreferencesWD::setChecking(bool checking)
{
    m_checking = checking;
    for (QWidget* control : {static_cast<QWidget*>(m_CheckBTN), static_cast<QWidget*>(m_AllowCHK),
                             static_cast<QWidget*>(m_SaveBTN), static_cast<QWidget*>(m_CancelBTN)})
        control->setEnabled(!checking);
    m_ChasingArrows1->setVisible(checking);
}

void PreferencesWD::Event_Close()
{
}
