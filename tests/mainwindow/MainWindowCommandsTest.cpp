// The main window's menu commands and toolbar buttons: the seven items bound
// by name and enabled by their rules, Undo bringing the start-up result back,
// Undo off during a look-up, Close hiding without saving, the maker's site,
// the size switch and the mini window, also through Window > Iconize.
#include "tests/mainwindow/MainWindowFixture.h"

#include "mainwindow/IconizeFunction.h"
#include "mainwindow/IconizeWindow.h"
#include "mainwindow/Select_Clicked_Word.h"
#include "platform/desktop/RecordingDesktop.h"
#include "platform/menus/MenuBar.h"
#include "platform/menus/MenuDispatch.h"
#include "platform/menus/MenuHandlers.h"
#include "platform/menus/MenuItem.h"
#include "platform/window/DisclosureTriangle.h"
#include "tests/support/HeldLookup.h"
#include "tests/support/MainWindowProbe.h"
#include "ui/NotifyingMenuItem.h"
#include "ui/WindowMenuItem.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QFileInfo>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>

namespace {

class MainWindowCommandsTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        ASSERT_TRUE(StartupSnapshotFile::write(defaultSnapshot(), snapshot("house", 3)));
        openWindow();
    }
    void TearDown() override
    {
        if (IconizeWindow* mini = openMini())
            delete mini;
        MainWindowFixture::TearDown();
    }
    static IconizeWindow* openMini()
    {
        for (int i = 0; Window* w = Window::WindowAt(i); ++i) {
            if (auto* mini = qobject_cast<IconizeWindow*>(w))
                return mini;
        }
        return nullptr;
    }
    bool run(const char* item) { return MenuHandlers::Find(window, QLatin1String(item))(); }
    MenuItem* item(const char* name) const { return window->MenuBar()->Lookup(QLatin1String(name)); }
    void triggerTool(const char* name) { probe(window).ToolbarDict()->findChild<QAction*>(QLatin1String(name))->trigger(); }
};

