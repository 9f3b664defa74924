// SpeechChannelMBS on the shared espeak-ng engine.
#include "platform/speech/SpeechChannelMBS.h"

SpeechChannelMBS::SpeechChannelMBS(const EspeakEngine::Setup& setup, const QByteArray& voice)
    : setup_(setup), voice_(voice)
{
}

bool SpeechChannelMBS::Speak(const QString& text)
{
    samples_.clear();
    return EspeakEngine::instance().speak(setup_, voice_, rate_, text, &samples_);
}

void SpeechChannelMBS::Stop()
{
    EspeakEngine::instance().cancel(setup_);
}

int SpeechChannelMBS::Busy() const
{
    return EspeakEngine::instance().isPlaying(setup_) ? 1 : 0;
}
