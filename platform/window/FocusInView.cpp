// The focused control scrolled into view.
#include "platform/window/FocusInView.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QScrollArea>
#include <QVariant>

namespace {

// Room kept around the control, so its focus ring shows too.
constexpr int kFocusMargin = 8;

class Follower : public QObject
{
public:
    explicit Follower(QScrollArea* area) : QObject(area), m_area(area)
    {
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { show(now); });
        area->viewport()->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_area->viewport() && event->type() == QEvent::Resize)
            show(m_area->window()->focusWidget());
        return false;
    }

private:
    void show(QWidget* focused)
    {
        QWidget* content = m_area->widget();
        if (focused && content && content->isAncestorOf(focused))
            m_area->ensureWidgetVisible(focused, kFocusMargin, kFocusMargin);
    }

    QScrollArea* m_area;
};

} // namespace

namespace FocusInView {

void follow(QScrollArea* area)
{
    // Once per area.
    const char* kMark = "focusInViewFollows";
    if (!area || area->property(kMark).toBool())
        return;
    area->setProperty(kMark, true);
    new Follower(area);
}

} // namespace FocusInView
