// Visual bell: a child widget laid over the whole window (menu bar and toolbar
// included), transparent to the mouse, gone after a moment.
#include "platform/internal/desktop/VisualBell.h"

#include "platform/window/Window.h"

#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>

namespace {

const char* const kName = "VisualBell";

class Flash : public QWidget
{
public:
    explicit Flash(QWidget* window) : QWidget(window)
    {
        setObjectName(QLatin1String(kName));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        m_end.setSingleShot(true);
        connect(&m_end, &QTimer::timeout, this, &QObject::deleteLater);
    }

    void start()
    {
        setGeometry(parentWidget()->rect());
        raise();
        show();
        m_end.start(VisualBell::kFlashMs);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QColor tint = palette().color(QPalette::Active, QPalette::Highlight);
        tint.setAlpha(90);
        painter.fillRect(rect(), tint);
        tint.setAlpha(255);
        painter.setPen(QPen(tint, 4));
        painter.drawRect(rect().adjusted(2, 2, -2, -2));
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
