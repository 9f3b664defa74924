// DisclosureTriangle: a checkable button drawn as a triangle.
#include "platform/window/DisclosureTriangle.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionFocusRect>

DisclosureTriangle::DisclosureTriangle(QWidget* parent)
    : QAbstractButton(parent)
{
    setCheckable(true);
    // Reached by Tab, not focused by a click.
    setFocusPolicy(Qt::TabFocus);
    // toggled fires on every change of the checked state, by a click or by setChecked, and not
    // when setChecked gives the same value.
    connect(this, &QAbstractButton::toggled, this, &DisclosureTriangle::Action);
}

void DisclosureTriangle::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Inset by 1.5 so the antialiased edges stay inside the widget.
    const QRectF r = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    QPainterPath path;
    // Open points down: base at 20% of the height, tip 10% above the bottom; in a 12×12 button r
    // spans 1.5 to 10.5, so the base lies at y 3.3 and the tip at 9.6.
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
    // Pressed it is filled with Dark; otherwise with Mid darkened by 150.
    p.fillPath(path, isDown() ? palette().color(QPalette::Dark) : palette().color(QPalette::Mid).darker(150));
    // Focus only comes by Tab, so the style's focus frame shows where the keys are.
    if (hasFocus()) {
        QStyleOptionFocusRect ring;
        ring.initFrom(this);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &ring, &p, this);
    }
}

void DisclosureTriangle::keyPressEvent(QKeyEvent* event)
{
    // Space turns it (the button's own key); Return and Enter too, as it has no default to press.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The keypad modifier is ignored so the keypad's Enter counts; a key with any other modifier
    // goes to the base class. click() toggles, as the button is checkable.
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}
