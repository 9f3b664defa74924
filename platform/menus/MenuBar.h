// The framework's menu bar: the root of a menu tree. Linux has no shared
// menu bar, so every window that carries one gets its own QMenuBar view of
// the same tree (same QActions); views follow the tree as items come and go.
#pragma once

#include "platform/menus/MenuItem.h"

class QMenu;
class QMenuBar;
class Window;

class MenuBar : public MenuItem
{
    Q_OBJECT
public:
    MenuBar();

    // A new Qt menu bar for `window`, one QMenu per top-level menu. Opening
    // one of its menus runs the enabling pass for that window first.
    QMenuBar* CreateView(Window* window);

private:
    static void FillMenu(QMenu* menu, MenuItem* source);
    static void FillBar(QMenuBar* bar, MenuBar* source, Window* window);
};
