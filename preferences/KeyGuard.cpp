// KeyGuard as an application event filter: a key goes to the focus widget,
// a shortcut to the window, so the filter looks at every receiver.
#include "preferences/KeyGuard.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

void KeyGuard::Guard(QWidget* window)
{
    // Nothing keeps the pointer: the guard is the window's child, so it goes with the window if
    // the user never turns to it.
    new KeyGuard(window);
}

KeyGuard::KeyGuard(QWidget* window) : QObject(window), m_window(window)
{
    // Installed on the application, the filter sees events for every object, because keys reach
    // the focus widget and shortcuts reach the window, not one fixed receiver.
    QCoreApplication::instance()->installEventFilter(this);
}

void KeyGuard::NoteAside()
{
    const QWindow* handle = m_window->windowHandle();
    // Only an exposed, inactive window counts as seen aside: it was on screen while another window
    // had the keys.
    if (handle && handle->isExposed() && !m_window->isActiveWindow())
        m_seenAside = true;
}

void KeyGuard::End()
{
    QCoreApplication::instance()->removeEventFilter(this);
    // Deferred because End runs inside eventFilter, while the guard is still being called.
    deleteLater();
}

bool KeyGuard::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Expose:
        if (watched == m_window->windowHandle())
            NoteAside();
        return false;
    case QEvent::WindowDeactivate:
        if (watched == m_window)
            NoteAside();
        return false;
    case QEvent::WindowActivate:
        // An activation before m_seenAside is the platform's own and leaves the guard in place.
        if (watched == m_window && m_seenAside)
            End();
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && widget->window() == m_window)
            End();
        return false;
    }
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut: {
        const auto* widget = qobject_cast<QWidget*>(watched);
        // True drops the event for any widget in the guarded window; other windows' keys pass.
        return widget && widget->window() == m_window;
    }
    default:
        return false;
    }
}
