// The keyboard's way through a window: Tab goes through the controls in the
// order they are read on screen, top to bottom and left to right, toolbar
// buttons included, whatever order the code made them in.
#pragma once

#include <QList>
#include <QRect>

class QToolBar;
class QWidget;

namespace TabOrder {

// The reading order of control rectangles: rows from the top, each row left
// to right. A control is in the row of the topmost control still unplaced
// when its middle lies above that control's bottom edge, so a field and the
// button beside it share a row although their tops differ by a pixel or two.
QList<int> readingOrder(const QList<QRect>& places);

// Puts every control of `window` that Tab can reach into the tab chain in
// reading order (hidden or disabled ones keep their place and are skipped
// while they are so).
void followLayout(QWidget* window);
// The same each time the window shows, once its controls and toolbars have
// their places.
void followLayoutWhenShown(QWidget* window);

// Makes the toolbar's buttons reachable by Tab (Qt leaves them to the mouse);
// Space presses the focused one.
void reachToolbar(QToolBar* bar);

} // namespace TabOrder
