// The Desktop facade: the URL rule and the choice between the real desktop and
// a test's stand-in.
#include "platform/desktop/Desktop.h"

#include "platform/core/Replaceable.h"
#include "platform/internal/desktop/OpenerMessages.h"
#include "platform/internal/desktop/SystemDesktop.h"

#include <QCoreApplication>

using DesktopSlot = Replaceable<Desktop, SystemDesktop>;

namespace {

// Function-local static holding the program's name; it starts empty, so titles stay bare until
// setAlertTitle stores a name.
QString& alertTitleSlot()
{
    static QString title;
    return title;
}

} // namespace

void Desktop::setAlertTitle(const QString& title)
{
    alertTitleSlot() = title;
}

QString Desktop::alertTitle()
{
    return alertTitleSlot();
}

namespace {

// Translatable as the desktop's own words; English where no translation is loaded.
QString titled(const char* what)
{
    // Translates `what` in the "Desktop" context at call time, so a translator loaded later still
    // applies; with a program name set, "Error" becomes "Error — " followed by that name.
    const QString name = QCoreApplication::translate("Desktop", what);
    const QString program = alertTitleSlot();
    return program.isEmpty() ? name : name + QStringLiteral(" \u2014 ") + program;
}

} // namespace

QString Desktop::alertTitleFor(int kind)
{
    // Indexed by alert kind: 0 Error, 1 Note, 2 Warning, 3 Message; QT_TRANSLATE_NOOP only marks
    // the words for extraction, and titled() translates them.
    static const char* const names[] = {QT_TRANSLATE_NOOP("Desktop", "Error"), QT_TRANSLATE_NOOP("Desktop", "Note"),
                                        QT_TRANSLATE_NOOP("Desktop", "Warning"),
                                        QT_TRANSLATE_NOOP("Desktop", "Message")};
    // Any kind outside 0..3, such as -1 or 7, takes the plain "Message" title of kind 3.
    return titled(kind >= 0 && kind < 4 ? names[kind] : names[3]);
}

QString Desktop::dialogTitleFor(int icon)
{
    // The order differs from alertTitleFor's, following messageDialog's icons: 0 Note, 1 Warning,
    // 2 Error, 3 Question.
    static const char* const names[] = {QT_TRANSLATE_NOOP("Desktop", "Note"), QT_TRANSLATE_NOOP("Desktop", "Warning"),
                                        QT_TRANSLATE_NOOP("Desktop", "Error"),
                                        QT_TRANSLATE_NOOP("Desktop", "Question")};
    // An icon outside 0..3 gets "Message", a title that is not in the array.
    return titled(icon >= 0 && icon < 4 ? names[icon] : QT_TRANSLATE_NOOP("Desktop", "Message"));
}

QString Desktop::discardTitle()
{
    return titled(QT_TRANSLATE_NOOP("Desktop", "Discard Text"));
}

Desktop* Desktop::current()
{
    return DesktopSlot::current();
}

void Desktop::setForTesting(Desktop* desktop)
{
    DesktopSlot::setForTesting(desktop);
}

void Desktop::alert(const QString& message, const QString& explanation, int kind, const QString& buttonCaption)
{
    current()->showAlert(message, explanation, kind, buttonCaption);
}

void Desktop::messageDialog(int icon, const QString& actionCaption, const QString& message,
                            const QString& explanation)
{
    current()->showMessageDialog(icon, actionCaption, message, explanation);
}

bool Desktop::confirmDiscard(QWidget* window, const QString& message, const QString& explanation)
{
    return current()->askDiscard(window, message, explanation);
}

void Desktop::beep()
{
    current()->doBeep();
}

bool Desktop::isAllowedUrl(const QString& url, UrlSchemes allowed)
{
    // StrictMode refuses malformed input instead of repairing it, and a relative URL has no scheme
    // to check.
    const QUrl parsed(url, QUrl::StrictMode);
    if (!parsed.isValid() || parsed.isRelative())
        return false;
    const QString scheme = parsed.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return !parsed.host().isEmpty();
    if (scheme == QLatin1String("mailto"))
        return allowed == UrlSchemes::WebOrMail && !parsed.path().isEmpty();
    return false;
}

bool Desktop::openUrl(const QString& url, UrlSchemes allowed)
{
    if (!isAllowedUrl(url, allowed))
        return false;
    const OpenerMessagesQuiet quiet;
    // Parsed with the same StrictMode as the check, so the URL opened is the one that was allowed.
    return current()->showUrl(QUrl(url, QUrl::StrictMode));
}
