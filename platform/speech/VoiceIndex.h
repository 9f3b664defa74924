// The number of a voice among the synthesizer's voices.
#pragma once

#include <QtGlobal>
#include <memory>

class SpeechMBS;
class VoiceMBS;

// 1-based number of voice among theSpeech's voices by name, 0 when absent.
// A null synthesizer or voice raises NilObjectException.
qint32 getVoiceIndex(const SpeechMBS* theSpeech, const std::shared_ptr<VoiceMBS>& voice);
