// Result field area: a place is a character, so it survives a layout that
// wraps lines elsewhere or draws them in another size.
#include "mainwindow/ResultFieldArea.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <cmath>

namespace {

// The line holding `position`, laid out if it was not, and its top in the document.
QTextLine lineAt(const QTextDocument& document, int position, qreal* top)
{
    const QTextBlock block = document.findBlock(position);
    if (!block.isValid())
        return QTextLine();
    const QRectF rect = document.documentLayout()->blockBoundingRect(block);
    const QTextLayout* layout = block.layout();
    const QTextLine line = layout->lineForTextPosition(position - block.position());
    *top = rect.top() + (line.isValid() ? line.y() : 0);
    return line;
}

} // namespace

ResultFieldArea::Place ResultFieldArea::placeAtTop() const
{
    const int value = verticalScrollBar()->value();
    QAbstractTextDocumentLayout* layout = document()->documentLayout();
    Place place;
    // The middle of the top row of pixels: a line's top edge is the end of the line above.
    place.position = std::max(0, layout->hitTest(QPointF(0, value + 0.5), Qt::FuzzyHit));
    qreal top = 0;
    lineAt(*document(), place.position, &top);
    place.into = value - top;
    return place;
}

void ResultFieldArea::showAtTop(const Place& place)
{
    qreal top = 0;
    const QTextLine line = lineAt(*document(), place.position, &top);
    // A line drawn smaller than before is shown from a place still inside it.
    const qreal into = line.isValid() ? std::min(place.into, line.height() - 1) : place.into;
    verticalScrollBar()->setValue(int(std::lround(top + into)));
}

void ResultFieldArea::resizeEvent(QResizeEvent* event)
{
    const Place place = placeAtTop();
    QTextEdit::resizeEvent(event);
    showAtTop(place);
}
