// VoiceMBS: name and engine identifier of a voice.
#include "platform/speech/VoiceMBS.h"

#include "platform/speech/SpeechChannelMBS.h"

VoiceMBS::VoiceMBS(const EspeakEngine::Setup& setup, const QString& name, const QByteArray& identifier)
    : setup_(setup), name_(name), identifier_(identifier)
{
}

std::shared_ptr<SpeechChannelMBS> VoiceMBS::NewChannel() const
{
    return std::make_shared<SpeechChannelMBS>(setup_, identifier_);
}
