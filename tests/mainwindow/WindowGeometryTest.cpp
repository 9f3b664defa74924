// Main window geometry rules checked with their own numbers.
#include "mainwindow/WindowGeometry.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>
#include <ostream>

using namespace WindowGeometry;

namespace {

// Top of the main field, shared by both resize cases; the open case checks where the field ends
// from this top.
constexpr int kMainFldTop = 47;
// Top of the control group, one above the window's top edge: the open case expects a height of
// 521, which from -1 reaches 520, the window's height.
constexpr int kControlGroupTop = -1;

TEST(WindowGeometry, OpenPanelPutsLinkRowsAtTheBottom)
{
    // With a 520-high window and the panel open, the three link rows sit 20 apart with the last at
    // 500. The main field ends at 440, and the found label and triangle sit 2 below it.
    const ResizedLayout l = resizedLayout(520, true, kMainFldTop, kControlGroupTop);
    EXPECT_TRUE(l.linkRowsMoved);
    EXPECT_EQ(l.linkRowTops, (std::array<int, 3>{460, 480, 500}));
    EXPECT_EQ(kMainFldTop + l.mainFldHeight, 440);
    EXPECT_EQ(l.foundLabelTop, 442);
    EXPECT_EQ(l.triangleTop, 442);
    EXPECT_EQ(l.controlGroupHeight, 521);
}

TEST(WindowGeometry, ClosedPanelGivesTheSpaceToTheResult)
{
    // With the panel closed and the window 400 high, the main field runs from 47 to 368 (47 +
    // 321). The label and triangle keep the same gap of 2 below it, at 370.
    const ResizedLayout l = resizedLayout(400, false, kMainFldTop, kControlGroupTop);
    EXPECT_FALSE(l.linkRowsMoved);
    EXPECT_EQ(l.mainFldHeight, 321);
    EXPECT_EQ(l.foundLabelTop, 370);
    EXPECT_EQ(l.triangleTop, 370);
}

struct MinCase {
    const char* name;
    int toolbar;
    bool enabled;
    bool open;
    int expected;
};

void PrintTo(const MinCase& c, std::ostream* os)
{
    *os << c.name;
}

class MinHeight : public ::testing::TestWithParam<MinCase> {};

TEST_P(MinHeight, DependsOnPanelAndEnabledToolbar)
{
    const MinCase c = GetParam();
    EXPECT_EQ(minHeight(c.toolbar, c.enabled, c.open), c.expected);
}

// An enabled toolbar adds its height: at 32 it gives 215 against the disabled 183, and a zero
// height gives the disabled figures. An open panel adds 47 either way (215 - 168, 183 - 136).
INSTANTIATE_TEST_SUITE_P(Cases, MinHeight,
                         ::testing::Values(MinCase{"toolbar_panel_open", 32, true, true, 215},
                                           MinCase{"toolbar_panel_closed", 32, true, false, 168},
                                           MinCase{"disabled_toolbar_panel_open", 32, false, true, 183},
                                           MinCase{"disabled_toolbar_panel_closed", 32, false, false, 136},
                                           MinCase{"no_toolbar_height", 0, true, true, 183}),
                         testsupport::CaseName());

TEST(WindowGeometry, ExpandFlagTurnsAt424)
{
    // The flag is on for every height below 424, including the closed panel's minimum of 168, and
    // off from 424 up.
    EXPECT_TRUE(isWindowToExpand(423));
    EXPECT_FALSE(isWindowToExpand(424));
    EXPECT_TRUE(isWindowToExpand(168));
}

TEST(WindowGeometry, BottomIsKeptOnTheAvailableHeight)
{
    // With a top of 100 and an available height of 600, a height of 568 would end at 668, so it is
    // cut to 600 - 100 = 500. A height of 500 ends exactly at 600 and stays, and so does 400.
    EXPECT_EQ(heightKeptOnScreen(100, 568, 600), 500);
    EXPECT_EQ(heightKeptOnScreen(100, 500, 600), 500);
    EXPECT_EQ(heightKeptOnScreen(100, 400, 600), 400);
}

TEST(WindowGeometry, FirstRunOpensAtDesignSizePlusToolbar)
{
    // Empty stored geometry is not restored: the panel opens and the height is 552, the design
    // height of 520 plus the toolbar's 32.
    const OpenedGeometry g = openedGeometry({}, 32, 48);
    EXPECT_FALSE(g.restored);
    EXPECT_EQ(g.width, 680);
    EXPECT_EQ(g.height, 552);
    EXPECT_TRUE(g.panelOpen);
    // A non-positive stored height means nothing was saved either.
    EXPECT_FALSE(openedGeometry({-5, 900, 10, 10, false}, 32, 48).restored);
}

TEST(WindowGeometry, RestoreUsesStoredPlaceAndPanelState)
{
    // Stored fields run height, width, left, top, panel open, as the checks below map them.
    const OpenedGeometry open = openedGeometry({500, 900, 30, 140, true}, 32, 48);
    EXPECT_TRUE(open.restored);
    EXPECT_EQ(open.left, 30);
    EXPECT_EQ(open.top, 140);
    EXPECT_EQ(open.width, 900);
    EXPECT_EQ(open.height, 500);
    EXPECT_TRUE(open.panelOpen);

    // Closed panel: the link rows' height is added, which closing the panel
    // takes away again, whatever the toolbar's height.
    const OpenedGeometry closed = openedGeometry({400, 700, 30, 140, false}, 57, 48);
    // The stored 400 plus the link rows' 48 gives 448; the toolbar's 57 plays no part.
    EXPECT_EQ(closed.height, 448);
    EXPECT_FALSE(closed.panelOpen);
}

struct PlaceCase {
    const char* name;
    int top;
    int height;
    int expectedTop;
    int expectedHeight;
};

void PrintTo(const PlaceCase& c, std::ostream* os)
{
    *os << c.name;
}

class TitleBar : public ::testing::TestWithParam<PlaceCase> {};

// Available area from 25 down, 775 high; toolbar 32.
TEST_P(TitleBar, PlaceOffScreenComesBackAt100)
{
    const PlaceCase c = GetParam();
    // The toolbar's 32 below the area's top of 25 makes 57 the highest allowed top. A top above it
    // moves to 100, and its height becomes 700, so the window ends at 800, the area's bottom.
    const TopAndHeight r = titleBarReachable(c.top, c.height, 32, 25, 775);
    EXPECT_EQ(r.top, c.expectedTop);
    EXPECT_EQ(r.height, c.expectedHeight);
}

INSTANTIATE_TEST_SUITE_P(Cases, TitleBar,
                         ::testing::Values(PlaceCase{"toolbar_just_below_the_top", 57, 500, 57, 500},
                                           PlaceCase{"one_pixel_too_high", 56, 500, 100, 700},
                                           PlaceCase{"far_above", -300, 500, 100, 700},
                                           PlaceCase{"on_screen", 400, 500, 400, 500}),
                         testsupport::CaseName());

TEST(WindowGeometry, SizeSwitchCollapsesToTheClosedPanelsMinimum)
{
    // Labels of 16 and a toolbar of 32: 216 before the panel closes, 168 after,
    // which is the minimum height with the panel closed.
    const int collapsed = collapsedHeight(16, 16, 16, 32);
    EXPECT_EQ(collapsed, 216);
    EXPECT_EQ(collapsed - 3 * 16, minHeight(32, true, false));
}

} // namespace
