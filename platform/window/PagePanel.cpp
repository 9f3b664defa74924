// PagePanel on a stacked widget: one plain widget per page.
#include "platform/window/PagePanel.h"

PagePanel::PagePanel(QWidget* parent) : QStackedWidget(parent)
{
    connect(this, &QStackedWidget::currentChanged, this, [this] { emit Change(); });
}

void PagePanel::SetPanelCount(int count)
{
    while (this->count() < count)
        addWidget(new QWidget(this));
    // Surplus pages go from the end, and deleting each one also deletes the controls appended to
    // it.
    while (this->count() > count) {
        QWidget* last = widget(this->count() - 1);
        removeWidget(last);
        delete last;
    }
}

void PagePanel::SetValue(int value)
{
    // An index outside the pages is ignored: with three pages, SetValue(3) keeps the current page.
    if (value >= 0 && value < count())
        setCurrentIndex(value);
}

void PagePanel::Append(QWidget* control, int page)
{
    QWidget* target = widget(page);
    if (!target)
        return;
    const QRect place = control->geometry();
    // Read before setParent, which hides any widget it moves, then restored after it along with
    // the place.
    const bool visible = !control->isHidden();
    control->setParent(target);
    control->setGeometry(place);
    control->setVisible(visible);
}
