// ChasingArrows: turns only while shown, so a hidden indicator costs nothing.
#include "platform/window/ChasingArrows.h"

#include <QPainter>

namespace {
constexpr int kSteps = 12;
constexpr int kStepMs = 80;
}

ChasingArrows::ChasingArrows(QWidget* parent)
    : QWidget(parent)
{
    m_timer.setInterval(kStepMs);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        m_step = (m_step + 1) % kSteps;
        update();
    });
}

void ChasingArrows::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(2, 2, -2, -2);
    const QColor ink = palette().color(QPalette::WindowText);
    QPen pen(ink, 2, Qt::SolidLine, Qt::RoundCap);
    p.setPen(pen);
    // Two arcs chasing each other round the circle.
    const int angle = -m_step * 360 / kSteps;
    p.drawArc(box, angle * 16, 120 * 16);
    p.drawArc(box, (angle + 180) * 16, 120 * 16);
    // Holding the keys while work runs, it shows them as a button does.
    if (hasFocus()) {
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(ink, 1, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void ChasingArrows::showEvent(QShowEvent*)
{
    m_timer.start();
}

void ChasingArrows::hideEvent(QHideEvent*)
{
    m_timer.stop();
}
