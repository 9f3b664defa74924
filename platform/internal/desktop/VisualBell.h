// The beep made visible: a short frame flashed along the front window's edge,
// as desktops' "visual bell" gives. The X bell is silent on most Linux desktops, so a beep
// alone would often go unnoticed.
#pragma once

class QWidget;

namespace VisualBell {

inline constexpr int kFlashMs = 150;

// Flashes a frame over `window` (a top-level widget) for kFlashMs; a flash
// already showing there starts again. A null window is left alone.
void flash(QWidget* window);

// The window a beep now flashes: the active one, else the program's front window.
QWidget* frontWindow();

} // namespace VisualBell
