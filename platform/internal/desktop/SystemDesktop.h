// SystemDesktop: the real desktop side effects (QMessageBox, the system beep
// with a visual bell, the desktop's URL handler).
#pragma once

#include "platform/desktop/Desktop.h"

class SystemDesktop : public Desktop {
protected:
    void showAlert(const QString& message, const QString& explanation, int kind,
                   const QString& buttonCaption) override;
    void showMessageDialog(int icon, const QString& actionCaption, const QString& message,
                           const QString& explanation) override;
    bool askDiscard(QWidget* window, const QString& message, const QString& explanation) override;
    void doBeep() override;
    bool showUrl(const QUrl& url) override;
};
