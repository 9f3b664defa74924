// WindowOrder: one list, front first; a hidden window keeps its place in it.
#include "platform/window/WindowOrder.h"

#include "platform/window/Window.h"

// Index 0 is the front window; every window shares this one list.
QList<Window*> WindowOrder::s_order;

void WindowOrder::Add(Window* window)
{
    s_order.append(window);
}

void WindowOrder::Remove(Window* window)
{
    s_order.removeAll(window);
}

void WindowOrder::ToFront(Window* window)
{
    s_order.removeAll(window);
    // Removing the window first keeps it in the list only once.
    s_order.prepend(window);
}

void WindowOrder::SendBehind(Window* window, Window* other)
{
    if (!window || !other || window == other)
        return;
    window->stackUnder(other);
    s_order.removeAll(window);
    // After the removal, `window` goes just after `other`; if `other` is not in the list, indexOf
    // gives -1 and `window` goes to the front.
    s_order.insert(s_order.indexOf(other) + 1, window);
}

bool WindowOrder::Contains(const Window* window)
{
    return s_order.contains(window);
}

QList<Window*> WindowOrder::All()
{
    return s_order;
}

int WindowOrder::ShownCount()
{
    int count = 0;
    for (Window* w : std::as_const(s_order))
        count += w->isVisible() ? 1 : 0;
    return count;
}

Window* WindowOrder::ShownAt(int index)
{
    for (Window* w : std::as_const(s_order)) {
        if (!w->isVisible())
            continue;
        // The index counts only shown windows, so 0 is the front shown window, and an index past
        // them gives null.
        if (index-- == 0)
            return w;
    }
    return nullptr;
}

Window* WindowOrder::FrontNonFloating()
{
    for (Window* w : std::as_const(s_order)) {
        if (w->isVisible() && !w->IsFloating())
            return w;
    }
    return nullptr;
}
