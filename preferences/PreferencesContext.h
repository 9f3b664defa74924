// What the preferences window takes from the application object. The
// application sets it once its start-up has made them; every window built
// afterwards gets a copy, so the window never reaches for the application.
#pragma once

#include <QString>
#include <functional>
#include <memory>

class SpeechChannelMBS;
class SpeechMBS;
class Timer;
class TolvekPrefs;

struct PreferencesContext
{
    TolvekPrefs* prefs = nullptr;              // `App.prefs`
    QString ApplicationName;                   // `App.AppType.ApplicationName`
    QString versionCheckingTag;                // `App.AppType.versionCheckingTag`
    QString version;                           // `App.AppType.version`
    SpeechMBS* theSpeech = nullptr;            // `App.theSpeech`; null without speech
    Timer* CheckTimer = nullptr;               // `App.CheckTimer`
    bool* updateCheckInProgress = nullptr;     // `App.updateCheckInProgress`
    // `MainWindow.SpeechVoice`, read and replaced; null without speech.
    std::function<std::shared_ptr<SpeechChannelMBS>()> mainSpeechVoice;
    std::function<void(std::shared_ptr<SpeechChannelMBS>)> setMainSpeechVoice;
    // The stored result font or size changed: the shown result takes it at once.
    std::function<void()> resultFontChanged;
};
