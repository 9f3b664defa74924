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

} // namespace DialogKeys
