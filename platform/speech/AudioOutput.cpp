// The choice between the system's sound output and a test's stand-in.
#include "platform/speech/AudioOutput.h"

#include "platform/internal/speech/SystemAudioOutput.h"

#include <QMutex>
#include <QMutexLocker>

namespace {

// Outputs are made on the GUI thread and by the probe; the lock keeps a
// test's swap from racing a maker that is running.
QMutex& factoryLock()
{
    static QMutex lock;
    return lock;
}

AudioOutput::Factory& factorySlot()
{
    static AudioOutput::Factory factory;
    return factory;
}

// The rate espeak-ng's voices speak at; any rate shows whether an output opens.
constexpr int kProbeRate = 22050;

} // namespace

std::unique_ptr<AudioOutput> AudioOutput::Make()
{
    QMutexLocker lock(&factoryLock());
    if (factorySlot())
        return factorySlot()();
    return std::make_unique<SystemAudioOutput>();
}

bool AudioOutput::CanOpen()
{
    const std::unique_ptr<AudioOutput> output = Make();
    return output && output->Open(kProbeRate);
}

void AudioOutput::setFactoryForTesting(Factory factory)
{
    QMutexLocker lock(&factoryLock());
    factorySlot() = std::move(factory);
}
