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

// Frames placed side by side: `own`, a window shown for another one, and
// `other`, that window (both frames, in screen coordinates).
struct Pair
{
    QRect own;
    QRect other;
};
// `own` beside `other`, `gap` pixels apart, tops level where the area lets
// them: on the right of other when it fits there, else on the left; else
// below other, left edges level; else, when the two fit across (or down) the
// area, other moves as little as it must for own to fit on its right (or
// below it). Else own goes against an edge of the area, over part of other,
// where it leaves `keepClear` (the control of other's that has the keys)
// uncovered, else on the side with more room: then whoever shows own must
// keep other's window in front.
Pair beside(const QRect& own, const QRect& other, int gap, const QRect& available, const QRect& keepClear);

} // namespace ScreenFit
