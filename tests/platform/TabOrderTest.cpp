// Reading order of controls, and a window's tab chain put in it whatever
// order the controls were made in.
#include "platform/window/TabOrder.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

TEST(TabOrderTest, ReadingOrderGoesByRowsThenLeftToRight)
{
    // Each case lists control rectangles in the order the controls were made, and the indexes into
    // that list that readingOrder should return. In the first case the tops 12 and 13 count as one
    // row, so the order goes by left edge: 37 (index 2), 327 (1), 475 (0), 605 (3).
    const struct {
        const char* name;
        QList<QRect> places;
        QList<int> order;
    } cases[] = {
        {"a row whose tops differ by a pixel",
         {QRect(475, 12, 117, 22), QRect(327, 13, 121, 20), QRect(37, 13, 172, 20), QRect(605, 12, 67, 20)},
         {2, 1, 0, 3}},
        {"rows below each other, made bottom first",
         {QRect(20, 497, 90, 20), QRect(20, 391, 576, 22), QRect(20, 81, 576, 22), QRect(202, 13, 175, 20)},
         {3, 2, 1, 0}},
        {"a tall field starts its row; what lies below its middle is the next row",
         {QRect(0, 47, 680, 265), QRect(600, 100, 60, 20), QRect(10, 330, 60, 20)},
         {0, 1, 2}},
        {"the same place keeps the order given", {QRect(0, 0, 10, 10), QRect(0, 0, 10, 10)}, {0, 1}},
        {"nothing", {}, {}},
    };
    // SCOPED_TRACE puts the case's name on any failure, so one loop can check every case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TabOrder::readingOrder(c.places), c.order);
    }
}

TEST(TabOrderTest, FollowLayoutChainsTheControlsAsTheyAreRead)
{
    QWidget window;
    // The chain is set by followLayout before the window is shown, so it can rest only on the
    // geometry given here.
    window.resize(300, 200);
    // Made in the order a design table might list them: not the reading order.
    auto* submit = new QPushButton("Submit", &window);
    submit->setGeometry(200, 150, 80, 24);
    auto* second = new QLineEdit(&window);
    second->setGeometry(10, 60, 280, 24);
    auto* cancel = new QPushButton("Cancel", &window);
    // Cancel's top is 151 and Submit's is 150, yet both must read as one row, ordered left to
    // right.
    cancel->setGeometry(110, 151, 80, 24);
    auto* first = new QLineEdit(&window);
    first->setGeometry(10, 10, 280, 24);
    auto* mouseOnly = new QPushButton("Example", &window);
    mouseOnly->setGeometry(10, 100, 80, 24);
    // With NoFocus the button is left out of Tab's path, so four presses cover the whole chain
    // instead of five.
    mouseOnly->setFocusPolicy(Qt::NoFocus);
    TabOrder::followLayout(&window);
    window.show();
    // The window must be active before keyClick, or the Tab presses would not move focus.
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    first->setFocus(Qt::TabFocusReason);
    QList<QWidget*> visited;
    // Starting from first, four Tab presses should reach second, Cancel, Submit, and then wrap
    // back to first.
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget();
    }
    EXPECT_EQ(visited, (QList<QWidget*>{second, cancel, submit, first}));
}

} // namespace
