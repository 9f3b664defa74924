// KeyGuard as an application event filter: a key goes to the focus widget,
// a shortcut to the window, so the filter looks at every receiver.
#include "preferences/KeyGuard.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

void KeyGuard::Guard(QWidget* window, int ms)
{
    new KeyGuard(window, ms);
}

KeyGuard::KeyGuard(QWidget* window, int ms) : QObject(window), m_window(window), m_ms(ms)
{
    m_since.start();
    QCoreApplication::instance()->installEventFilter(this);
    QTimer::singleShot(ms, this, [this] { deleteLater(); });
}

bool KeyGuard::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
        break;
    default:
        return false;
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    return widget && widget->window() == m_window && !m_since.hasExpired(m_ms);
}
