// KeyGuard: for a moment after a window appears unasked, the keys typed
// reach none of its controls. The user was typing for another window; a
// Return meant for a look-up must not press this window's default button.
#pragma once

#include <QElapsedTimer>
#include <QObject>

class QWidget;

class KeyGuard : public QObject
{
    Q_OBJECT
public:
    // Guards window (and goes with it) for ms milliseconds from now.
    static void Guard(QWidget* window, int ms);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    KeyGuard(QWidget* window, int ms);

    QWidget* m_window;
    QElapsedTimer m_since;
    int m_ms;
};
