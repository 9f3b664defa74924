// SystemAudioOutput on pcaudiolib, opened at the first output made.
#include "platform/internal/speech/SystemAudioOutput.h"

#include "platform/internal/core/PlatformLog.h"

#include "platform/speech/SpeechLibraries.h"

// Closes the output only if Open succeeded, but destroys the object whenever one was made,
// including when opening it failed.
SystemAudioOutput::~SystemAudioOutput()
{
    if (!object_)
        return;
    const PcaudioLibrary* audio = PcaudioLibrary::get();
    if (open_)
        audio->Close(object_);
    audio->Destroy(object_);
}

bool SystemAudioOutput::Open(int sampleRate)
{
    // Once open, further calls return true and keep the first sample rate.
    if (open_)
        return true;
    const PcaudioLibrary* audio = PcaudioLibrary::get();
    if (!audio)
        return false;
    // Making the object already tries the sound server; none gives null.
    if (!object_)
        object_ = audio->CreateObject(nullptr, "Dictionary", "Speech");
    // The rate is checked only after the object exists, so a bad rate still keeps the made object
    // for a later call.
    if (!object_ || sampleRate <= 0)
        return false;
    // Mono, signed 16-bit little-endian samples; a failed open keeps the object, so the next call
    // retries opening it.
    const int error = audio->Open(object_, AUDIO_OBJECT_FORMAT_S16LE, uint32_t(sampleRate), 1);
    if (error != 0) {
        qCWarning(lcPlatform).noquote() << "sound output:" << audio->StrError(object_, error);
        return false;
    }
    open_ = true;
    return true;
}

bool SystemAudioOutput::Write(const qint16* samples, int count)
{
    if (!open_)
        return false;
    const PcaudioLibrary* audio = PcaudioLibrary::get();
    // `count` is in samples and is turned into bytes, e.g. 480 samples give 960 bytes; the size_t
    // cast comes before the multiply, so the product is not computed in int.
    const int error = audio->Write(object_, samples, size_t(count) * sizeof(qint16));
    if (error != 0) {
        qCWarning(lcPlatform).noquote() << "sound output:" << audio->StrError(object_, error);
        return false;
    }
    return true;
}

// Drain and Flush do nothing until Open has succeeded.
void SystemAudioOutput::Drain()
{
    if (open_)
        PcaudioLibrary::get()->Drain(object_);
}

void SystemAudioOutput::Flush()
{
    if (open_)
        PcaudioLibrary::get()->Flush(object_);
}
