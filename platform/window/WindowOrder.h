// WindowOrder: the program's windows front to back, as the Window menu and
// the questions after the front window see them. A window joins when made,
// comes to the front when it shows or becomes active, and leaves when it goes.
#pragma once

#include <QList>

class Window;

class WindowOrder
{
public:
    static void Add(Window* window);
    static void Remove(Window* window);
    static void ToFront(Window* window);
    // Places `window` directly behind `other`, on the screen as in the order.
    static void SendBehind(Window* window, Window* other);
    static bool Contains(const Window* window);

    // Every window, shown or not, front to back.
    static QList<Window*> All();
    // The shown windows, front to back.
    static int ShownCount();
    static Window* ShownAt(int index);
    static Window* FrontNonFloating();

private:
    static QList<Window*> s_order;
};
