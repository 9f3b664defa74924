// Turning off the controls a piece of work must not be disturbed by. Qt
// hands the keys of a control being disabled to the next one in the Tab
// order, and gives a window that comes back to the front with no control
// holding its keys to the first control that takes them; either may be a
// button that changes something ("Restore Initial Settings"), so a Return
// meant for the first would press it. Here the keys rest on a control that
// changes nothing while the others are off, and come back when they are on.
#pragma once

#include <QList>
#include <QPointer>

class QWidget;

class ControlsOff
{
public:
    // Disables `controls`. When one of them (or one inside one) had the
    // window's keys, or no control had them, they rest on `rest`, a shown
    // control that does nothing with them (a busy indicator).
    void turnOff(const QList<QWidget*>& controls, QWidget* rest);
    // Enables the controls again. When the keys still rest (or are with no
    // control), they return to the control that had them, else to `fallback`.
    void turnOn(QWidget* fallback);

private:
    QList<QPointer<QWidget>> m_controls;
    QPointer<QWidget> m_keysWere;
    QPointer<QWidget> m_rest;
};
