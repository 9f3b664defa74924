// WindowQuit: asks every window, then closes them front to back.
#include "platform/window/WindowQuit.h"

#include "platform/window/Window.h"
#include "platform/window/WindowOrder.h"

bool WindowQuit::s_quitting = false;

bool WindowQuit::ConfirmAll()
{
    // A window may go while another asks: each is looked up again.
    const QList<Window*> windows = WindowOrder::All();
    for (Window* w : windows) {
        if (!WindowOrder::Contains(w) || w->m_closed || !w->isVisible())
            continue;
        if (!w->ConfirmQuit())
            return false;
    }
    return true;
}

bool WindowQuit::CloseAll(bool ask)
{
    if (ask && !ConfirmAll())
        return false;
    const QList<Window*> windows = WindowOrder::All();
    s_quitting = true;
    bool closedAll = true;
    for (Window* w : windows) {
        if (!WindowOrder::Contains(w) || w->m_closed)
            continue;
        // One that stays (its own close under way) keeps the others closing.
        if (!w->close())
            closedAll = false;
    }
    s_quitting = false;
    return closedAll;
}
