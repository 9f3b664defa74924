// Return, Enter and Escape in a program window, as in a dialog: Return
// presses the focused button (and nothing else), or, with the focus on a
// control that leaves Return alone (a field, a list, a popup), the
// design's default button; Escape presses the cancel button.
#pragma once

class QKeyEvent;
class QWidget;

namespace DialogKeys {

// Presses the button `event` asks for in `window`, whose design buttons lie
// on `content`; true when the key was taken.
bool Press(QWidget* window, QWidget* content, const QKeyEvent* event);

// As a dialog does when it opens: keys that would first go to a push button
// other than the default go to the default button, so that a Return at once
// presses the default, not the first button in reading order.
void FocusDefaultFirst(QWidget* window, QWidget* content);

} // namespace DialogKeys
