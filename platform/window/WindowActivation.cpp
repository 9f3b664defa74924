// WindowActivation: the modal window that blocks another, and the keys of a
// window that opens by itself.
#include "platform/window/WindowActivation.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace {

// A native window and its owners, nearest first.
QList<const QWindow*> OwnerChain(const QWindow* w)
{
    QList<const QWindow*> owners;
    for (; w; w = w->parent() ? w->parent() : w->transientParent())
        owners << w;
    return owners;
}

// Qt's rule: a window modal to the program blocks every window but its own;
// a sheet blocks the window it belongs to and that window's owners.
bool Blocks(const QWidget* modal, const QWidget* window)
{
    const QWindow* m = modal ? modal->windowHandle() : nullptr;
    const QWindow* w = window->windowHandle();
    if (!m || !w || modal == window || !modal->isVisible() || modal->windowModality() == Qt::NonModal
        || m->isAncestorOf(w, QWindow::IncludeTransients))
        return false;
    if (modal->windowModality() == Qt::ApplicationModal)
        return true;
    const QList<const QWindow*> owners = OwnerChain(w);
    for (const QWindow* owner : OwnerChain(m)) {
        if (owners.contains(owner))
            return true;
    }
    return false;
}

// The shown modal window that keeps input from `window`, or null. A modal
// window is blocked only by the one in front of every other.
QWidget* BlockerOf(const QWidget* window)
{
    QWidget* front = QApplication::activeModalWidget();
    if (Blocks(front, window))
        return front;
    if (window->windowModality() != Qt::NonModal)
        return nullptr;
    for (QWidget* modal : QApplication::topLevelWidgets()) {
        if (Blocks(modal, window))
            return modal;
    }
    return nullptr;
}

} // namespace

WindowActivation::WindowActivation(QWidget* window) : QObject(window), m_window(window) {}

QWidget* WindowActivation::KeysWindowFor(QWidget* window)
{
    QWidget* target = window;
    QList<QWidget*> seen{window};
    while (QWidget* blocker = BlockerOf(target)) {
        if (seen.contains(blocker))
            break;
        seen << blocker;
        target = blocker;
    }
    return target;
}

void WindowActivation::BringForward(QWidget* window)
{
    // A blocked window would take the keys and pass none on.
    QWidget* target = KeysWindowFor(window);
    if (target != window && QGuiApplication::platformName() != QLatin1String("offscreen"))
        target->raise();
    target->activateWindow();
}

void WindowActivation::Shown(bool mapped, QWidget* typingIn)
{
    if (!m_window->testAttribute(Qt::WA_ShowWithoutActivating)) {
        BringForward(m_window);
        return;
    }
    // Brought forward while on screen, it is only raised: no platform
    // activation follows, and the next one is the user's.
    if (!mapped || !m_window->windowHandle())
        return;
    // A window that serves another leaves the keys to that one.
    m_keysStayIn = m_window->parentWidget() ? m_window->parentWidget()->window() : typingIn;
    if (m_keysStayIn == m_window)
        m_keysStayIn = nullptr;
    StopWatching();
    if (!m_keysStayIn)
        return;
    m_notOnScreenYet = m_window->windowHandle();
    m_notOnScreenYet->installEventFilter(this);
}

void WindowActivation::Activated()
{
    if (!m_notOnScreenYet)
        return;
    StopWatching();
    if (m_keysStayIn)
        BringForward(m_keysStayIn);
}

bool WindowActivation::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_notOnScreenYet && event->type() == QEvent::Expose && m_notOnScreenYet->isExposed())
        StopWatching();
    return false;
}

void WindowActivation::StopWatching()
{
    if (m_notOnScreenYet)
        m_notOnScreenYet->removeEventFilter(this);
    m_notOnScreenYet = nullptr;
}
