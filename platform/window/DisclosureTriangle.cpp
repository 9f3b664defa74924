// DisclosureTriangle: a checkable button drawn as a triangle.
#include "platform/window/DisclosureTriangle.h"

#include <QPainter>
#include <QPainterPath>

DisclosureTriangle::DisclosureTriangle(QWidget* parent)
    : QAbstractButton(parent)
{
    setCheckable(true);
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QAbstractButton::toggled, this, &DisclosureTriangle::Action);
}

void DisclosureTriangle::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    QPainterPath path;
    if (Value()) {
        path.moveTo(r.left(), r.top() + r.height() * 0.2);
        path.lineTo(r.right(), r.top() + r.height() * 0.2);
        path.lineTo(r.center().x(), r.bottom() - r.height() * 0.1);
    } else if (Facing == 0) {
        path.moveTo(r.left() + r.width() * 0.2, r.top());
        path.lineTo(r.right() - r.width() * 0.1, r.center().y());
        path.lineTo(r.left() + r.width() * 0.2, r.bottom());
    } else {
        path.moveTo(r.right() - r.width() * 0.2, r.top());
        path.lineTo(r.left() + r.width() * 0.1, r.center().y());
        path.lineTo(r.right() - r.width() * 0.2, r.bottom());
    }
    path.closeSubpath();
    p.fillPath(path, isDown() ? palette().color(QPalette::Dark) : palette().color(QPalette::Mid).darker(150));
}
