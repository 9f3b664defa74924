// ControlsOff: the window's keys around disabling and enabling controls.
#include "platform/window/ControlsOff.h"

#include <QWidget>

namespace {

bool TakesKeys(const QWidget* w)
{
    return w && w->isEnabled() && w->isVisibleTo(w->window()) && (w->focusPolicy() & Qt::TabFocus);
}

} // namespace

void ControlsOff::turnOff(const QList<QWidget*>& controls)
{
    m_controls.clear();
    m_keysWere = nullptr;
    for (QWidget* control : controls) {
        m_controls << control;
        QWidget* keys = control->window()->focusWidget();
        if (keys && (keys == control || control->isAncestorOf(keys))) {
            m_keysWere = keys;
            keys->clearFocus();
        }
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
    m_keysWere = nullptr;
    if (!window || window->focusWidget())
        return;
    if (TakesKeys(keysWere))
        keysWere->setFocus(Qt::OtherFocusReason);
    else if (TakesKeys(fallback))
        fallback->setFocus(Qt::OtherFocusReason);
}
