// Turning off the controls a piece of work must not be disturbed by. Qt
// hands the keys of a control being disabled to the next one in the Tab
// order, which may be a button that changes something ("Restore Initial
// Settings"), so a Return meant for the first would press it. Here the keys
// go to no control while they are off, and come back when they are on again.
#pragma once

#include <QList>
#include <QPointer>

class QWidget;

class ControlsOff
{
public:
    // Disables `controls`; the one among them (or inside one) that had the
    // window's keys gives them to no control.
    void turnOff(const QList<QWidget*>& controls);
    // Enables the controls again. When the keys are still with no control,
    // they return to the one that had them, else to `fallback`.
    void turnOn(QWidget* fallback);

private:
    QList<QPointer<QWidget>> m_controls;
    QPointer<QWidget> m_keysWere;
};
