// The links panel on its own, in a stand-in window: the triangle's action and
// what it asks of the window, the places of its rows, the mouse reaching only
// its controls, and a press on a label opening its address and passing on.
#include "links/LinksPanel.h"
#include "platform/desktop/RecordingDesktop.h"
#include "platform/window/DisclosureTriangle.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Sets up a 680 by 520 window. strip covers it entirely, so any point not on a shown panel control
// hits strip. The found-count label spans the width at y 312. Every HostWindow callback appends a
// line to asked, so the tests can check which calls happen and in what order.
class LinksPanelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.resize(680, 520);
        strip = new QWidget(&window);
        // Starting at y -1 with height 521, the strip overhangs the window by one pixel above, so
        // there is no edge row where childAt would return nothing.
        strip->setGeometry(0, -1, 680, 521);
        found = new LinkLabel(&window);
        found->setProperty("Index", 0);
        found->setGeometry(-1, 312, 681, 18);
        panel = new LinksPanel(&window);
        panel->setFoundCountLabel(found);
        LinksPanel::HostWindow host;
        host.height = [this] {
            asked << QStringLiteral("height");
            // The height starts at 500, and setHeight writes it back, so opening after closing can
            // be checked to restore exactly what closing took away.
            return height;
        };
        // Records the panel's open state at the moment the minimum is checked, which shows whether
        // the state flipped before the window size changed.
        host.checkMinSize = [this] { asked << QStringLiteral("minimum for %1").arg(state(panel->isOpen())); };
        host.setHeight = [this](int h) {
            asked << QStringLiteral("set %1").arg(h);
            height = h;
        };
        host.keepState = [this](bool open) { asked << QStringLiteral("keep %1").arg(state(open)); };
        host.checkExpandCollapseStatus = [this] { asked << QStringLiteral("check"); };
        panel->setHostWindow(std::move(host));
        // As the main window binds its handlers: each runs the panel's step.
        QObject::connect(panel, &LinksPanel::TriangleAction, panel, &LinksPanel::triangleAction);
        QObject::connect(panel, &LinksPanel::LabelMouseDown, panel,
                         [this](LinkLabel* label, int, int) { panel->labelMouseDown(label); });
        window.show();
    }
    static QString state(bool open) { return open ? QStringLiteral("open") : QStringLiteral("closed"); }
    // Maps the child's top-left corner into window coordinates, so boxes of nested widgets compare
    // directly with the window-relative rectangles below.
    QRect boxOf(QWidget* w) const { return QRect(w->mapTo(&window, QPoint(0, 0)), w->size()); }
    QWidget* under(const QPoint& p) const { return window.childAt(p); }
    QPoint middleOf(QWidget* w) const { return boxOf(w).center(); }

    QWidget window;
    QWidget* strip = nullptr;
    LinkLabel* found = nullptr;
    LinksPanel* panel = nullptr;
    int height = 500;
    QStringList asked;
};

TEST_F(LinksPanelTest, TriangleResizesByTheRowsAfterTheMinimumAndKeepsTheState)
{
    found->hide();
    panel->triangle()->setValue(false);
    // 452 is 500 minus 48, the height the rows give up. The minimum is asked for before the height
    // is read and set, and the state is kept last before the check.
    EXPECT_EQ(asked, QStringList({"minimum for closed", "height", "set 452", "keep closed", "check"}))
        << "the minimum drops before the window shrinks";
    for (int k = 1; k <= 12; ++k)
        EXPECT_FALSE(panel->label(k)->isVisible()) << k;
    EXPECT_TRUE(found->isVisible()) << "the found-count label shows with the panel closed";

    asked.clear();
    panel->triangle()->setValue(true);
    EXPECT_EQ(asked, QStringList({"minimum for open", "height", "set 500", "keep open", "check"}))
        << "the minimum rises before the window grows";
    for (int k = 1; k <= 12; ++k)
        EXPECT_TRUE(panel->label(k)->isVisible()) << k;
    EXPECT_EQ(panel->label(7)->text(), "g") << "the action never touches the texts";

    asked.clear();
    // Calling triangleOpen while the panel is already open only keeps the state; it does not
    // resize.
    panel->triangleOpen();
    EXPECT_EQ(asked, QStringList({"keep open"}));
}

