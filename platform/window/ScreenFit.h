// Where a window goes so that all of it, its frame included, lies in the
// screen's available area (without panels and docks): it moves in, and it
// shrinks only where it is larger than the area, never below its minimum
// size; a window that cannot fit even then keeps its top-left corner (and
// its title bar) inside.
#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

namespace ScreenFit {

// `client`: the window's own area; `frame`: the frame's margins around it.
// Returns the client area to give the window. An empty `available` leaves it as it is.
QRect fitted(const QRect& client, const QMargins& frame, const QSize& minimum, const QRect& available);

} // namespace ScreenFit
