// PreferencesWD's Speech page: the synthesizer's voices in its order, the
// rate slider with its tick marks, and Try.
#include "preferences/PreferencesWD.h"

#include "platform/speech/SpeechChannelMBS.h"
#include "platform/speech/SpeechMBS.h"
#include "platform/speech/VoiceMBS.h"
#include "preferences/PreferencesRules.h"
#include "prefs/PrefKeys.h"
#include "prefs/TolvekPrefs.h"
#include "ui/SpeechFailedAlert.h"

#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <cmath>

// Without a main voice channel or a synthesizer, the voices list stays empty and Try stays off.
// Otherwise the list holds each of the synthesizer's voices and the slider shows the main
// channel's rate.
void PreferencesWD::LoadInitialSpeechPref()
{
    const std::shared_ptr<SpeechChannelMBS> channel =
        context.mainSpeechVoice ? context.mainSpeechVoice() : nullptr;
    if (!channel || !context.theSpeech) {
        m_TryBTN->setEnabled(false);
        // No voice to ask: the slider shows the rate last chosen, still the user's.
        const long stored = context.prefs ? std::lround(context.prefs->getDblValue(PrefKeys::VOICErate)) : 0;
        // A stored rate outside the slider's range leaves the slider's value as it was.
        if (stored >= m_SpeechSpeedSLIDE->minimum() && stored <= m_SpeechSpeedSLIDE->maximum())
            m_SpeechSpeedSLIDE->setValue(int(stored));
        return;
    }
    // Voices are numbered from 1, so list row n − 1 holds voice n.
    for (int n = 1; n <= context.theSpeech->VoiceCount(); ++n)
        m_SpeechVoicesLIST->addItem(context.theSpeech->Voice(n)->Name());
    m_TryBTN->setEnabled(m_SpeechVoicesLIST->count() > 0);

    // The stored voice index is 1-based too, so 0 gives row −1 and no row is selected.
    const int row = (context.prefs ? context.prefs->getIntValue(PrefKeys::VOICEindex) : 0) - 1;
    if (row >= 0 && row < m_SpeechVoicesLIST->count()) {
        m_SpeechVoicesLIST->setCurrentRow(row);
        m_SpeechVoicesLIST->scrollToItem(m_SpeechVoicesLIST->item(row), QAbstractItemView::PositionAtTop);
    }
    // The rate shown here is the main channel's own, not the stored one.
    m_SpeechSpeedSLIDE->setValue(int(std::lround(channel->Rate())));
}

void PreferencesWD::SpeechSpeedNOTCH_Paint(QPainter& g)
{
    const QPaintDevice* canvas = g.device();
    g.setPen(palette().color(QPalette::Dark));
    for (int x : PreferencesRules::SpeedTickPositions(canvas->width()))
        g.drawLine(x, 0, x, canvas->height());
}

void PreferencesWD::TryBTN_Action()
{
    // Without a synthesizer or a chosen voice there is nothing to try.
    const int row = selectedVoiceRow();
    if (!context.theSpeech || row < 0)
        return;
    // row + 1 turns the list row back into the synthesizer's 1-based voice number.
    const std::shared_ptr<VoiceMBS> voice = context.theSpeech->Voice(row + 1);
    if (!voice)
        return;
    // Each Try makes a new channel in TestVoice, replacing the one from the last Try. It speaks at
    // the slider's current rate, whether or not that rate is stored.
    TestVoice = voice->NewChannel();
    TestVoice->SetRate(double(m_SpeechSpeedSLIDE->value()));
    const QString phrase = QStringLiteral("Hello, I'm ") + m_SpeechVoicesLIST->item(row)->text()
                           + QStringLiteral(", your english assistant");
    // When Speak reports failure, TellSpeechFailed is called and the channel is dropped.
    if (!TestVoice->Speak(phrase)) {
        TellSpeechFailed();
        TestVoice.reset();
    }
}

int PreferencesWD::selectedVoiceRow() const
{
    const QList<QListWidgetItem*> selected = m_SpeechVoicesLIST->selectedItems();
    // The list allows a single selection, so the first selected item is the only one. −1 means no
    // voice is chosen.
    return selected.isEmpty() ? -1 : m_SpeechVoicesLIST->row(selected.first());
}