TEST_F(LinksPanelTest, OnlyItsShownControlsTakeTheMouseWhereverTheyArePlaced)
{
    // Labels are 156 wide, in four columns at x 11, 177, 343 and 509 (166 apart) and three rows at
    // y 345, 370 and 395 (25 apart). They fill each column top to bottom, so label 4 heads column
    // 2 and label 12 ends column 4.
    EXPECT_EQ(boxOf(panel->label(1)), QRect(11, 345, 156, 16));
    EXPECT_EQ(boxOf(panel->label(12)), QRect(509, 395, 156, 16));
    EXPECT_EQ(boxOf(panel->triangle()), QRect(13, 314, 12, 12));
    EXPECT_EQ(under(middleOf(panel->label(5))), panel->label(5));
    EXPECT_EQ(under(middleOf(panel->triangle())), panel->triangle()) << "above the found-count label";
    EXPECT_EQ(under(QPoint(100, 320)), found) << "beside the triangle";
    // x 170 falls in the gap between column 1, which ends at 167, and column 2, which starts at
    // 177.
    EXPECT_EQ(under(QPoint(170, 365)), strip) << "between two columns";
    // y 364 lies between row 1, which ends at 361, and row 2, which starts at 370.
    EXPECT_EQ(under(QPoint(100, 364)), strip) << "between two rows";

    // Moves the triangle to y 420 and the three rows to 460, 480 and 500; the columns keep their x
    // positions.
    panel->place(420, LinksPanel::RowTops{460, 480, 500});
    EXPECT_EQ(boxOf(panel->triangle()), QRect(13, 420, 12, 12));
    EXPECT_EQ(boxOf(panel->label(4)), QRect(177, 460, 156, 16));
    EXPECT_EQ(boxOf(panel->label(12)), QRect(509, 500, 156, 16));
    EXPECT_EQ(under(middleOf(panel->label(12))), panel->label(12));
    EXPECT_EQ(under(QPoint(100, 350)), strip) << "the rows' old place";

    panel->triangle()->setValue(false);
    // Closed, with no row tops given, only the triangle moves; the hidden labels keep their boxes
    // but childAt passes over them.
    panel->place(300, std::nullopt);
    EXPECT_EQ(boxOf(panel->triangle()), QRect(13, 300, 12, 12));
    EXPECT_EQ(boxOf(panel->label(4)), QRect(177, 460, 156, 16)) << "closed, the rows stay where they were";
    EXPECT_EQ(under(middleOf(panel->label(4))), strip) << "hidden rows take no clicks";
    EXPECT_EQ(under(middleOf(panel->triangle())), panel->triangle());
}

TEST_F(LinksPanelTest, PressOpensALiveLabelsAddressAndPassesOn)
{
    // Label texts use the labelText form; label 2 has none, and label 3's address is not among the
    // two that are opened.
    panel->label(1)->SetText("Web\r\rhttps://example.org/");
    panel->label(2)->SetText("");
    panel->label(3)->SetText("Script\r\rjavascript:alert(1)");
    panel->label(4)->SetText("Mail\r\rmailto:someone@example.org");
    QSignalSpy passedOn(panel, &LinksPanel::linkLabelPressed);
    RecordingDesktop desktop;
    // The click goes to label-local point (3, 4); label 4 gets the right button to show that the
    // button does not matter for opening.
    for (int k = 0; k <= 4; ++k)
        QTest::mouseClick(panel->label(k), k == 4 ? Qt::RightButton : Qt::LeftButton, {}, QPoint(3, 4));
    ASSERT_EQ(desktop.urls.size(), 2);
    EXPECT_EQ(desktop.urls[0].toString(), "https://example.org/");
    EXPECT_EQ(desktop.urls[1].toString(), "mailto:someone@example.org") << "any button opens it";

    // Only labels 1 to 4 appear among the signals; the click on label(0) adds none.
    ASSERT_EQ(passedOn.size(), 4) << "every link label passes its press on; the found-count label's goes its own way";
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(passedOn[i][0].value<LinkLabel*>(), panel->label(i + 1));
        EXPECT_EQ(passedOn[i][1].toPoint(), QPoint(3, 4));
    }
    // The third signal argument carries the button that was pressed.
    EXPECT_EQ(passedOn[3][2].value<Qt::MouseButton>(), Qt::RightButton);
}

} // namespace
