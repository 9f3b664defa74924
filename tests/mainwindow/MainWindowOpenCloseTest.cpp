// The main window's opening and closing: restored size, place, kind of search
// and links panel, the layout that follows, hiding on close, stored settings.
#include "tests/mainwindow/MainWindowFixture.h"

#include "mainwindow/Select_Clicked_Word.h"
#include "platform/window/DisclosureTriangle.h"
#include "tests/support/MainWindowProbe.h"
#include "ui/SelectAllEditField.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QScreen>
#include <QToolBar>

namespace {

// Exposes the quit-time handlers, which a test cannot reach through a real
// quit without leaving the whole program in its quitting state.
class QuittableMainWindow : public MainWindow {
public:
    using MainWindow::Event_CancelClose;
    using MainWindow::Event_Close;
};

// Each test writes the window's place to prefs with store() before openWindow(), so the window
// opens with those values; a test that stores nothing sees the first-run defaults.
class MainWindowOpenCloseTest : public MainWindowFixture {
protected:
    // The primary screen's available area, which every restored place and height is checked
    // against.
    QRect area() const { return QGuiApplication::primaryScreen()->availableGeometry(); }
    // The dictionary toolbar's height from its size hint; expected content heights and minimum
    // heights add it, as in 520 + toolbar() on first run.
    int toolbar() const { return probe(window).ToolbarDict()->sizeHint().height(); }
    // Content height and top: the area under the toolbar.
    int height() const { return window->Content()->height(); }
    // Global y of the content's top edge, so it compares directly with the stored WINtop.
    int top() const { return window->Content()->mapToGlobal(QPoint(0, 0)).y(); }
    // Offset of a widget from the content's top, which the layout checks use, as in h - 60 for the
    // first link row.
    int topOf(QWidget* w) const { return w->mapTo(window->Content(), QPoint(0, 0)).y(); }

