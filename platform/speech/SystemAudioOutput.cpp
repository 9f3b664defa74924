// SystemAudioOutput on pcaudiolib.
#include "platform/speech/SystemAudioOutput.h"

#include "platform/core/PlatformLog.h"

#include <pcaudiolib/audio.h>

SystemAudioOutput::~SystemAudioOutput()
{
    // object_ stays null when Open never made one, and only an opened object is closed before it
    // is destroyed.
    if (!object_)
        return;
    if (open_)
        audio_object_close(object_);
    audio_object_destroy(object_);
}

bool SystemAudioOutput::Open(int sampleRate)
{
    // Once open, further calls succeed without touching the device; after a failed open, the
    // object made then is used again.
    if (open_)
        return true;
    // Making the object already tries the sound server; none gives null.
    if (!object_)
        object_ = create_audio_device_object(nullptr, "Dictionary", "Speech");
    // A sample rate of 0 or below is refused after the object is made, and the object is kept for
    // a later Open.
    if (!object_ || sampleRate <= 0)
        return false;
    // One channel of signed 16-bit little-endian samples, the format of the qint16 buffers Write
    // takes.
    const int error = audio_object_open(object_, AUDIO_OBJECT_FORMAT_S16LE, uint32_t(sampleRate), 1);
    if (error != 0) {
        qCWarning(lcPlatform).noquote() << "sound output:" << audio_object_strerror(object_, error);
        return false;
    }
    open_ = true;
    return true;
}

bool SystemAudioOutput::Write(const qint16* samples, int count)
{
    if (!open_)
        return false;
    // count is in samples, widened before the multiply: 512 samples are 1024 bytes.
    const int error = audio_object_write(object_, samples, size_t(count) * sizeof(qint16));
    if (error != 0) {
        qCWarning(lcPlatform).noquote() << "sound output:" << audio_object_strerror(object_, error);
        return false;
    }
    return true;
}

// Drain waits for written sound to finish, while Flush discards it; both do nothing on an output
// that is not open.
void SystemAudioOutput::Drain()
{
    if (open_)
        audio_object_drain(object_);
}

void SystemAudioOutput::Flush()
{
    if (open_)
        audio_object_flush(object_);
}
