// SystemDesktop on Qt Widgets and QDesktopServices.
#include "platform/desktop/SystemDesktop.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QPushButton>

namespace {

// The program's texts break lines with CR, which a label would not show as a break.
QString withLineFeeds(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

QMessageBox::Icon iconFor(int kind)
{
    switch (kind) {
    case 0: return QMessageBox::Critical;
    case 1: return QMessageBox::Information;
    case 2: return QMessageBox::Warning;
    default: return QMessageBox::NoIcon;
    }
}

} // namespace

void SystemDesktop::showAlert(const QString& message, const QString& explanation, int kind,
                              const QString& buttonCaption)
{
    // No parent: a window closed just before the alert may be deleted
    // while the alert's loop runs, and would take the box with it.
    QMessageBox box;
    box.setIcon(iconFor(kind));
    box.setTextFormat(Qt::PlainText);
    box.setText(withLineFeeds(message));
    box.setInformativeText(withLineFeeds(explanation));
    QPushButton* button = buttonCaption.isEmpty() ? box.addButton(QMessageBox::Ok)
                                                  : box.addButton(buttonCaption, QMessageBox::AcceptRole);
    box.setDefaultButton(button);
    box.exec();
}

void SystemDesktop::showMessageDialog(int icon, const QString& actionCaption, const QString& message,
                                      const QString& explanation)
{
    static const QMessageBox::Icon icons[] = {QMessageBox::Information, QMessageBox::Warning,
                                              QMessageBox::Critical, QMessageBox::Question};
    QMessageBox box; // no parent, as for the alert
    box.setIcon(icon >= 0 && icon < 4 ? icons[icon] : QMessageBox::NoIcon);
    box.setTextFormat(Qt::PlainText);
    box.setText(withLineFeeds(message));
    box.setInformativeText(withLineFeeds(explanation));
    box.setDefaultButton(box.addButton(actionCaption, QMessageBox::AcceptRole));
    box.exec();
}

void SystemDesktop::doBeep()
{
    QApplication::beep();
}

bool SystemDesktop::showUrl(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}
