// The menu bar against its table: menus in order, every item's name, class,
// caption, shortcut and AutoEnable; one shared instance for every window.
#include "app/Menu.h"
#include "platform/menus/SpecialMenuItems.h"
#include "platform/window/Window.h"
#include "ui/NotifyingMenuItem.h"
#include "ui/WindowMenuItem.h"

#include "platform/menus/MenuHandlers.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>

namespace {

enum Kind { Plain, Quit, Prefs, About, Notifying };

struct Row
{
    const char* menu;
    const char* name;
    Kind kind;
    const char* caption;
    const char* shortcut;
    bool autoEnable;
};

const Row kTree[] = {
    {"UntitledMenu9", "MenuFileCheckUpdates", Plain, "Check for Updates", "", false},
    {"UntitledMenu9", "UntitledMenu12", Plain, "-", "", false},
    {"UntitledMenu9", "MenuFileClose", Plain, "Close", "Ctrl+W", false},
    {"UntitledMenu9", "MENUFileChiudiProgramma", Quit, "Quit %a", "Ctrl+Q", true},
    {"UntitledMenu2", "MenuEditUndo", Plain, "Undo", "Ctrl+Z", false},
    {"UntitledMenu2", "UntitledMenu8", Plain, "-", "", false},
    {"UntitledMenu2", "EditCut", Plain, "Cut", "Ctrl+X", false},
    {"UntitledMenu2", "EditCopy", Plain, "Copy", "Ctrl+C", false},
    {"UntitledMenu2", "EditPaste", Plain, "Paste", "Ctrl+V", false},
    {"UntitledMenu2", "EditClear", Plain, "Clear", "", false},
    {"UntitledMenu2", "UntitledMenu7", Plain, "-", "", false},
    {"UntitledMenu2", "EditSelectAll", Plain, "Select All", "Ctrl+A", false},
    {"UntitledMenu2", "UntitledMenu6", Plain, "-", "", false},
    {"UntitledMenu2", "MENUEditSpeak", Plain, "Speak", "", false},
    {"UntitledMenu2", "UntitledMenu5", Plain, "-", "", false},
    {"UntitledMenu2", "MenuEditFind", Plain, "Find in Field", "Ctrl+F", false},
    {"UntitledMenu2", "MenuEditFindAgain", Plain, "Find in Field Again", "Ctrl+G", false},
    {"UntitledMenu2", "UntitledMenu4", Plain, "-", "", false},
    {"UntitledMenu2", "MENUEditPreferences", Prefs, "Preferences...", "Ctrl+,", false},
    {"UntitledMenu2", "MENUEditFindClipboard", Plain, "Find Clipboard", "", false},
    {"WindowMenu", "WindowMinimizeWindow", Notifying, "Minimize", "Ctrl+M", false},
    {"WindowMenu", "WindowIconizeWindow", Notifying, "Iconize", "Ctrl+Alt+M", false},
    {"WindowMenu", "WindowZoomWindow", Notifying, "Zoom", "", false},
    {"WindowMenu", "WindowSeparator1", Notifying, "-", "", false},
    {"WindowMenu", "WindowBringAllToFront", Notifying, "Bring All to Front", "", false},
    {"WindowMenu", "WindowSeparator3", Notifying, "-", "", false},
    {"WindowMenu", "MENUAppleAboutThisApplication", About, "About %a", "", false},
    {"HelpMenu", "MENUHelp", Plain, "%a Help", "Ctrl+?", true},
    {"HelpMenu", "UntitledSeparator", Plain, "-", "", true},
    {"HelpMenu", "MenuFileVisitUs", Plain, "Visit Tolvek", "", true},
};

bool HasKind(MenuItem* item, Kind kind)
{
    switch (kind) {
    case Quit: return qobject_cast<QuitMenuItem*>(item);
    case Prefs: return qobject_cast<PrefsMenuItem*>(item);
    case About: return qobject_cast<AppleMenuItem*>(item);
    case Notifying: return qobject_cast<NotifyingMenuItem*>(item);
    case Plain:
        return !qobject_cast<QuitMenuItem*>(item) && !qobject_cast<PrefsMenuItem*>(item)
            && !qobject_cast<AppleMenuItem*>(item) && !qobject_cast<NotifyingMenuItem*>(item);
    }
    return false;
}

TEST(MenuTest, FourMenusInOrderWithTheirTitles)
{
    Menu menu;
    ASSERT_EQ(menu.Count(), 4);
    const struct {
        const char* name;
        const char* title;
        bool autoEnable;
    } menus[] = {{"UntitledMenu9", "File", false}, {"UntitledMenu2", "Edit", false},
                 {"WindowMenu", "Window", false}, {"HelpMenu", "Help", true}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(menu.Item(i)->Name(), menus[i].name);
        EXPECT_EQ(menu.Item(i)->Text(), menus[i].title);
        EXPECT_EQ(menu.Item(i)->AutoEnable(), menus[i].autoEnable) << menus[i].name;
        EXPECT_TRUE(menu.Item(i)->KeyboardShortcut().isEmpty());
    }
    EXPECT_NE(menu.WindowMenu(), nullptr);
}

TEST(MenuTest, EveryItemMatchesTheTable)
{
    Menu menu;
    QHash<QString, int> position;
    for (const Row& row : kTree) {
        MenuItem* parent = menu.Child(row.menu);
        ASSERT_NE(parent, nullptr) << row.menu;
        const int index = position[row.menu]++;
        MenuItem* item = parent->Item(index);
        ASSERT_NE(item, nullptr) << row.name;
        EXPECT_EQ(item->Name(), row.name);
        EXPECT_TRUE(HasKind(item, row.kind)) << row.name;
        EXPECT_EQ(item->Text(), row.caption) << row.name;
        EXPECT_EQ(item->action()->shortcut(), QKeySequence(row.shortcut)) << row.name;
        EXPECT_EQ(item->action()->isSeparator(), QString(row.caption) == "-") << row.name;
        if (row.kind != Notifying)
            EXPECT_EQ(item->AutoEnable(), row.autoEnable) << row.name;
        EXPECT_EQ(menu.Lookup(row.name), item);
    }
    for (int i = 0; i < menu.Count(); ++i)
        EXPECT_EQ(menu.Item(i)->Count(), position.value(menu.Item(i)->Name())) << "no extra items";
}

class BarWindow : public Window
{
protected:
    void Layout() override
    {
        SetMenuBar(Menu::Instance());
        ApplyDesign(WindowDesign{});
    }
};

TEST(MenuTest, WindowsShareTheOneMenuBarAndItsActions)
{
    EXPECT_EQ(Menu::Instance(), Menu::Instance());
    auto* a = Window::New<BarWindow>();
    auto* b = Window::New<BarWindow>();
    EXPECT_EQ(a->MenuBar(), b->MenuBar());
    QList<QMenu*> menusA, menusB;
    for (QAction* action : a->menuBar()->actions())
        menusA << action->menu();
    for (QAction* action : b->menuBar()->actions())
        menusB << action->menu();
    ASSERT_EQ(menusA.size(), 4);
    ASSERT_EQ(menusB.size(), 4);
    EXPECT_NE(menusA[0], menusB[0]) << "each window has its own Qt view";
    EXPECT_EQ(menusA[1]->actions(), menusB[1]->actions()) << "of the same items";
    EXPECT_EQ(menusA[3]->title(), "Help");
    delete a;
    delete b;
}

TEST(MenuTest, CaptionChangeShowsInEveryWindow)
{
    auto* a = Window::New<BarWindow>();
    MenuItem* about = Menu::Instance()->Lookup("MENUAppleAboutThisApplication");
    const QString before = about->Text();
    about->SetText("About English-Spanish Dictionary");
    auto* windowMenu = a->menuBar()->findChild<QMenu*>("WindowMenu");
    ASSERT_NE(windowMenu, nullptr);
    EXPECT_TRUE(windowMenu->actions().contains(about->action()));
    EXPECT_EQ(about->action()->text(), "About English-Spanish Dictionary");
    about->SetText(before);
    delete a;
}

TEST(MenuTest, ApplicationHandlerBoundByNameRunsFromTheMenuAndItsShortcut)
{
    int runs = 0;
    MenuHandlers::Add(qApp, "MENUHelp", [&runs] {
        ++runs;
        return false;
    });
    auto* w = Window::New<BarWindow>();
    w->Show();
    QApplication::setActiveWindow(w);

    QMenu* help = w->menuBar()->findChild<QMenu*>("HelpMenu");
    ASSERT_NE(help, nullptr);
    help->popup(w->mapToGlobal(QPoint(0, 0)));
    QAction* action = Menu::Instance()->Lookup("MENUHelp")->action();
    QTest::mouseClick(help, Qt::LeftButton, {}, help->actionGeometry(action).center());
    help->hide();
    EXPECT_EQ(runs, 1);

    QTest::keyClick(w, Qt::Key_Question, Qt::ControlModifier);
    EXPECT_EQ(runs, 2);

    // Items that nobody enables stay off: their shortcut does nothing.
    int closes = 0;
    MenuHandlers::Add(w, "MenuFileClose", [&closes] {
        ++closes;
        return true;
    });
    QTest::keyClick(w, Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(closes, 0);
    MenuHandlers::Add(qApp, "MENUHelp", [] { return false; });
    delete w;
}

} // namespace
