// Visual bell: a child widget laid over the whole window (menu bar and toolbar
// included), transparent to the mouse, drawn as a frame along the window's
// edge and shown for a moment. Its mask is that frame, so showing and hiding
// it repaint the frame only, never the controls inside (a result being drawn
// there). It stays, hidden, for the next beep: deleting it would repaint all
// it covers.
#include "platform/internal/desktop/VisualBell.h"

#include "platform/window/Window.h"

#include <QApplication>
#include <QPainter>
#include <QRegion>
#include <QTimer>
#include <QWidget>

namespace {

const char* const kName = "VisualBell";
constexpr int kEdge = 6;   // the frame's width, in pixels

class Flash : public QWidget
{
public:
    explicit Flash(QWidget* window) : QWidget(window)
    {
        setObjectName(QLatin1String(kName));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        m_end.setSingleShot(true);
        connect(&m_end, &QTimer::timeout, this, &QWidget::hide);
    }

    void start()
    {
        setGeometry(parentWidget()->rect());
        setMask(QRegion(rect()).subtracted(QRegion(rect().adjusted(kEdge, kEdge, -kEdge, -kEdge))));
        raise();
        show();
        m_end.start(VisualBell::kFlashMs);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(QPalette::Active, QPalette::Highlight));
    }

private:
    QTimer m_end;
};

} // namespace

namespace VisualBell {

QWidget* frontWindow()
{
    if (QWidget* active = QApplication::activeWindow())
        return active;
    return Window::FrontWindow();
}

void flash(QWidget* window)
{
    if (!window)
        return;
    // Found by name: Flash has no meta-object of its own to cast by.
    auto* flash = static_cast<Flash*>(window->findChild<QWidget*>(QLatin1String(kName), Qt::FindDirectChildrenOnly));
    if (!flash)
        flash = new Flash(window);
    flash->start();
}

} // namespace VisualBell
