// RecordingDesktop: appends each call to its lists.
#include "platform/desktop/RecordingDesktop.h"

// The desktop in place before this one is remembered so that the destructor can put it back.
RecordingDesktop::RecordingDesktop()
    : previous_(Desktop::current())
{
    Desktop::setForTesting(this);
}

RecordingDesktop::~RecordingDesktop()
{
    // The real desktop is what current() answers with no stand-in set.
    Desktop::setForTesting(nullptr);
    if (Desktop::current() != previous_)
        Desktop::setForTesting(previous_);
}

void RecordingDesktop::showAlert(const QString& message, const QString& explanation, int kind,
                                 const QString& buttonCaption)
{
    // The title is worked out at call time, so it records the program name set at that moment.
    alerts.append({message, explanation, kind, buttonCaption, Desktop::alertTitleFor(kind)});
    if (whileAlertShown)
        whileAlertShown();
}

void RecordingDesktop::showMessageDialog(int icon, const QString& actionCaption, const QString& message,
                                         const QString& explanation)
{
    dialogs.append({message, explanation, icon, actionCaption, Desktop::dialogTitleFor(icon)});
}

bool RecordingDesktop::askDiscard(QWidget* window, const QString& message, const QString& explanation)
{
    // Recorded as kind 2 with no caption, along with the window it would sit over.
    discardQuestions.append({message, explanation, 2, QString(), Desktop::discardTitle(), window});
    // Runs after the entry is appended, so the callback already sees this question in the list.
    if (whileAlertShown)
        whileAlertShown();
    // Every discard question gets the same answer until a test changes `discards`.
    return discards;
}

void RecordingDesktop::doBeep()
{
    ++beeps;
}

bool RecordingDesktop::showUrl(const QUrl& url)
{
    urls.append(url);
    // Recorded even when urlOpens makes the call report failure.
    return urlOpens;
}
