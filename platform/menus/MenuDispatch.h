// How a menu command finds its handler, and the enabling pass that runs
// before a menu opens and before a shortcut fires.
#pragma once

#include <QLoggingCategory>
#include <functional>

class MenuItem;
class Window;

namespace MenuDispatch {

// The enabling pass over the tree of `root` for the front window `front`:
// every item takes its AutoEnable value (top-level menus stay enabled), then
// each item's own Event_EnableMenu, the focused text field's edit commands,
// the EnableMenuItems of the focused control and its enclosing controls
// (the focused control: the one that had the keys before the menu bar took
// them, MenuKeys::CommandTarget),
// the window's Event_EnableMenuItems, the application's, and last the item
// carrying the undo key where the focused text field has an edit to undo.
void RunEnablingPass(MenuItem* root, Window* front);

// A chosen item: its own Event_Action; the item carrying the undo key
// undoes the focused text field's edit where there is one, as the key does;
// then the handlers bound to its name
// on the focused control (and the controls around it), the front window and
// the application, until one returns true; then the framework's edit
// commands (Cut, Copy, Paste, Clear, Select All) on a focused text field.
// An exception is logged under the front window's category (the
// application's without one) and ends the command.
void Run(MenuItem* item);

// Makes the enabling pass run before every key press with a command
// modifier, so a shortcut fires only for an item the pass left enabled;
// installs the menu bar's keyboard handling (MenuKeys.h) too.
void InstallShortcutPass();

// What the Quit item does; by default every window closes as for quitting
// and the event loop ends. The application object may put its own.
void SetQuitAction(std::function<void()> quit);
void Quit();

// The category the application's own handlers and the items' events log a
// failure under; the platform's until the application gives its own.
void SetApplicationLogCategory(const QLoggingCategory& category);

} // namespace MenuDispatch
