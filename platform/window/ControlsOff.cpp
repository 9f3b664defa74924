// ControlsOff: the window's keys around disabling and enabling controls.
#include "platform/window/ControlsOff.h"

#include <QWidget>

namespace {

bool TakesKeys(const QWidget* w)
{
    return w && w->isEnabled() && w->isVisibleTo(w->window()) && (w->focusPolicy() & Qt::TabFocus);
}

} // namespace

void ControlsOff::turnOff(const QList<QWidget*>& controls, QWidget* rest)
{
    m_controls.clear();
    m_keysWere = nullptr;
    m_rest = nullptr;
    QWidget* window = nullptr;
    bool keysGoOff = false;
    for (QWidget* control : controls) {
        m_controls << control;
        window = control->window();
        QWidget* keys = window->focusWidget();
        if (keys && (keys == control || control->isAncestorOf(keys))) {
            m_keysWere = keys;
            keysGoOff = true;
        }
    }
    // A window with its keys nowhere gives them to its first control when it
    // comes back to the front.
    if (window && !window->focusWidget())
        keysGoOff = true;
    if (keysGoOff && rest) {
        m_rest = rest;
        // Set while the window is in the back too: it comes back with them there.
        rest->setFocus(Qt::OtherFocusReason);
    } else if (m_keysWere) {
        m_keysWere->clearFocus();
    }
    for (QWidget* control : controls)
        control->setEnabled(false);
}

void ControlsOff::turnOn(QWidget* fallback)
{
    QWidget* window = nullptr;
    for (const QPointer<QWidget>& control : std::as_const(m_controls)) {
        if (control) {
            control->setEnabled(true);
            window = control->window();
        }
    }
    m_controls.clear();
    const QPointer<QWidget> keysWere = m_keysWere;
    const QPointer<QWidget> rest = m_rest;
    m_keysWere = nullptr;
    m_rest = nullptr;
    if (!window)
        return;
    QWidget* keys = window->focusWidget();
    if (keys && keys != rest)
        return;
    if (TakesKeys(keysWere))
        keysWere->setFocus(Qt::OtherFocusReason);
    else if (TakesKeys(fallback))
        fallback->setFocus(Qt::OtherFocusReason);
    else if (keys)
        keys->clearFocus();
}
