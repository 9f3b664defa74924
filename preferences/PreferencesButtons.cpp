// PreferencesWD's OK, Cancel and Restore: OK stores what the pages show and
// applies it at once; Cancel stores nothing; Restore resets the page on view.
#include "preferences/PreferencesWD.h"

#include "platform/core/Val.h"
#include "platform/speech/SpeechChannelMBS.h"
#include "platform/speech/SpeechMBS.h"
#include "platform/speech/VoiceMBS.h"
#include "platform/window/PagePanel.h"
#include "preferences/Cron.h"
#include "preferences/PreferencesRules.h"
#include "preferences/UpdateCheckContext.h"
#include "prefs/PrefKeys.h"
#include "prefs/TolvekPrefs.h"
#include "ui/AppearanceModule.h"
#include "ui/Locales.h"
#include "ui/SortedPopup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>

void PreferencesWD::SaveBTN_Action()
{
    TolvekPrefs* prefs = context.prefs;
    if (!prefs)
        return;
    const bool automatic = m_AllowCHK->isChecked();
    prefs->setValue(PrefKeys::AutoCheckForUpdates, PrefValue(automatic));
    if (Cron* timer = UpdateCheckContext::current().CheckTimer)
        timer->SetMode(automatic ? Timer::ModeMultiple : Timer::ModeOff);
    storeVoice();
    const QString fontBefore = prefs->getStrValue(PrefKeys::MainWDTextFont);
    const qint32 sizeBefore = prefs->getIntValue(PrefKeys::MainWDTextSize);
    storeFont();
    prefs->setValue(PrefKeys::LastPanel, PrefValue(qint32(m_Panel->Value())));
    // The user's own choice: worth saving even over settings out of reach.
    prefs->releaseSaving();
    // A file that cannot be written does not undo OK: the values hold for
    // this run, the window closes and the user hears of it from the writer.
    if (context.writePreferences)
        context.writePreferences();
    else
        prefs->writeToFile();
    const bool fontChanged = prefs->getStrValue(PrefKeys::MainWDTextFont) != fontBefore
                             || prefs->getIntValue(PrefKeys::MainWDTextSize) != sizeBefore;
    if (fontChanged && context.resultFontChanged)
        context.resultFontChanged();
    Close();
}

void PreferencesWD::storeVoice()
{
    const std::shared_ptr<SpeechChannelMBS> current = context.mainSpeechVoice ? context.mainSpeechVoice() : nullptr;
    TolvekPrefs* prefs = context.prefs;
    // Without a sound device there is no voice to choose, but the rate
    // chosen is kept for the next start that has one.
    if (!current || !context.theSpeech) {
        prefs->setValue(PrefKeys::VOICErate, PrefValue(qint32(m_SpeechSpeedSLIDE->value())));
        return;
    }
    std::shared_ptr<SpeechChannelMBS> channel = current;
    // No voice chosen: the main window keeps its voice (voices count from 1).
    const int row = selectedVoiceRow();
    if (row >= 0 && context.theSpeech->Voice(row + 1)) {
        prefs->setValue(PrefKeys::VOICEindex, PrefValue(qint32(row + 1)));
        channel = context.theSpeech->Voice(prefs->getIntValue(PrefKeys::VOICEindex))->NewChannel();
        if (context.setMainSpeechVoice)
            context.setMainSpeechVoice(channel);
    }
    prefs->setValue(PrefKeys::VOICErate, PrefValue(qint32(m_SpeechSpeedSLIDE->value())));
    channel->SetRate(double(m_SpeechSpeedSLIDE->value()));
}

void PreferencesWD::storeFont()
{
    // An empty list: the General page was never on view in this window.
    if (m_FontsPOPUP->count() == 0)
        return;
    // Neither an empty font name nor a size of 0 is a font to show text in.
    QString font = m_FontsPOPUP->currentText();
    // The face shown for a family that is not installed keeps that family's
    // name: OK alone changes nothing the user sees or has stored.
    if (!m_fontStandIn.isEmpty() && font == m_fontStandIn)
        font = m_fontStoodFor;
    if (!font.isEmpty())
        context.prefs->setValue(PrefKeys::MainWDTextFont, PrefValue(font));
    const qint32 size = CInt(m_SizePOPUP->currentText());
    if (size > 0)
        context.prefs->setValue(PrefKeys::MainWDTextSize, PrefValue(size));
}

void PreferencesWD::CancelBTN_Action()
{
    Close();
}

void PreferencesWD::RestoreButton_Action()
{
    switch (m_Panel->Value()) {
    case General: {
        AppearanceModule::SetThemeProperties(QString());
        m_FontsPOPUP->setCurrentIndex(fontRowFor(PreferencesRules::kDefaultFont));
        m_SizePOPUP->setCurrentIndex(
            SortedPopup::SearchWithListSorted(m_SizePOPUP, QString::number(PreferencesRules::kDefaultSize)));
        break;
    }
    case Speech:
        if (m_SpeechVoicesLIST->count() > 0) {
            m_SpeechVoicesLIST->setCurrentRow(0);
            m_SpeechVoicesLIST->scrollToItem(m_SpeechVoicesLIST->item(0), QAbstractItemView::PositionAtTop);
        }
        m_SpeechSpeedSLIDE->setValue(PreferencesRules::kDefaultRate);
        break;
    case Updates:
        // The timer runs at once, before OK; after Cancel it runs until the
        // next OK or the next start sets it from the store again.
        m_AllowCHK->setChecked(true);
        if (Cron* timer = UpdateCheckContext::current().CheckTimer)
            timer->SetMode(Timer::ModeMultiple);
        break;
    default:
        break;
    }
}

void PreferencesWD::RestoreButton_Open()
{
    if (Locales::kLangCurrent() == QLatin1String("German"))
        m_RestoreButton->resize(314, m_RestoreButton->height());
}