TEST_F(MainWindowCommandsTest, SevenItemsAreBoundByName)
{
    for (const char* name : {"MenuEditUndo", "MenuEditFind", "MenuEditFindAgain", "MenuFileClose", "MenuFileVisitUs",
                             "MENUEditSpeak", "MENUEditFindClipboard"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(bool(MenuHandlers::Find(window, QLatin1String(name))));
    }
}

TEST_F(MainWindowCommandsTest, UndoBringsTheStartupResultBackOnce)
{
    window->Event_EnableMenuItems();
    EXPECT_TRUE(item("MenuEditUndo")->Enabled()) << "enabled from the start";
    lookUp("apple", 2);
    EXPECT_FALSE(run("MenuEditUndo"));
    EXPECT_TRUE(probe(window).undoDone());
    EXPECT_EQ(window->MainFLD_Text(), QString::fromUtf8(snapshot("house", 3).text));
    EXPECT_EQ(window->FindWordFLD()->Text(), QStringLiteral("house"));
    EXPECT_EQ(probe(window).history().Count(), 3) << "the start-up result is a new history entry";
    window->Event_EnableMenuItems();
    EXPECT_FALSE(item("MenuEditUndo")->Enabled());
    lookUp("pear", 1);
    window->Event_EnableMenuItems();
    EXPECT_TRUE(item("MenuEditUndo")->Enabled()) << "a look-up that found entries";
    EXPECT_EQ(item("MenuEditFind")->Text(), QStringLiteral("Find in Field"));
    for (const char* name : {"MenuFileClose", "MenuEditFind", "MenuEditFindAgain", "MenuFileVisitUs",
                             "MENUEditFindClipboard"})
        EXPECT_TRUE(item(name)->Enabled()) << name;
}

// In the search field Edit > Undo is the field's, as Ctrl+Z there is: on
// while the field has an edit to undo, also once the start-up result has
// come back, and it undoes that edit, not a look-up.
TEST_F(MainWindowCommandsTest, UndoInTheSearchFieldUndoesItsEdit)
{
    lookUp("apple", 2);
    EXPECT_FALSE(run("MenuEditUndo"));
    QLineEdit* line = window->FindWordFLD()->lineEditor();
    ASSERT_NE(line, nullptr);
    QApplication::setActiveWindow(window);
    line->setFocus(Qt::TabFocusReason);
    line->setText(QStringLiteral("pear"));
    MenuDispatch::RunEnablingPass(window->MenuBar(), window);
    EXPECT_FALSE(item("MenuEditUndo")->Enabled()) << "nothing to undo: the start-up result came back once";

    line->end(false);
    QTest::keyClicks(line, "s");
    ASSERT_EQ(line->text(), "pears");
    MenuDispatch::RunEnablingPass(window->MenuBar(), window);
    EXPECT_TRUE(item("MenuEditUndo")->Enabled()) << "as Ctrl+Z undoes the typing";
    const int entries = probe(window).history().Count();
    MenuDispatch::Run(item("MenuEditUndo"));
    EXPECT_EQ(line->text(), "pear");
    EXPECT_EQ(probe(window).history().Count(), entries) << "no look-up came back";
}

TEST_F(MainWindowCommandsTest, HistoryAndUndoWaitWhileALookUpRuns)
{
    const auto enabled = [this](const char* name) {
        return probe(window).ToolbarDict()->findChild<QAction*>(QLatin1String(name))->isEnabled();
    };
    lookUp("apple", 2);
    lookUp("pear", 1);
    probe(window).historyBack();
    ASSERT_TRUE(enabled("RecentSx"));
    ASSERT_TRUE(enabled("RecentDx"));
    probe(window).SearchArrowsManager(true);
    EXPECT_FALSE(enabled("RecentSx"));
    EXPECT_FALSE(enabled("RecentDx"));
    probe(window).SearchArrowsManager(false);
    EXPECT_TRUE(enabled("RecentSx"));
    EXPECT_TRUE(enabled("RecentDx"));
    probe(window).historyBack();
    EXPECT_FALSE(enabled("RecentSx")) << "at the first entry";
    EXPECT_TRUE(enabled("RecentDx"));
}

// The start-up result cannot come back in the middle of a look-up: Undo is
// off while one runs, and does nothing if it is reached all the same.
TEST_F(MainWindowCommandsTest, UndoIsOffWhileALookUpRuns)
{
    HeldLookup held(probe(window).theSearchTHREAD());
    window->FindWordFLD()->setText(QStringLiteral("pear"));
    window->FindBTN_Action();
    ASSERT_TRUE(held.waitUntilStarted());
    MenuDispatch::RunEnablingPass(window->MenuBar(), window);
    EXPECT_FALSE(item("MenuEditUndo")->Enabled());
    const int entries = probe(window).history().Count();
    EXPECT_FALSE(run("MenuEditUndo"));
    EXPECT_FALSE(probe(window).undoDone());
    EXPECT_EQ(probe(window).history().Count(), entries) << "the start-up result did not come back";

    QSignalSpy done(window, &MainWindow::lookUpFinished);
    held.release();
    ASSERT_TRUE(done.wait(10000));
    MenuDispatch::RunEnablingPass(window->MenuBar(), window);
    EXPECT_TRUE(item("MenuEditUndo")->Enabled());
}

TEST_F(MainWindowCommandsTest, CloseHidesWithoutStoringAnything)
{
    lookUp("apple", 2);
    EXPECT_FALSE(run("MenuFileClose"));
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(window->IsOpen());
    EXPECT_FALSE(QFileInfo::exists(userSnapshot())) << "no snapshot written";
    EXPECT_EQ(prefs->getIntValue(QStringLiteral("WINheight")), 0) << "no place stored";
    window->Show();
    EXPECT_EQ(window->FindWordFLD()->Text(), QStringLiteral("apple"));
}

TEST_F(MainWindowCommandsTest, VisitOpensTheMakersSite)
{
    RecordingDesktop desktop;
    run("MenuFileVisitUs");
    ASSERT_EQ(desktop.urls.size(), 1);
    EXPECT_EQ(desktop.urls.at(0).scheme(), QStringLiteral("https"));
}

// The size switch makes the window small without the links panel, then
// brings it back exactly as it was: ten presses leave it as they found it.
TEST_F(MainWindowCommandsTest, SizeSwitchCollapsesThenExpandsBackToWhatItWas)
{
    auto* triangle = probe(window).AbbreviationsTRIANGLE();
    const int chrome = window->Height() - window->Content()->height();
    window->setGeometry(window->Left() + 7, window->Top() + 9, 700, window->Height() - 20);
    const QRect before = window->geometry();
    const QRect framed = window->frameGeometry();
    ASSERT_TRUE(triangle->Value());
    triggerTool("ExpandCollapseBTN");
    EXPECT_FALSE(triangle->Value());
    EXPECT_EQ(window->Width(), 680);
    const int collapsed = window->Height() - chrome;
    EXPECT_LT(collapsed, 424);
    EXPECT_TRUE(probe(window).IsWindowToExpand());
    EXPECT_FALSE(window->AbbreviationsTEXTAt(1)->isVisible());
    for (int press = 2; press <= 10; ++press)
        triggerTool("ExpandCollapseBTN");
    EXPECT_EQ(window->geometry(), before);
    EXPECT_EQ(window->frameGeometry(), framed);
    EXPECT_TRUE(triangle->Value());
    EXPECT_TRUE(window->AbbreviationsTEXTAt(1)->isVisible());
    EXPECT_FALSE(probe(window).IsWindowToExpand());
}

// A small window that the switch did not make, or that was moved since,
// expands to the design size with the links panel open.
TEST_F(MainWindowCommandsTest, SizeSwitchExpandsOtherSmallWindowsToTheDesignSize)
{
    auto* triangle = probe(window).AbbreviationsTRIANGLE();
    const int chrome = window->Height() - window->Content()->height();
    const int rows = window->AbbreviationsTEXTAt(1)->height() * 3;
    triggerTool("ExpandCollapseBTN");
    window->SetLeft(window->Left() + 40);
    triggerTool("ExpandCollapseBTN");
    EXPECT_TRUE(triangle->Value());
    EXPECT_EQ(window->Height() - chrome, 520 + rows);
    EXPECT_FALSE(probe(window).IsWindowToExpand());

    window->SetHeight(300);
    triangle->setValue(false);
    ASSERT_TRUE(probe(window).IsWindowToExpand());
    triggerTool("ExpandCollapseBTN");
    EXPECT_TRUE(triangle->Value());
    EXPECT_EQ(window->Height() - chrome, 520 + rows);
}

TEST_F(MainWindowCommandsTest, IconizeOpensTheMiniWindowAtTheDefaultPlace)
{
    QSignalSpy opened(window, &MainWindow::miniWindowOpened);
    triggerTool("iconizeBTN");
    IconizeWindow* mini = openMini();
    ASSERT_NE(mini, nullptr);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(opened.count(), 1);
    const QPixmap* picture = IconizeWindow::EditionPicture(QStringLiteral(DICT_EDITION));
    ASSERT_TRUE(picture && !picture->isNull());
    EXPECT_EQ(QSize(mini->Width(), mini->Height()), picture->size()) << "the size of its picture";
    const QRect area = Window::ScreenAvailable(0);
    EXPECT_EQ(mini->Top(), area.top() + area.height() - mini->Height() - 150);
    EXPECT_EQ(mini->Left(), area.left() + area.width() - mini->Width() - 5);

    // Iconize again: the same mini window.
    probe(window).Iconize();
    EXPECT_EQ(openMini(), mini);
}

TEST_F(MainWindowCommandsTest, ClickInTheMiniWindowRestoresAndStoresItsPlace)
{
    prefs->setValue(QStringLiteral("ICONtop"), PrefValue(qint32(200)));
    prefs->setValue(QStringLiteral("ICONleft"), PrefValue(qint32(-20)));
    QSignalSpy closed(window, &MainWindow::miniWindowClosed);
    probe(window).Iconize();
    QPointer<IconizeWindow> mini = openMini();
    ASSERT_TRUE(mini);
    EXPECT_EQ(mini->Top(), 200);
    EXPECT_EQ(mini->Left(), -20) << "a stored left is used as it is";
    mini->SetTop(210);
    mini->SetLeft(300);
    QTest::mouseClick(mini->Content(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(!mini || !mini->isVisible());
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(prefs->getIntValue(QStringLiteral("ICONtop")), 210);
    EXPECT_EQ(prefs->getIntValue(QStringLiteral("ICONleft")), 300);
}

// Window > Iconize with the handler the application installs: the item is on
// while a window shows and swaps the main window for the mini window.
TEST_F(MainWindowCommandsTest, WindowMenuIconizeRunsTheIconizeFunction)
{
    WindowMenuItem::SetIconizeHandlerFactory([] { return std::make_shared<IconizeFunction>(); });
    // The handler iconizes the main window's implicit instance: make it ours.
    MainWindow* fixtureWindow = window;
    window = MainWindow::Instance();
    window->context = fixtureWindow->context;
    delete fixtureWindow;
    window->Show();   // lists itself in the Window menu, with the handler
    WindowMenuItem::SetIconizeHandlerFactory(nullptr);
    auto* windows = qobject_cast<WindowMenuItem*>(window->MenuBar()->Child(QStringLiteral("WindowMenu")));
    ASSERT_NE(windows, nullptr);
    NotifyingMenuItem* iconize = windows->WindowIconizeWindow();
    MenuDispatch::RunEnablingPass(window->MenuBar(), window);
    ASSERT_TRUE(iconize->Enabled());

    QSignalSpy opened(window, &MainWindow::miniWindowOpened);
    MenuDispatch::Run(iconize);
    ASSERT_NE(openMini(), nullptr);
    EXPECT_EQ(opened.count(), 1);
    EXPECT_FALSE(window->isVisible());
}

// From a window that was minimized and restored (or is still minimized), the
// click on the mini window brings it back shown, not minimized, in front and
// active, with its size as it was.
TEST_F(MainWindowCommandsTest, MiniWindowRoundTripFromAMinimizedWindow)
{
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    const QSize before = window->size();
    for (bool restoredFirst : {true, false}) {
        SCOPED_TRACE(restoredFirst ? "restored before iconizing" : "iconized while minimized");
        window->Collapse();
        ASSERT_TRUE(window->isMinimized());
        if (restoredFirst)
            window->showNormal();
        probe(window).Iconize();
        QPointer<IconizeWindow> mini = openMini();
        ASSERT_TRUE(mini);
        EXPECT_FALSE(window->isVisible());
        QTest::mouseClick(mini->Content(), Qt::LeftButton, {}, QPoint(10, 10));
        EXPECT_TRUE(!mini || !mini->isVisible());
        EXPECT_TRUE(window->isVisible());
        EXPECT_FALSE(window->isMinimized());
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        EXPECT_EQ(Window::FrontWindow(), window);
        EXPECT_EQ(window->size(), before);
    }
}

// Ctrl+A works in the result field, so Edit > Select All is offered there too.
TEST_F(MainWindowCommandsTest, SelectAllIsOfferedInTheResultField)
{
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    window->MainFLD()->setFocus();
    window->MainFLD()->setSelStart(0);
    window->MainFLD()->setSelLength(0);
    MenuDispatch::RunEnablingPass(window->MenuBar(), window);
    ASSERT_TRUE(item("EditSelectAll")->Enabled());
    MenuDispatch::Run(item("EditSelectAll"));
    EXPECT_EQ(window->MainFLD()->SelText(), window->MainFLD()->Text());
}

TEST(IconizeWindowPlace, StoredTopAboveZeroOrTheBottomRightCorner)
{
    const QRect area(0, 25, 1280, 775);
    const QSize size(64, 64);
    EXPECT_EQ(IconizeWindow::openingPlace(200, 40, size, area), QPoint(40, 200));
    EXPECT_EQ(IconizeWindow::openingPlace(1, -5, size, area), QPoint(-5, 1));
    EXPECT_EQ(IconizeWindow::openingPlace(0, 40, size, area), QPoint(1280 - 64 - 5, 25 + 775 - 64 - 150));
    EXPECT_EQ(IconizeWindow::openingPlace(-30, 40, size, area), QPoint(1211, 586));
}

} // namespace
