// Tab chain in reading order.
#include "platform/window/TabOrder.h"

#include <QAction>
#include <QEvent>
#include <QScrollArea>
#include <QToolBar>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <numeric>

namespace {

class OnShow : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched == parent())
            TabOrder::followLayout(static_cast<QWidget*>(watched));
        return false;
    }
};

} // namespace

namespace TabOrder {

QList<int> readingOrder(const QList<QRect>& places)
{
    QList<int> unplaced(places.size());
    std::iota(unplaced.begin(), unplaced.end(), 0);
    std::stable_sort(unplaced.begin(), unplaced.end(),
                     [&places](int a, int b) { return places.at(a).top() < places.at(b).top(); });
    QList<int> order;
    while (!unplaced.isEmpty()) {
        const int rowBottom = places.at(unplaced.first()).bottom();
        QList<int> row;
        for (auto it = unplaced.begin(); it != unplaced.end();) {
            if (places.at(*it).center().y() <= rowBottom) {
                row.append(*it);
                it = unplaced.erase(it);
            } else {
                ++it;
            }
        }
        std::stable_sort(row.begin(), row.end(),
                         [&places](int a, int b) { return places.at(a).left() < places.at(b).left(); });
        order += row;
    }
    return order;
}

void followLayout(QWidget* window)
{
    // A control that hands its focus to a part of its own (a field around
    // its editor) is placed whole: Qt stops at it and at its part alike.
    const auto target = [](QWidget* w) {
        while (w->focusProxy())
            w = w->focusProxy();
        return w;
    };
    const auto takesTab = [&target](QWidget* w) { return bool(target(w)->focusPolicy() & Qt::TabFocus); };
    QList<QWidget*> controls;
    QList<QRect> places;
    const auto children = window->findChildren<QWidget*>();
    for (QWidget* w : children) {
        if (w->window() != window || !takesTab(w))
            continue;
        QWidget* part = target(w);
        if (part != w && !w->isAncestorOf(part))
            continue;
        // The parts of a control are its own business; a scroll area only carries controls.
        bool inner = false;
        for (QWidget* p = w->parentWidget(); p && p != window && !inner; p = p->parentWidget())
            inner = takesTab(p) && !qobject_cast<QScrollArea*>(p);
        if (inner)
            continue;
        // Qt moves a control and its parts in the chain only when the control itself takes the focus.
        if (part != w)
            w->setFocusPolicy(part->focusPolicy());
        controls.append(w);
        places.append(QRect(w->mapTo(window, QPoint(0, 0)), w->size()));
    }
    const QList<int> order = readingOrder(places);
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(controls.at(order.at(i - 1)), controls.at(order.at(i)));
}

void followLayoutWhenShown(QWidget* window)
{
    // Once per window, however often it is asked for.
    const char* kMark = "tabOrderFollowsLayout";
    if (window->property(kMark).toBool())
        return;
    window->setProperty(kMark, true);
    window->installEventFilter(new OnShow(window));
}

void reachToolbar(QToolBar* bar)
{
    for (QAction* action : bar->actions()) {
        if (QWidget* button = bar->widgetForAction(action); button && !action->isSeparator())
            button->setFocusPolicy(Qt::TabFocus);
    }
}

} // namespace TabOrder
