// Result field area: a place is a character, so it survives a layout that
// wraps lines elsewhere or draws them in another size. The caret's own
// questions (which character is at a point, where its line lies) lay out
// only the paragraph asked about.
#include "mainwindow/ResultFieldArea.h"

#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTextCursor>
#include <algorithm>

namespace {

// Just inside the view's top row: a line's top edge is the end of the line above.
constexpr int kTopRow = 1;

} // namespace

ResultFieldArea::Place ResultFieldArea::placeAtTop() const
{
    const QTextCursor top = cursorForPosition(QPoint(0, kTopRow));
    Place place;
    place.position = top.position();
    // The line's top in the view: above it (less than 0) when the view starts inside the line.
    place.into = -cursorRect(top).top();
    return place;
}

void ResultFieldArea::showAtTop(const Place& place)
{
    QTextCursor at(document());
    at.setPosition(std::clamp(place.position, 0, document()->characterCount() - 1));
    const QRect line = cursorRect(at);
    // A line drawn smaller than before is shown from a place still inside it.
    const qreal into = line.isValid() ? std::min<qreal>(place.into, line.height() - 1) : place.into;
    QScrollBar* bar = verticalScrollBar();
    bar->setValue(bar->value() + line.top() + int(into));
}

void ResultFieldArea::resizeEvent(QResizeEvent* event)
{
    const Place place = placeAtTop();
    QTextEdit::resizeEvent(event);
    showAtTop(place);
}

void ResultFieldArea::mousePressEvent(QMouseEvent* event)
{
    const QScopedValueRollback<bool> mouse(m_handlingMouse, true);
    QTextEdit::mousePressEvent(event);
}

void ResultFieldArea::mouseMoveEvent(QMouseEvent* event)
{
    const QScopedValueRollback<bool> mouse(m_handlingMouse, true);
    QTextEdit::mouseMoveEvent(event);
}

void ResultFieldArea::mouseReleaseEvent(QMouseEvent* event)
{
    const QScopedValueRollback<bool> mouse(m_handlingMouse, true);
    QTextEdit::mouseReleaseEvent(event);
}

void ResultFieldArea::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QScopedValueRollback<bool> mouse(m_handlingMouse, true);
    QTextEdit::mouseDoubleClickEvent(event);
}
