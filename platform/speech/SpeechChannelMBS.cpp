// SpeechChannelMBS on the shared espeak-ng engine: into memory on the calling
// thread, or onto the sound output through a playback of its own.
#include "platform/speech/SpeechChannelMBS.h"

#include "platform/speech/SpeechPlayback.h"

SpeechChannelMBS::SpeechChannelMBS(const EspeakEngine::Setup& setup, const QByteArray& voice)
    : setup_(setup), voice_(voice)
{
}

SpeechChannelMBS::~SpeechChannelMBS() = default;

bool SpeechChannelMBS::Speak(const QString& text)
{
    samples_.clear();
    if (setup_.output == EspeakEngine::Output::Device) {
        if (!playback_)
            playback_ = std::make_unique<SpeechPlayback>();
        return playback_->Start(setup_, voice_, rate_, text);
    }
    const EspeakEngine::Sink keep = [this](const qint16* samples, int count) {
        samples_.append(QVector<qint16>(samples, samples + count));
        return true;
    };
    return EspeakEngine::instance().speak(setup_, voice_, rate_, text, keep);
}

void SpeechChannelMBS::Stop()
{
    if (playback_)
        playback_->Stop();
}

int SpeechChannelMBS::Busy() const
{
    return playback_ && playback_->Playing() ? 1 : 0;
}
