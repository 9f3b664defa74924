// AfterFirstPaint: an event filter on the widget and its children that
// takes itself off at the first paint and queues the work on the widget.
#include "app/AfterFirstPaint.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

class FirstPaintWatch : public QObject
{
public:
    FirstPaintWatch(QWidget* widget, std::function<void()> work)
        : QObject(widget), m_widget(widget), m_work(std::move(work))
    {
        watch(widget);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || m_done)
            return false;
        m_done = true;
        for (QObject* object : std::as_const(m_watched))
            if (object)
                object->removeEventFilter(this);
        // Queued on the widget: gone with it if it closes first.
        QTimer::singleShot(0, m_widget, std::move(m_work));
        deleteLater();
        return false;
    }

private:
    // The widget's own paint may be covered whole by a child's.
    void watch(QWidget* widget)
    {
        QList<QWidget*> all = widget->findChildren<QWidget*>();
        all.prepend(widget);
        for (QWidget* each : std::as_const(all)) {
            each->installEventFilter(this);
            m_watched.append(each);
        }
    }

    QPointer<QWidget> m_widget;
    std::function<void()> m_work;
    QList<QPointer<QObject>> m_watched;
    bool m_done = false;
};

} // namespace

void AfterFirstPaint(QWidget* widget, std::function<void()> work)
{
    if (widget && work)
        new FirstPaintWatch(widget, std::move(work));
}
