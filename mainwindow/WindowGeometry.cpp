// Main window geometry rules: layout on resize, minimum height, expand flag,
// restore of the stored place and the title-bar correction.
#include "mainwindow/WindowGeometry.h"

namespace WindowGeometry {

ResizedLayout resizedLayout(int height, bool panelOpen, int mainFldTop, int controlGroupTop)
{
    ResizedLayout layout;
    layout.controlGroupHeight = height - controlGroupTop;
    if (panelOpen) {
        layout.linkRowsMoved = true;
        layout.linkRowTops = {height - 60, height - 40, height - 20};
        layout.mainFldHeight = (layout.linkRowTops[0] - 20) - mainFldTop;
    } else {
        layout.mainFldHeight = height - mainFldTop - 32;
    }
    layout.foundLabelTop = mainFldTop + layout.mainFldHeight + 2;
    layout.triangleTop = layout.foundLabelTop;
    return layout;
}

int minHeight(int toolbarHeight, bool toolbarEnabled, bool panelOpen)
{
    const int t = toolbarEnabled ? toolbarHeight : 0;
    return t + (panelOpen ? 183 : 136);
}

bool isWindowToExpand(int height)
{
    return height < kExpandBelowHeight;
}

int heightKeptOnScreen(int top, int height, int availableHeight)
{
    if (top + height > availableHeight)
        return availableHeight - top;
    return height;
}

OpenedGeometry openedGeometry(const StoredGeometry& stored, int toolbarHeight, int linkRowsHeight)
{
    OpenedGeometry g;
    if (stored.height > 0) {
        g.restored = true;
        g.left = stored.left;
        g.top = stored.top;
        g.width = stored.width;
        // Adding the toolbar's height here, as the old rule did, made the
        // window grow by the toolbar's height less the rows' at every start.
        g.height = stored.showAbbr ? stored.height : stored.height + linkRowsHeight;
        g.panelOpen = stored.showAbbr;
    } else {
        g.width = kDesignWidth;
        g.height = toolbarHeight + kDesignHeight;
        g.panelOpen = true;
    }
    return g;
}

TopAndHeight titleBarReachable(int top, int height, int toolbarHeight, int availableTop, int availableHeight)
{
    if (top - toolbarHeight < availableTop)
        return {kTitleBarFallbackTop, availableHeight - kTitleBarFallbackTop + availableTop};
    return {top, height};
}

int collapsedHeight(int linkRow1, int linkRow2, int linkRow3, int toolbarHeight)
{
    return linkRow1 + 260 + linkRow2 + linkRow3 - 65 - toolbarHeight + 5;
}

} // namespace WindowGeometry
