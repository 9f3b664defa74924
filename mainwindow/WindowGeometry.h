// The main window's height and layout rules as pure functions, so they can be
// checked with plain numbers; the window applies what they return. Heights and
// tops are those of the content area below the toolbar.
#pragma once

#include <array>

namespace WindowGeometry {

constexpr int kDesignWidth = 680;
constexpr int kDesignHeight = 520;
constexpr int kExpandBelowHeight = 424;  // shorter windows count as collapsed
constexpr int kTitleBarFallbackTop = 100;

// Vertical places of the controls for a content height H (Event_Resized).
struct ResizedLayout {
    int controlGroupHeight = 0;
    bool linkRowsMoved = false;        // only while the links panel is open
    std::array<int, 3> linkRowTops{};  // rows of every column of link labels
    int mainFldHeight = 0;
    int foundLabelTop = 0;
    int triangleTop = 0;
};
ResizedLayout resizedLayout(int height, bool panelOpen, int mainFldTop, int controlGroupTop);

// Minimum content height for the links panel's state (CheckMinSize).
int minHeight(int toolbarHeight, bool toolbarEnabled, bool panelOpen);

// Whether the toolbar's size button should expand rather than collapse.
bool isWindowToExpand(int height);

// CheckExpandCollapseStatus's second rule: the bottom stays on the screen.
// Only the available height counts, not its top, as the rule was written.
int heightKeptOnScreen(int top, int height, int availableHeight);

// Geometry the window opens with, from the stored "WIN" keys.
struct StoredGeometry {
    int height = 0;
    int width = 0;
    int left = 0;
    int top = 0;
    bool showAbbr = false;
};
struct OpenedGeometry {
    bool restored = false;  // false: design size at the initial placement
    int left = 0;
    int top = 0;
    int width = kDesignWidth;
    int height = 0;
    bool panelOpen = true;  // state the triangle is to be given
};
// A window closed at height h opens at height h, panel open or closed: a
// closed panel gets its link rows' height back here, which closing it again
// (the triangle's action) takes away.
OpenedGeometry openedGeometry(const StoredGeometry& stored, int toolbarHeight, int linkRowsHeight);

// Keeps the title bar reachable: a top less than the toolbar's height below the
// available top moves to 100 and stretches to the bottom of the available area.
struct TopAndHeight {
    int top = 0;
    int height = 0;
};
TopAndHeight titleBarReachable(int top, int height, int toolbarHeight, int availableTop, int availableHeight);

// The toolbar's size switch makes the window this high before it closes the
// links panel (which then takes the link rows away): 168 with labels of 16
// and a toolbar of 32, the minimum height without the panel.
int collapsedHeight(int linkRow1, int linkRow2, int linkRow3, int toolbarHeight);

} // namespace WindowGeometry
