// The framework's special menu items: About, Preferences and Quit. On the Mac
// the first two go to the application menu; here they stay where the tree
// puts them. Quit has an action of its own: the application's quit path.
#pragma once

#include "platform/menus/MenuDispatch.h"
#include "platform/menus/MenuItem.h"

class AppleMenuItem : public MenuItem
{
    Q_OBJECT
};

class PrefsMenuItem : public MenuItem
{
    Q_OBJECT
};

class QuitMenuItem : public MenuItem
{
    Q_OBJECT
public:
    bool Event_Action() override
    {
        MenuDispatch::Quit();
        return true;
    }
};
