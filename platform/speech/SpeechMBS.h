// SpeechMBS: the speech synthesizer (espeak-ng) with its installed voices,
// numbered from 1 in a fixed order.
#pragma once

#include "platform/speech/EspeakEngine.h"

#include <QString>
#include <memory>
#include <optional>

class VoiceMBS;

class SpeechMBS {
public:
    using Output = EspeakEngine::Output;

    // The engine is one per process: the first synthesizer that loads it fixes
    // its data folder and output, and a synthesizer asking for others is not available.
    struct Options {
        QString dataPath;             // espeak-ng data folder; empty = the installed one
        Output output = Output::Device;
        std::optional<bool> audioDevice; // unset = try to open one on the system
    };

    // The installed engine speaking on the audio device.
    SpeechMBS();
    explicit SpeechMBS(const Options& options);

    // False without an engine, without voices, or (speaking on the device) without an audio device.
    bool Available() const { return available_; }
    int VoiceCount() const { return int(voices_.size()); }
    // Voice number i, counted from 1; null outside 1..VoiceCount.
    std::shared_ptr<VoiceMBS> Voice(int i) const;
    // espeak-ng's own default voice ("en"), else the first English one, else the first.
    std::shared_ptr<VoiceMBS> DefaultVoice() const;
    int SampleRate() const;

    // Whether a sound output can really be opened now (a socket file left
    // by a crashed sound server is not one).
    static bool audioDevicePresent();

private:
    EspeakEngine::Setup setup_;
    QList<EspeakEngine::VoiceInfo> voices_;
    bool available_ = false;
};
