// SystemDesktop on Qt Widgets and QDesktopServices.
#include "platform/internal/desktop/SystemDesktop.h"

#include "platform/internal/core/Unattended.h"
#include "platform/internal/desktop/VisualBell.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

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

// With DICT_ALERT_ANSWER_MS set (unattended runs, tests of the real
// program) the box is written on stderr and its default button pressed
// after that many milliseconds; its modal loop runs as usual meanwhile.
void answerWhenUnattended(QMessageBox& box)
{
    const std::optional<int> delay = Unattended::delayMs("DICT_ALERT_ANSWER_MS");
    if (!delay)
        return;
    QString line = box.text();
    if (!box.informativeText().isEmpty())
        line += QStringLiteral(" | ") + box.informativeText();
    Unattended::report("alert", line);
    QTimer::singleShot(*delay, &box, [&box] {
        if (QAbstractButton* button = box.defaultButton())
            button->click();
    });
}

// No parent: a window closed just before the box may be deleted while the
// box's loop runs, and would take the box with it.
void prepare(QMessageBox& box, const QString& title, QMessageBox::Icon icon, const QString& message,
             const QString& explanation)
{
    box.setWindowTitle(title);
    box.setIcon(icon);
    box.setTextFormat(Qt::PlainText);
    box.setText(withLineFeeds(message));
    box.setInformativeText(withLineFeeds(explanation));
}

} // namespace

void SystemDesktop::showAlert(const QString& message, const QString& explanation, int kind,
                              const QString& buttonCaption)
{
    QMessageBox box;
    prepare(box, Desktop::alertTitleFor(kind), iconFor(kind), message, explanation);
    QPushButton* button = buttonCaption.isEmpty() ? box.addButton(QMessageBox::Ok)
                                                  : box.addButton(buttonCaption, QMessageBox::AcceptRole);
    box.setDefaultButton(button);
    answerWhenUnattended(box);
    box.exec();
}

void SystemDesktop::showMessageDialog(int icon, const QString& actionCaption, const QString& message,
                                      const QString& explanation)
{
    static const QMessageBox::Icon icons[] = {QMessageBox::Information, QMessageBox::Warning,
                                              QMessageBox::Critical, QMessageBox::Question};
    QMessageBox box;
    prepare(box, Desktop::dialogTitleFor(icon), icon >= 0 && icon < 4 ? icons[icon] : QMessageBox::NoIcon, message,
            explanation);
    box.setDefaultButton(box.addButton(actionCaption, QMessageBox::AcceptRole));
    answerWhenUnattended(box);
    box.exec();
}

bool SystemDesktop::askDiscard(QWidget* window, const QString& message, const QString& explanation)
{
    // A child of the window it asks about, so the window manager shows it
    // over that one; held by a guard, as the window may go while it asks.
    QPointer<QMessageBox> box = new QMessageBox(window ? window->window() : nullptr);
    prepare(*box, Desktop::discardTitle(), QMessageBox::Warning, message, explanation);
    box->setStandardButtons(QMessageBox::Discard | QMessageBox::Cancel);
    // Keeping the text is what a stray Return or Escape does.
    box->setDefaultButton(QMessageBox::Cancel);
    box->setEscapeButton(QMessageBox::Cancel);
    answerWhenUnattended(*box);
    const bool discard = box->exec() == QMessageBox::Discard;
    delete box.data();
    return discard;
}

// The X bell alone is silent on most desktops: the front window flashes too.
void SystemDesktop::doBeep()
{
    QApplication::beep();
    VisualBell::flash(VisualBell::frontWindow());
}

bool SystemDesktop::showUrl(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}
