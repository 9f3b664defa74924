// Canvas painting.
#include "platform/window/Canvas.h"

#include <QPainter>

Canvas::Canvas(QWidget* parent) : QWidget(parent)
{
    // Filled by default, so the backdrop is drawn over the palette's window colour.
    SetEraseBackground(true);
}

void Canvas::SetBackdrop(const QPixmap* picture)
{
    // The picture is copied, so the caller's pointer need not outlive the call.
    m_backdrop = picture ? *picture : QPixmap();
    update();
}

void Canvas::SetEraseBackground(bool erase)
{
    setAutoFillBackground(erase);
}

void Canvas::paintEvent(QPaintEvent*)
{
    // With nothing to draw no painter is made; Qt still fills the background when erasing is on.
    if (m_backdrop.isNull() && !m_paint)
        return;
    QPainter painter(this);
    if (!m_backdrop.isNull())
        painter.drawPixmap(0, 0, m_backdrop);
    if (m_paint)
        m_paint(painter);
}
