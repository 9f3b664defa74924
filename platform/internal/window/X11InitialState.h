// On X11 a window minimized once keeps "start iconic" in its WM_HINTS after
// the window manager restores it, so hiding and showing it again brings it
// back minimized. This puts the hint back to normal before it is shown again.
#pragma once

class QWidget;

namespace X11InitialState {

// Sets the top-level window's WM_HINTS initial state to normal; does nothing
// off X11 or before the window has its native window.
void MakeNormal(QWidget* window);

} // namespace X11InitialState
