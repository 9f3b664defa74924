// SpeechMBS on the shared espeak-ng engine.
#include "platform/speech/SpeechMBS.h"

#include "platform/speech/AudioOutput.h"
#include "platform/speech/VoiceMBS.h"

SpeechMBS::SpeechMBS()
    : SpeechMBS(Options{})
{
}

SpeechMBS::SpeechMBS(const Options& options)
    : setup_{options.dataPath, options.output}
{
    const bool needsDevice = options.output == Output::Device;
    // Only probed when not given: the probe opens the real sound output.
    if (needsDevice && !(options.audioDevice ? *options.audioDevice : audioDevicePresent()))
        return;
    // voices() is empty when the engine cannot load or already runs with another data folder, so
    // available_ stays false; the early return above has the same effect when no audio device is
    // present.
    voices_ = EspeakEngine::instance().voices(setup_);
    available_ = !voices_.isEmpty();
}

std::shared_ptr<VoiceMBS> SpeechMBS::Voice(int i) const
{
    // With three voices, Voice(0) and Voice(4) give null, and Voice(1) is list index 0.
    if (i < 1 || i > voices_.size())
        return nullptr;
    const auto& info = voices_.at(i - 1);
    return std::make_shared<VoiceMBS>(setup_, info.name, info.identifier);
}

std::shared_ptr<VoiceMBS> SpeechMBS::DefaultVoice() const
{
    // The first pass matches an identifier "en" or one ending in "/en"; the second pass matches a
    // preferred language starting with "en".
    for (int i = 0; i < voices_.size(); ++i) {
        const QByteArray& id = voices_.at(i).identifier;
        if (id == "en" || id.endsWith("/en"))
            return Voice(i + 1);
    }
    for (int i = 0; i < voices_.size(); ++i) {
        if (voices_.at(i).language.startsWith("en"))
            return Voice(i + 1);
    }
    // With no voices, Voice(1) is null.
    return Voice(1);
}

int SpeechMBS::SampleRate() const
{
    // When unavailable, this gives 0 without loading the engine.
    return available_ ? EspeakEngine::instance().sampleRate(setup_) : 0;
}

bool SpeechMBS::audioDevicePresent()
{
    return AudioOutput::CanOpen();
}
