// SpeechFailedAlert: the one alert that tells the user speaking did not work
// (no sound output could be opened, or it failed while speaking), so Speak
// and Try never end in silence.
#pragma once

void TellSpeechFailed();
