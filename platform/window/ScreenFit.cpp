// Screen fit: sizes first, then the far edges in, then the near ones, so the
// top-left corner wins when nothing else can.
#include "platform/window/ScreenFit.h"

#include <algorithm>

namespace ScreenFit {

QRect fitted(const QRect& client, const QMargins& frame, const QSize& minimum, const QRect& available)
{
    if (available.isEmpty())
        return client;
    const int frameWidth = frame.left() + frame.right();
    const int frameHeight = frame.top() + frame.bottom();
    QSize size = client.size();
    if (size.width() + frameWidth > available.width())
        size.setWidth(std::max(minimum.width(), available.width() - frameWidth));
    if (size.height() + frameHeight > available.height())
        size.setHeight(std::max(minimum.height(), available.height() - frameHeight));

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

} // namespace ScreenFit
