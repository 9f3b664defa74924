// SystemAudioOutput: the system's sound output through pcaudiolib (PulseAudio
// or PipeWire's PulseAudio socket, else ALSA, else OSS), as espeak-ng itself
// would use it, but opened and closed by us so a failure can be seen and the
// next utterance can open it again.
#pragma once

#include "platform/speech/AudioOutput.h"

struct audio_object;

class SystemAudioOutput : public AudioOutput {
public:
    SystemAudioOutput() = default;
    ~SystemAudioOutput() override;
    SystemAudioOutput(const SystemAudioOutput&) = delete;
    SystemAudioOutput& operator=(const SystemAudioOutput&) = delete;

    bool Open(int sampleRate) override;
    bool Write(const qint16* samples, int count) override;
    void Drain() override;
    void Flush() override;

private:
    audio_object* object_ = nullptr;
    bool open_ = false;
};
