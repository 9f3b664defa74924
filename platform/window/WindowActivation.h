// WindowActivation: where the keys go when a window comes forward.
// A window chosen while a modal window keeps input from it (its sheet, an
// alert over that) brings the modal window forward instead, so the keys
// land where they can be used. A window that opens by itself
// (Qt::WA_ShowWithoutActivating) leaves the keys where the user types: an
// activation that reaches it before it is first on screen is the platform's
// (some activate every window they map) and goes back; once it shows, only
// the user can turn to it, and that stays.
#pragma once

#include <QObject>
#include <QPointer>

class QWidget;
class QWindow;

class WindowActivation : public QObject
{
public:
    // `window`: the top-level window this one serves; it is also the parent.
    explicit WindowActivation(QWidget* window);

    // After the window's show(). `mapped`: it was hidden until then;
    // `typingIn`: the window that had the keys before.
    void Shown(bool mapped, QWidget* typingIn);
    // On the window's WindowActivate.
    void Activated();

    // The window that takes the keys when `window` is brought forward:
    // `window`, or the modal window in front that keeps input from it.
    static QWidget* KeysWindowFor(QWidget* window);
    // Brings KeysWindowFor(window) forward and activates it.
    static void BringForward(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void StopWatching();

    QWidget* m_window;
    // Opened without the keys: the window that keeps them, and this one's
    // native window, watched until it is first exposed.
    QPointer<QWidget> m_keysStayIn;
    QPointer<QWindow> m_notOnScreenYet;
};
