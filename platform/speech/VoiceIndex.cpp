// getVoiceIndex: a voice found by name among the installed ones.
#include "platform/speech/VoiceIndex.h"

#include "platform/core/RuntimeException.h"
#include "platform/speech/SpeechMBS.h"
#include "platform/speech/VoiceMBS.h"

qint32 getVoiceIndex(const SpeechMBS* theSpeech, const std::shared_ptr<VoiceMBS>& voice)
{
    if (!theSpeech || !voice)
        throw NilObjectException(QStringLiteral("getVoiceIndex without a synthesizer or voice"));
    // Voices are numbered 1 through VoiceCount, and 0 means not found. The first case-insensitive
    // name match wins, so duplicate names give the lowest number.
    for (qint32 i = 1; i <= theSpeech->VoiceCount(); ++i) {
        const std::shared_ptr<VoiceMBS> candidate = theSpeech->Voice(i);
        if (candidate && candidate->Name().compare(voice->Name(), Qt::CaseInsensitive) == 0)
            return i;
    }
    return 0;
}
