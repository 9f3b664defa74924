// The focused control scrolled into view.
#include "platform/window/FocusInView.h"

#include <QApplication>
#include <QEvent>
#include <QScrollArea>
#include <QVariant>

namespace {

// Room kept around the control, so its focus ring shows too.
constexpr int kFocusMargin = 8;

class Follower : public QObject
{
public:
    explicit Follower(QScrollArea* scrollArea) : QObject(scrollArea), m_viewport(scrollArea->viewport())
    {
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
            if (QScrollArea* a = area())
                show(a, now);
        });
        scrollArea->viewport()->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize && watched == m_viewport) {
            if (QScrollArea* a = area())
                show(a, a->window()->focusWidget());
        }
        return false;
    }

private:
    // None once the area is being destroyed: while its children (this one
    // and the viewport among them) go, it is a plain QWidget, and the focus
    // may still move.
    QScrollArea* area() const { return qobject_cast<QScrollArea*>(parent()); }

    static void show(QScrollArea* area, QWidget* focused)
    {
        QWidget* content = area->widget();
        if (focused && content && content->isAncestorOf(focused))
            area->ensureWidgetVisible(focused, kFocusMargin, kFocusMargin);
    }

    const QObject* m_viewport;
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
