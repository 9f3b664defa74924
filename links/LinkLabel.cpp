// LinkLabel: a link label's whole text and help tag beside what it shows.
#include "links/LinkLabel.h"

#include "links/LinkFile.h"

#include <QPainter>
#include <algorithm>
#include <QStyle>
#include <QStyleOptionFocusRect>

void LinkLabel::SetText(const QString& text)
{
    m_text = text;
    setTextFormat(Qt::PlainText);
    setText(LinkFile::captionOf(text));
}

void LinkLabel::SetHelpTag(const QString& tag)
{
    m_helpTag = tag;
    // Qt takes a tip that looks like markup for rich text; escaped, it shows as written.
    setToolTip(tag.isEmpty() ? QString() : QStringLiteral("<qt>%1</qt>").arg(tag.toHtmlEscaped()));
}

void LinkLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    QStyleOptionFocusRect ring;
    ring.initFrom(this);
    // Around the caption, not the whole column.
    const int width = fontMetrics().horizontalAdvance(text()) + 4;
    ring.rect = QRect(0, 0, std::min(std::max(width, 8), this->width()), height());
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &ring, &painter, this);
}
