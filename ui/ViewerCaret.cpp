// Viewer caret: the same rule for both kinds of Qt text area, through their
// caret questions (cursorRect, cursorForPosition), which lay out only the
// lines asked about.
#include "ui/ViewerCaret.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextEdit>

namespace {

template <class Area>
bool bringCaretIntoView(Area& area)
{
    const int height = area.viewport()->height();
    const QRect caret = area.cursorRect();
    if (height <= 0 || (caret.top() >= 0 && caret.bottom() < height))
        return false;
    const bool above = caret.top() < 0;
    // At the view's left edge, in the margin: the line's start.
    QTextCursor line = area.cursorForPosition(QPoint(0, above ? 0 : height - 1));
    const QRect cut = area.cursorRect(line);
    // A line the edge cuts is not in view: the next one inwards, when there is one in view.
    if (above && cut.top() < 0 && cut.bottom() + 1 < height)
        line = area.cursorForPosition(QPoint(0, cut.bottom() + 1));
    else if (!above && cut.bottom() >= height && cut.top() > 0)
        line = area.cursorForPosition(QPoint(0, cut.top() - 1));
    area.setTextCursor(line);
    return true;
}

} // namespace

namespace ViewerCaret {

bool movesFromCaret(const QKeyEvent& key)
{
    if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    switch (key.key()) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
        return true;
    default:
        return false;
    }
}

bool bringIntoView(QTextEdit& area)
{
    return bringCaretIntoView(area);
}

bool bringIntoView(QPlainTextEdit& area)
{
    return bringCaretIntoView(area);
}

} // namespace ViewerCaret
