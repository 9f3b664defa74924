// Screen fit: sizes first, then the far edges in, then the near ones, so the
// top-left corner wins when nothing else can.
#include "platform/window/ScreenFit.h"

#include <algorithm>

namespace ScreenFit {

// Widens the client size by the frame, shrinks only the dimensions that overflow the area, places
// the framed rectangle, then strips the frame off again, so the frame's own margins always fit
// around the returned client area.
QRect fitted(const QRect& client, const QMargins& frame, const QSize& minimum, const QRect& available)
{
    if (available.isEmpty())
        return client;
    const int frameWidth = frame.left() + frame.right();
    const int frameHeight = frame.top() + frame.bottom();
    QSize size = client.size();
    // Example: area 800 wide, frame 5+5, client 900: 910 > 800, so the width becomes max(minimum,
    // 790); a minimum width of 1000 keeps 1000, and the later moves put the left edge first.
    if (size.width() + frameWidth > available.width())
        size.setWidth(std::max(minimum.width(), available.width() - frameWidth));
    if (size.height() + frameHeight > available.height())
        size.setHeight(std::max(minimum.height(), available.height() - frameHeight));

    // QRect right() and bottom() are the last pixel inside, so the edge moves below compare
    // inclusive edges.
    QRect outer(client.topLeft() - QPoint(frame.left(), frame.top()),
                QSize(size.width() + frameWidth, size.height() + frameHeight));
    if (outer.right() > available.right())
        outer.moveRight(available.right());
    if (outer.bottom() > available.bottom())
        outer.moveBottom(available.bottom());
    if (outer.left() < available.left())
        outer.moveLeft(available.left());
    if (outer.top() < available.top())
        outer.moveTop(available.top());
    return QRect(outer.topLeft() + QPoint(frame.left(), frame.top()), size);
}

Pair beside(const QRect& own, const QRect& other, int gap, const QRect& available, const QRect& keepClear)
{
    if (available.isEmpty())
        return {own, other};
    // Tops level, unless own would then run past the bottom.
    const int top = std::max(available.top(), std::min(other.top(), available.bottom() + 1 - own.height()));
    const auto at = [&](int left) { return QRect(QPoint(left, top), own.size()); };
    const auto fits = [&](const QRect& r) { return available.contains(r); };
    // Own's first column is gap pixels after other's last one.
    const QRect right = at(other.right() + 1 + gap);
    if (fits(right))
        return {right, other};
    const QRect left = at(other.left() - gap - own.width());
    if (fits(left))
        return {left, other};
    // Below, left edges level unless own would then run past the right.
    const int belowLeft = std::max(available.left(), std::min(other.left(), available.right() + 1 - own.width()));
    const QRect below(QPoint(belowLeft, other.bottom() + 1 + gap), own.size());
    if (fits(below))
        return {below, other};
    if (other.width() + gap + own.width() <= available.width()) {
        // Shifts other so that own, placed gap pixels to its right, ends on the area's last
        // column: with area right 1023, own 300 wide, gap 10, other right 500, the shift is 213,
        // other ends at 713 and own spans 724 to 1023.
        const QRect moved = other.translated(available.right() + 1 - own.width() - gap - other.right() - 1, 0);
        return {at(moved.right() + 1 + gap), moved};
    }
    if (other.height() + gap + own.height() <= available.height() && own.width() <= available.width()) {
        const QRect moved = other.translated(0, available.bottom() + 1 - own.height() - gap - other.bottom() - 1);
        return {QRect(QPoint(belowLeft, moved.bottom() + 1 + gap), own.size()), moved};
    }
    // Against the edges, the side with more room first, the bottom last.
    const bool rightFirst = available.right() - other.right() >= other.left() - available.left();
    const QRect atRight = at(available.right() + 1 - own.width());
    const QRect atLeft = at(available.left());
    const QRect edges[] = {rightFirst ? atRight : atLeft, rightFirst ? atLeft : atRight,
                           QRect(QPoint(belowLeft, available.bottom() + 1 - own.height()), own.size())};
    for (const QRect& spot : edges) {
        // An empty keepClear matches no spot, so the loop falls through to the roomier side.
        if (!keepClear.isEmpty() && !spot.intersects(keepClear))
            return {spot, other};
    }
    return {edges[0], other};
}

} // namespace ScreenFit
