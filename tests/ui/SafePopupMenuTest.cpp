// SafePopupMenu: Change once per pick, also for the row already selected, and
// never for a dismissed list.
#include "ui/SafePopupMenu.h"

#include <QAbstractItemView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Each test starts from three rows with row 0 current, a count of Change signals, and the combo
// shown and exposed before any list is opened.
class SafePopupMenuTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        pop.addItems({QStringLiteral("all"), QStringLiteral("one"), QStringLiteral("two")});
        pop.setCurrentIndex(0);
        // Every Change the popup emits adds one here; the tests expect 0 or 1, so a doubled signal
        // shows up as 2.
        QObject::connect(&pop, &SafePopupMenu::Change, [this] { ++changes; });
        pop.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&pop));
    }
    // The list opens with the current row highlighted, so `downs` moves that far from it before
    // Return picks; pick(0) picks the row already selected.
    void pick(int downs)
    {
        pop.showPopup();
        QAbstractItemView* view = pop.view();
        for (int i = 0; i < downs; ++i)
            QTest::keyClick(view, Qt::Key_Down);
        QTest::keyClick(view, Qt::Key_Return);
    }
    SafePopupMenu pop;
    int changes = 0;
};

TEST_F(SafePopupMenuTest, PickingAnotherRowRaisesChangeOnce)
{
    pick(1);
    EXPECT_EQ(pop.ListIndex(), 1);
    EXPECT_EQ(changes, 1);
    // The pick sets ChangeDone as well as emitting Change.
    EXPECT_TRUE(pop.ChangeDone);
}

TEST_F(SafePopupMenuTest, PickingTheSelectedRowAgainRaisesChangeOnce)
{
    pick(0);
    EXPECT_EQ(pop.ListIndex(), 0);
    EXPECT_EQ(changes, 1);
}

TEST_F(SafePopupMenuTest, DismissingTheListRaisesNothing)
{
    pop.showPopup();
    QTest::keyClick(pop.view(), Qt::Key_Escape);
    EXPECT_EQ(changes, 0);
}

TEST_F(SafePopupMenuTest, SelectingFromCodeRaisesChangeAndMarksIt)
{
    // Cleared first, so the check below shows that setListIndex itself sets it again.
    pop.ChangeDone = false;
    pop.setListIndex(2);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(pop.ChangeDone);
}

TEST_F(SafePopupMenuTest, AClaimedMouseDownKeepsTheListClosed)
{
    QPoint seen;
    // The handler gets the press point in the combo's own coordinates and returns true to claim
    // the press; the list then stays hidden and no Change follows.
    pop.MouseDown = [&](int x, int y) { seen = QPoint(x, y); return true; };
    QTest::mouseClick(&pop, Qt::LeftButton, {}, QPoint(5, 6));
    EXPECT_EQ(seen, QPoint(5, 6));
    EXPECT_FALSE(pop.view()->isVisible());
    EXPECT_EQ(changes, 0);
}

} // namespace
