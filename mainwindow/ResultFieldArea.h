// ResultFieldArea: the result field's text area. A new width lays the text
// out again, and the scroll bar would keep its pixel value, showing another
// place of a text grown shorter or longer; here the line at the top of the
// view stays at the top. A new text size keeps it the same way (placeAtTop
// before, showAtTop after). It also tells when the caret moves are the
// mouse's.
#pragma once

#include <QTextEdit>

class ResultFieldArea : public QTextEdit
{
    Q_OBJECT
public:
    using QTextEdit::QTextEdit;

    // Where the view's top lies in the text: the line holding `position`,
    // `into` pixels down from its top (less than 0 in the margin above the
    // first line).
    struct Place
    {
        int position = 0;
        qreal into = 0;
    };
    Place placeAtTop() const;
    // Scrolls so the place is at the top again, however the lines now lie.
    void showAtTop(const Place& place);

    // True while a press, move or release of the mouse in the text is
    // handled: a caret moved then was put there by the user's click.
    bool handlingMouse() const { return m_handlingMouse; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool m_handlingMouse = false;
};
