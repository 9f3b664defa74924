// The speech failure alert on the desktop's standard alert.
#include "ui/SpeechFailedAlert.h"

#include "platform/desktop/Desktop.h"
#include "ui/Locales.h"

void TellSpeechFailed()
{
    Desktop::alert(Locales::kMainWindowSpeakErrorTEXT(), Locales::kMainWindowSpeakErrorExplanation(), 0, QString());
}
