// The keyboard around the menu bar. While a menu bar has the keys (Alt and a
// letter, F10, a step from one menu to the next) the control that had them
// stays the one the Edit commands act on, and keeps its selection; Escape
// closes the menu and leaves the bar, giving the keys back to it. Alt and a
// letter that opens no menu and presses nothing types nothing.
#pragma once

class QWidget;

namespace MenuKeys {

// Watches the application's keys and focus; the first call installs it.
void Install();

// The control the menu commands act on in `window`: the focused one, or,
// while a menu bar or a menu has the keys, the control that had them last.
QWidget* CommandTarget(QWidget* window);

} // namespace MenuKeys
