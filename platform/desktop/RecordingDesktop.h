// RecordingDesktop: a stand-in desktop for tests that records alerts, beeps and
// URLs instead of showing them; it takes the real one's place while it lives.
#pragma once

#include "platform/desktop/Desktop.h"

#include <QList>
#include <functional>

class RecordingDesktop : public Desktop {
public:
    struct Alert {
        QString message;
        QString explanation;
        int kind = 0;
        QString buttonCaption;
        QString title; // the title the box carries
        QWidget* window = nullptr; // a discard question's window
    };

    RecordingDesktop();
    ~RecordingDesktop() override;
    RecordingDesktop(const RecordingDesktop&) = delete;
    RecordingDesktop& operator=(const RecordingDesktop&) = delete;

    QList<Alert> alerts;
    QList<Alert> dialogs; // message dialogs; `kind` holds the icon
    QList<Alert> discardQuestions;
    bool discards = true; // what each discard question answers
    int beeps = 0;
    QList<QUrl> urls;
    bool urlOpens = true; // what showing a URL answers
    // Runs as an alert or a discard question is shown, as if while it were
    // up (the real one's loop turns).
    std::function<void()> whileAlertShown;

protected:
    void showAlert(const QString& message, const QString& explanation, int kind,
                   const QString& buttonCaption) override;
    void showMessageDialog(int icon, const QString& actionCaption, const QString& message,
                           const QString& explanation) override;
    bool askDiscard(QWidget* window, const QString& message, const QString& explanation) override;
    void doBeep() override;
    bool showUrl(const QUrl& url) override;

private:
    Desktop* previous_;
};
