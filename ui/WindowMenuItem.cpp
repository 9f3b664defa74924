// The Window menu's fixed items and the registration of windows.
#include "ui/WindowMenuItem.h"

#include "platform/window/Window.h"
#include "ui/BringAllToFrontMenuHandler.h"
#include "ui/DBCModule.h"
#include "ui/Locales.h"
#include "ui/MinimizeWindowMenuHandler.h"
#include "ui/NotifyingMenuItem.h"
#include "ui/WindowListMenuHandler.h"
#include "ui/ZoomWindowMenuHandler.h"

namespace {

// A function-local static, so it exists on first use; it is empty until SetIconizeHandlerFactory
// fills it, and all WindowMenuItem instances share it.
std::function<MenuHandlerRef()>& IconizeFactory()
{
    static std::function<MenuHandlerRef()> factory;
    return factory;
}

// letter: the item's mnemonic (none for a separator).
NotifyingMenuItem* NewItem(const QString& name, const QString& text, const QString& shortcut, char letter)
{
    auto* item = new NotifyingMenuItem;
    item->SetName(name);
    item->SetText(text);
    item->SetKeyboardShortcut(shortcut);
    if (letter)
        item->SetMnemonic(QLatin1Char(letter));
    return item;
}

} // namespace

// The fixed items go in this order, and window entries are appended after them. If one step
// throws, the later items are never appended and the failure is only logged.
WindowMenuItem::WindowMenuItem()
{
    try {
        Append(NewItem(QStringLiteral("WindowMinimizeWindow"), Locales::klabelmenuwindow2(), QStringLiteral("M"), 'M'));
        Append(NewItem(QStringLiteral("WindowIconizeWindow"), Locales::klabelmenuwindowIconize(),
                       QStringLiteral("Option-M"), 'I'));
        Append(NewItem(QStringLiteral("WindowZoomWindow"), Locales::klabelmenuwindow1(), QString(), 'Z'));
        Append(NewItem(QStringLiteral("WindowSeparator1"), QStringLiteral("-"), QString(), '\0'));
        NotifyingMenuItem* bringAll =
            NewItem(QStringLiteral("WindowBringAllToFront"), Locales::klabelmenuwindow3(), QString(), 'B');
        Append(bringAll);
        // Bring All to Front is the only fixed item given its handler here, since that handler is
        // tied to no window; the others get one handler per window in AddWindowToMenu.
        bringAll->AddHandler(std::make_shared<BringAllToFrontMenuHandler>());
        Append(NewItem(QStringLiteral("WindowSeparator3"), QStringLiteral("-"), QString(), '\0'));
    } catch (const RuntimeException& err) {
        DBCModule::LogException(err, QStringLiteral("WindowMenuItem.Constructor"));
    }
}

// Ensure fails when no child has this name or the child is not a NotifyingMenuItem; location names
// the caller in the log.
NotifyingMenuItem* WindowMenuItem::NamedItem(const QString& name, const QString& location) const
{
    try {
        auto* item = qobject_cast<NotifyingMenuItem*>(Child(name));
        DBCModule::Ensure(item != nullptr);
        return item;
    } catch (const RuntimeException& err) {
        DBCModule::LogException(err, location);
    }
}

NotifyingMenuItem* WindowMenuItem::WindowZoomWindow() const
{
    return NamedItem(QStringLiteral("WindowZoomWindow"), QStringLiteral("WindowMenuitem.ZoomWindow"));
}

NotifyingMenuItem* WindowMenuItem::WindowMinimizeWindow() const
{
    return NamedItem(QStringLiteral("WindowMinimizeWindow"), QStringLiteral("WindowMenuItem.MinimizeWindow"));
}

NotifyingMenuItem* WindowMenuItem::WindowBringAllToFront() const
{
    return NamedItem(QStringLiteral("WindowBringAllToFront"), QStringLiteral("WindowMenuItem.WindowBringAllToFront"));
}

NotifyingMenuItem* WindowMenuItem::WindowIconizeWindow() const
{
    return NamedItem(QStringLiteral("WindowIconizeWindow"), QStringLiteral("WindowMenuItem.WindowIconizeWindow"));
}

