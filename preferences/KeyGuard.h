// KeyGuard: a window that appears unasked takes no keys until the user turns
// to it. The user was typing for another window; a Return meant for a
// look-up must not press one of its buttons. Turning to it is a mouse press
// in it, or its activation once it has been on screen without the keys. An
// activation before that is the platform's (some window managers activate
// every window they map), and the keys that reach it meanwhile are dropped.
#pragma once

#include <QObject>

class QWidget;

class KeyGuard : public QObject
{
    Q_OBJECT
public:
    // Guards window (and goes with it) until the user turns to it.
    static void Guard(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit KeyGuard(QWidget* window);
    void NoteAside();
    void End();

    QWidget* m_window;
    // It has been on screen while another window had the keys.
    bool m_seenAside = false;
};
