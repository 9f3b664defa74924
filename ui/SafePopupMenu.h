// SafePopupMenu: a popup menu that reports Change also when the user picks the
// row that is already selected, which a plain popup does not report.
#pragma once

#include <QComboBox>

#include <functional>

class SafePopupMenu : public QComboBox
{
    Q_OBJECT
public:
    explicit SafePopupMenu(QWidget* parent = nullptr);

    // A change notification came since the popup last opened.
    bool ChangeDone = false;

    // The popup's own MouseDown (x, y in the control); true claims the click,
    // so the list does not open.
    std::function<bool(int x, int y)> MouseDown;

    int ListIndex() const { return currentIndex(); }
    void setListIndex(int index) { setCurrentIndex(index); }

    void showPopup() override;

signals:
    void Change();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void Event_Change();
    void MouseButtonReleased();
};
