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
// them: on the right of other when it fits there, else on the left; when
// neither side has room but the two fit across the area, other moves as
// little as it must for own to fit on its right. Else own goes against the
// area's edge, over part of other, on the side that leaves `keepClear` (a
// control of other's that must stay in sight) uncovered, else on the side
// with more room.
Pair beside(const QRect& own, const QRect& other, int gap, const QRect& available, const QRect& keepClear);

} // namespace ScreenFit
