// ModalQuitShortcut: the Quit item's shortcut with a modal window in front
// (an alert, Preferences, a results window, a sheet). Modal windows carry no
// command shortcuts, so the rest of the program's commands stay out; Quit
// alone goes through, as it does from every other window.
#pragma once

#include <QString>

class MenuBar;

namespace ModalQuitShortcut {

// From now on a key press matching the shortcut of the item named
// `quitItem` in `bar`, made while a modal window is in front, runs
// MenuDispatch::Quit. A press while a quit is under way (an alert the quit
// itself raised) does nothing more.
void Install(MenuBar* bar, const QString& quitItem);

} // namespace ModalQuitShortcut
