// SafePopupMenu: the Qt form of the old polling thread is the combo box's
// activation, which Qt reports for every pick, the selected row included.
#include "ui/SafePopupMenu.h"

#include <QMouseEvent>

SafePopupMenu::SafePopupMenu(QWidget* parent)
    : QComboBox(parent)
{
    connect(this, &QComboBox::currentIndexChanged, this, &SafePopupMenu::Event_Change);
    // Qt emits currentIndexChanged before activated when the pick is another
    // row, so ChangeDone is already set then and Change comes only once.
    connect(this, &QComboBox::activated, this, &SafePopupMenu::MouseButtonReleased);
}

void SafePopupMenu::Event_Change()
{
    ChangeDone = true;
    emit Change();
}

void SafePopupMenu::MouseButtonReleased()
{
    if (!ChangeDone)
        emit Change();
}

void SafePopupMenu::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    if (MouseDown && MouseDown(p.x(), p.y())) {
        event->accept();
        return;
    }
    QComboBox::mousePressEvent(event);
}

void SafePopupMenu::showPopup()
{
    ChangeDone = false;
    QComboBox::showPopup();
}
