// What the preferences window takes from the application object, besides
// what the update checks take (UpdateCheckContext: the edition's identity and
// the update timer). The application sets it once its start-up has made
// them; every window built afterwards gets a copy.
#pragma once

#include <QString>
#include <functional>
#include <memory>

class SpeechChannelMBS;
class SpeechMBS;
class TolvekPrefs;

struct PreferencesContext
{
    TolvekPrefs* prefs = nullptr;              // `App.prefs`
    SpeechMBS* theSpeech = nullptr;            // `App.theSpeech`; null without speech
    // `MainWindow.SpeechVoice`, read and replaced; null without speech.
    std::function<std::shared_ptr<SpeechChannelMBS>()> mainSpeechVoice;
    std::function<void(std::shared_ptr<SpeechChannelMBS>)> setMainSpeechVoice;
    // The stored result font or size changed: the shown result takes it at once.
    std::function<void()> resultFontChanged;
    // Writes the preferences file; a failure (a full disk) is the
    // application's to tell, once a run. Unset: the store is written here.
    std::function<void()> writePreferences;
};
