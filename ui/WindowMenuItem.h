// WindowMenuItem: the Window menu. It holds Minimize, Iconize, Zoom and
// Bring All to Front, and one entry per registered window; registering a
// window puts that window's handlers on the shared items.
#pragma once

#include "platform/menus/MenuItem.h"
#include "ui/MenuHandler.h"

#include <QHash>
#include <functional>

class NotifyingMenuItem;
class Window;

class WindowMenuItem : public MenuItem
{
    Q_OBJECT
public:
    WindowMenuItem();

    NotifyingMenuItem* WindowZoomWindow() const;
    NotifyingMenuItem* WindowMinimizeWindow() const;
    NotifyingMenuItem* WindowBringAllToFront() const;
    NotifyingMenuItem* WindowIconizeWindow() const;
    // The menu has no such items: these two always fail their check.
    NotifyingMenuItem* WindowUnfoundedWindow() const;
    NotifyingMenuItem* WindowSuggestWindow() const;

    // Registers `w` once: a Zoom, a Minimize and an Iconize handler for it and
    // a list entry "Window<n>" with its title. Null raises RequireException.
    void AddWindowToMenu(Window* w);
    // Unregisters `w`: its entry and its handlers go; nothing when not registered.
    void RemoveWindowFromMenu(Window* w);
    bool IsRegistered(const Window* w) const { return WindowHandlerMap.contains(w); }

    // The main window's iconize handler (`IconizeFunction`), made for each
    // registration; until one is given the Iconize item has no handler.
    static void SetIconizeHandlerFactory(std::function<MenuHandlerRef()> factory);

    // The list entry's name for a window.
    static QString EntryName(const Window* w);

private:
    NotifyingMenuItem* NamedItem(const QString& name, const QString& location) const;
    void Forget(const Window* w);

    // Per registered window: the items it has a handler on, and those handlers.
    QHash<const Window*, QHash<NotifyingMenuItem*, MenuHandlerRef>> WindowHandlerMap;
    QHash<const Window*, QString> m_entryNames;
};