NotifyingMenuItem* WindowMenuItem::WindowUnfoundedWindow() const
{
    return NamedItem(QStringLiteral("WindowUnfoundedWindow"), QStringLiteral("WindowMenuItem.WindowUnfoundedWindow"));
}

NotifyingMenuItem* WindowMenuItem::WindowSuggestWindow() const
{
    return NamedItem(QStringLiteral("WindowSuggestWindow"), QStringLiteral("WindowMenuItem.WindowSuggestWindow"));
}

// The window's MacWindowPtr in decimal, so a value of 42 gives "Window42"; the same string names
// the list entry and later removes it.
QString WindowMenuItem::EntryName(const Window* w)
{
    return QStringLiteral("Window") + QString::number(w->MacWindowPtr());
}

// Only later registrations use the new factory; windows already registered keep the handler they
// were given.
void WindowMenuItem::SetIconizeHandlerFactory(std::function<MenuHandlerRef()> factory)
{
    IconizeFactory() = std::move(factory);
}

void WindowMenuItem::AddWindowToMenu(Window* w)
{
    try {
        DBCModule::Require(w != nullptr);
        // A second registration of the same window returns here, so no handler or entry is added
        // twice.
        if (WindowHandlerMap.contains(w))
            return;
        // The empty inner map is created first; the add lambda fills it with every handler it
        // attaches, so Forget can take off exactly these.
        auto& inner = WindowHandlerMap[w];
        // The name is stored now because, when w's destroyed signal fires, w is only a QObject and
        // EntryName(w) could no longer be called on it.
        m_entryNames.insert(w, EntryName(w));
        // A window that goes away without unregistering must not stay listed.
        connect(w, &QObject::destroyed, this, [this, w] { Forget(w); });

        const auto add = [&inner](NotifyingMenuItem* item, const MenuHandlerRef& handler) {
            item->AddHandler(handler);
            inner.insert(item, handler);
        };
        // Each registered window puts its own handler on the same shared Zoom and Minimize items;
        // ZoomWindowMenuHandler claims only for the frontmost window.
        add(WindowZoomWindow(), std::make_shared<ZoomWindowMenuHandler>(w));
        add(WindowMinimizeWindow(), std::make_shared<MinimizeWindowMenuHandler>(w));
        // Without a factory the Iconize item gets no handler for this window.
        if (IconizeFactory())
            add(WindowIconizeWindow(), IconizeFactory()());

        auto* entry = new NotifyingMenuItem;
        entry->SetName(EntryName(w));
        // Cut to 31 characters like WindowListMenuHandler's enabling, so the text matches before
        // the first enabling.
        entry->SetText(w->Title().left(31));
        Append(entry);
        add(entry, std::make_shared<WindowListMenuHandler>(w));
    } catch (const RuntimeException& err) {
        DBCModule::LogException(err, QStringLiteral("WindowMenuItem.AddWindowToMenu"));
    }
}

void WindowMenuItem::RemoveWindowFromMenu(Window* w)
{
    try {
        DBCModule::Require(w != nullptr);
        if (!WindowHandlerMap.contains(w))
            return;
        // Disconnecting first keeps w's later destruction from calling Forget a second time; a
        // null slot drops every connection from w's destroyed to this.
        disconnect(w, &QObject::destroyed, this, nullptr);
        Forget(w);
    } catch (const RuntimeException& err) {
        DBCModule::LogException(err, QStringLiteral("WindowMenuItem.RemoveWindowFromMenu"));
    }
}

// Does nothing for a window not registered, so a second call is harmless. Otherwise it takes each
// handler off the item it was put on, removes the list entry, then drops both records of the
// window.
void WindowMenuItem::Forget(const Window* w)
{
    if (!WindowHandlerMap.contains(w))
        return;
    const QHash<NotifyingMenuItem*, MenuHandlerRef> inner = WindowHandlerMap.value(w);
    for (auto it = inner.begin(); it != inner.end(); ++it)
        it.key()->RemoveHandler(it.value());
    // The stored name is used, not EntryName(w), because w may already be half destroyed.
    Remove(m_entryNames.value(w));
    WindowHandlerMap.remove(w);
    m_entryNames.remove(w);
}
