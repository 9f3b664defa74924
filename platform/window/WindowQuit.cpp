// WindowQuit: asks every window, then closes them front to back.
#include "platform/window/WindowQuit.h"

#include "platform/window/Window.h"
#include "platform/window/WindowOrder.h"

bool WindowQuit::s_quitting = false;

bool WindowQuit::CloseAll()
{
    // A window may go while another closes: each is looked up again.
    const QList<Window*> windows = WindowOrder::All();
    for (Window* w : windows) {
        if (!WindowOrder::Contains(w) || w->m_closed || !w->isVisible())
            continue;
        if (!w->ConfirmQuit())
            return false;
    }
    s_quitting = true;
    bool closedAll = true;
    for (Window* w : windows) {
        if (!WindowOrder::Contains(w) || w->m_closed)
            continue;
        if (!w->close()) {
            closedAll = false;
            break;
        }
    }
    s_quitting = false;
    return closedAll;
}