    // Writes the six WIN keys: sizes, place and kind as 32-bit integers and showAbbr as a Boolean;
    // kind defaults to row 0.
    void store(int h, int w, int left, int t, bool showAbbr, int kind = 0)
    {
        prefs->setValue("WINheight", PrefValue(qint32(h)));
        prefs->setValue("WINwidth", PrefValue(qint32(w)));
        prefs->setValue("WINleft", PrefValue(qint32(left)));
        prefs->setValue("WINtop", PrefValue(qint32(t)));
        prefs->setValue("WINshowAbbr", PrefValue(showAbbr));
        prefs->setValue("WINkindOfSearch", PrefValue(qint32(kind)));
    }
};

// The height check runs only on a screen with room for 520 plus the toolbar plus 200; a smaller
// screen may shrink the window. The focus check also passes when the window is not active.
TEST_F(MainWindowOpenCloseTest, FirstRunOpensAtDesignSizeWithThePanelOpen)
{
    openWindow();
    EXPECT_EQ(window->Width(), 680);
    EXPECT_EQ(window->Title(), "English-Spanish Dictionary");
    EXPECT_TRUE(probe(window).AbbreviationsTRIANGLE()->Value());
    EXPECT_EQ(window->kindOfSearchPOP()->currentIndex(), 0);
    EXPECT_TRUE(window->FindWordFLD()->editor()->hasFocus() || !window->isActiveWindow());
    if (area().height() >= 520 + toolbar() + 200)
        EXPECT_EQ(height(), 520 + toolbar());
}

TEST_F(MainWindowOpenCloseTest, StoredPlaceSizeAndKindAreRestored)
{
    store(300, 700, area().left() + 30, area().top() + 160, true, 3);
    openWindow();
    EXPECT_EQ(window->Width(), 700);
    EXPECT_EQ(window->Left(), area().left() + 30);
    EXPECT_EQ(top(), area().top() + 160);
    EXPECT_EQ(height(), 300);
    EXPECT_EQ(window->kindOfSearchPOP()->currentIndex(), 3);
    EXPECT_TRUE(window->context.valueAbbrevation);
}

// 7 lies past the rows and -2 below them; each pass stores again and reopens, and both fall back
// to row 0.
TEST_F(MainWindowOpenCloseTest, KindOutsideTheRowsBecomesTheFirst)
{
    for (int kind : {7, -2}) {
        store(300, 700, area().left(), area().top() + 100, true, kind);
        openWindow();
        EXPECT_EQ(window->kindOfSearchPOP()->currentIndex(), 0) << kind;
    }
}

// With height 250 the result field is 250 - 47 - 32 = 171 high, and row 0, the count, sits at 47 +
// 171 + 2 = 220.
TEST_F(MainWindowOpenCloseTest, ClosedPanelIsRestoredWithoutItsLinkRows)
{
    store(250, 680, area().left(), area().top() + 100, false);
    openWindow();
    EXPECT_FALSE(probe(window).AbbreviationsTRIANGLE()->Value());
    EXPECT_FALSE(window->context.valueAbbrevation);
    EXPECT_EQ(height(), 250) << "as high as when it was closed";
    for (int i = 1; i <= 12; ++i)
        EXPECT_FALSE(window->AbbreviationsTEXTAt(i)->isVisible()) << i;
    EXPECT_TRUE(window->AbbreviationsTEXTAt(0)->isVisible());
    // Closed-panel layout: the result takes the rows' place.
    EXPECT_EQ(window->MainFLD()->height(), height() - 47 - 32);
    EXPECT_EQ(topOf(window->AbbreviationsTEXTAt(0)), 47 + window->MainFLD()->height() + 2);
}

// The stored top is 400 above the area. With the area at top 0 and 1000 high, the content is 900
// high and the frame's bottom edge meets the area's bottom.
TEST_F(MainWindowOpenCloseTest, PlaceAboveTheScreenComesBackAt100)
{
    store(300, 700, area().left(), area().top() - 400, true);
    openWindow();
    // Stretched to the bottom of the available area, then moved up as far
    // as its frame's bottom edge, which must be on the screen too.
    EXPECT_EQ(top(), 100 - window->FrameMargins().bottom());
    EXPECT_EQ(height(), area().height() - 100 + area().top());
    EXPECT_EQ(window->frameGeometry().bottom(), area().bottom());
}

// Rows 1 to 12 form four columns of three. With h = 400 they sit at 340, 360 and 380, the result
// field ends at 320, and row 0 and the triangle sit at 322; a resize of 37 moves them all by 37.
TEST_F(MainWindowOpenCloseTest, OpenPanelLayoutPutsTheLinkRowsAtTheBottom)
{
    store(400, 700, area().left(), area().top() + 100, true);
    openWindow();
    const int h = height();
    for (int column = 0; column < 4; ++column) {
        EXPECT_EQ(topOf(window->AbbreviationsTEXTAt(1 + 3 * column)), h - 60);
        EXPECT_EQ(topOf(window->AbbreviationsTEXTAt(2 + 3 * column)), h - 40);
        EXPECT_EQ(topOf(window->AbbreviationsTEXTAt(3 + 3 * column)), h - 20);
    }
    EXPECT_EQ(47 + window->MainFLD()->height(), h - 80);
    EXPECT_EQ(topOf(window->AbbreviationsTEXTAt(0)), h - 78);
    EXPECT_EQ(topOf(probe(window).AbbreviationsTRIANGLE()), h - 78);

    // And again after the user resizes the window.
    window->resize(window->width(), window->height() + 37);
    EXPECT_EQ(topOf(window->AbbreviationsTEXTAt(3)), h + 37 - 20);
    EXPECT_EQ(47 + window->MainFLD()->height(), h + 37 - 80);
}

// chrome is the window's height minus the content's, so the minimum heights are checked in content
// terms: 136 above the toolbar with the panel closed, 183 with it open, and the content goes from
// 400 to 352 and back.
TEST_F(MainWindowOpenCloseTest, TriangleSetsTheMinimumHeightAndMovesTheHeight)
{
    store(400, 700, area().left(), area().top() + 100, true);
    openWindow();
    const int chrome = window->height() - height();
    probe(window).AbbreviationsTRIANGLE()->setValue(false);
    EXPECT_EQ(height(), 400 - 48);
    EXPECT_EQ(window->minimumHeight(), chrome + toolbar() + 136);
    probe(window).AbbreviationsTRIANGLE()->setValue(true);
    EXPECT_EQ(height(), 400);
    EXPECT_EQ(window->minimumHeight(), chrome + toolbar() + 183);
    EXPECT_TRUE(probe(window).IsWindowToExpand());  // below 424
}

// The close box only hides the window; the stored prefs match the values it opened with, and Show
// brings the same window back.
TEST_F(MainWindowOpenCloseTest, CloseBoxHidesAndStoresThePlace)
{
    store(350, 700, area().left() + 10, area().top() + 120, true);
    openWindow();
    closeWindow();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(prefs->getIntValue("WINheight"), 350);
    EXPECT_EQ(prefs->getIntValue("WINwidth"), 700);
    EXPECT_EQ(prefs->getIntValue("WINleft"), area().left() + 10);
    EXPECT_EQ(prefs->getIntValue("WINtop"), area().top() + 120);
    // Shown again, it is the same window with the same result.
    window->Show();
    EXPECT_TRUE(window->isVisible());
}

// This test uses no fixture: its own temporary folder and prefs, and a window made with
// Window::New, so it reaches StoreForNextRun without a real quit.
TEST(MainWindowQuit, QuittingStoresThePanelAndKindToo)
{
    QTemporaryDir dir;
    TolvekPrefs prefs(FolderItem(dir.filePath("Preferences_02")), "685");
    auto* window = Window::New<QuittableMainWindow>();
    window->context.prefs = &prefs;
    window->context.percorsoDB = FolderItem(dir.filePath("database_01.vdb"));
    // Four rows make index 2 a valid choice to store.
    window->kindOfSearchPOP()->addItems({"a", "b", "c", "d"});
    window->kindOfSearchPOP()->setCurrentIndex(2);
    window->context.valueAbbrevation = false;
    EXPECT_EQ(window->StoreForNextRun(), QString());
    EXPECT_GT(prefs.getIntValue("WINheight"), 0);
    EXPECT_EQ(prefs.getIntValue("WINkindOfSearch"), 2);
    EXPECT_FALSE(prefs.getBoolValue("WINshowAbbr"));
    EXPECT_EQ(prefs.getVariantValue("WINshowAbbr").index(), 4u);  // stored as a Boolean

    // Without a database file nothing of the two is stored.
    TolvekPrefs other(FolderItem(dir.filePath("Other")), "685");
    // With an empty database path the kind and panel keys stay unwritten, so they read back as 0
    // and false.
    window->context.prefs = &other;
    window->context.percorsoDB = FolderItem();
    window->StoreForNextRun();
    EXPECT_EQ(other.getIntValue("WINkindOfSearch"), 0);
    EXPECT_FALSE(other.getBoolValue("WINshowAbbr"));
    // The window is deleted here because no fixture owns it.
    delete window;
}

} // namespace
