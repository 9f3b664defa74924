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
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// Names the menu item class a row expects. Plain means the item is none of the four special
// classes.
enum Kind { Plain, Quit, Prefs, About, Notifying };

// A caption of "-" marks a separator. An empty shortcut turns into an empty QKeySequence.
struct Row
{
    const char* menu;
    const char* name;
    Kind kind;
    const char* caption;
    const char* shortcut;
    bool autoEnable;
};

// Rows are grouped by menu in display order, so a row's place within its menu is its item index.
// That gives 4 File rows, 16 Edit rows, 7 Window rows and 3 Help rows.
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

// Checks the item's class with qobject_cast. Plain passes only when none of the four casts
// succeeds, and the final return covers a value outside the enum.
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

// There are four top-level menus. Only Help has AutoEnable set, and no menu has a shortcut.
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

// For each menu, position counts 0, 1, 2, … as the table is walked, because QHash inserts 0 for a
// new key. The counts that remain are compared with each menu's item count, so an extra item
// fails. AutoEnable is not checked for Notifying rows.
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

// A bare window that carries only the shared menu bar and an empty design.
class BarWindow : public Window
{
protected:
    void Layout() override
    {
        SetMenuBar(Menu::Instance());
        ApplyDesign(WindowDesign{});
    }
};

// Each window builds its own QMenu objects, so the first menus differ, but every menu lists the
// same QAction objects.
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
    EXPECT_EQ(menusA[3]->title(), "&Help");
    delete a;
    delete b;
}

// Changing the caption of the shared item shows in every window's menu through its shared action.
// Text returns the caption as set, while the action text carries the & of the mnemonic. The old
// caption is restored so later tests see the table's value.
TEST(MenuTest, CaptionChangeShowsInEveryWindow)
{
    auto* a = Window::New<BarWindow>();
    MenuItem* about = Menu::Instance()->Lookup("MENUAppleAboutThisApplication");
    const QString before = about->Text();
    about->SetText("About English-Spanish Dictionary");
    auto* windowMenu = a->menuBar()->findChild<QMenu*>("WindowMenu");
    ASSERT_NE(windowMenu, nullptr);
    EXPECT_TRUE(windowMenu->actions().contains(about->action()));
    EXPECT_EQ(about->Text(), "About English-Spanish Dictionary");
    EXPECT_EQ(about->action()->text(), "&About English-Spanish Dictionary") << "its letter kept";
    about->SetText(before);
    delete a;
}

// The MENUHelp handler is bound on the application and returns false. It runs from a menu click
// (1), from Ctrl+? (2) and from F1 (3), while the action keeps showing Ctrl+?. The Close item has
// AutoEnable off and nothing enables it, so Ctrl+W never reaches its handler.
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
    // The click lands at the centre of the item's own rectangle inside the open popup.
    QTest::mouseClick(help, Qt::LeftButton, {}, help->actionGeometry(action).center());
    help->hide();
    EXPECT_EQ(runs, 1);

    QTest::keyClick(w, Qt::Key_Question, Qt::ControlModifier);
    EXPECT_EQ(runs, 2);
    QTest::keyClick(w, Qt::Key_F1);
    EXPECT_EQ(runs, 3) << "the desktop's help key opens the manual too";
    EXPECT_EQ(action->shortcut().toString(), "Ctrl+?") << "the menu shows the item's own";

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

// A caption keeps its own text; what Qt shows marks the mnemonic, at the
// start of a word where it can.
TEST(MenuTest, MnemonicIsMarkedInTheShownCaptionOnly)
{
    // 'H' also occurs in "English" and "Spanish", but not at a word start, so the mark goes before
    // "Help". No word starts with 'g', so the first g inside "Again" is used. An & in the caption
    // is doubled so Qt shows it as text. A letter that is missing, or '\0', adds no mark.
    const struct {
        const char* name;
        const char* caption;
        char letter;
        const char* shown;
    } cases[] = {
        {"first letter", "File", 'F', "&File"},
        {"word start before an earlier letter", "English-Spanish Dictionary Help", 'H',
         "English-Spanish Dictionary &Help"},
        {"inside a word when no word starts with it", "Find in Field Again", 'g', "Find in Field A&gain"},
        {"letter case is no matter", "Select All", 'a', "Select &All"},
        {"an ampersand of the caption stays text", "Tom & Jerry", 'J', "Tom && &Jerry"},
        {"a letter not in the caption marks nothing", "Zoom & more", 'Q', "Zoom && more"},
        {"no letter", "Paste", '\0', "Paste"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MenuItem::ShownText(c.caption, QLatin1Char(c.letter)), c.shown);
        // The item is built from its caption alone. Text gives that caption back unchanged, and
        // only the action text carries the markup.
        MenuItem item(c.caption);
        item.SetMnemonic(QLatin1Char(c.letter));
        EXPECT_EQ(item.Text(), c.caption) << "handlers and tests read the caption as it is";
        EXPECT_EQ(item.action()->text(), c.shown);
    }
}

// Every menu and item has a letter, each menu's its own: Alt and a letter
// never means two items.
TEST(MenuTest, EveryMenuAndItemHasItsOwnLetter)
{
    // Top-level letters are compared in upper case, so 'F' and 'f' would clash. Item letters only
    // have to differ within one menu, and separators are skipped.
    Menu menu;
    QSet<QString> titles;
    for (int i = 0; i < menu.Count(); ++i) {
        MenuItem* m = menu.Item(i);
        ASSERT_FALSE(m->Mnemonic().isNull()) << m->Name().toStdString();
        EXPECT_FALSE(titles.contains(m->Mnemonic().toUpper())) << m->Name().toStdString();
        titles.insert(m->Mnemonic().toUpper());
        QSet<QString> letters;
        for (int k = 0; k < m->Count(); ++k) {
            MenuItem* item = m->Item(k);
            if (item->IsSeparator())
                continue;
            EXPECT_FALSE(item->Mnemonic().isNull()) << item->Name().toStdString() << " has no letter";
            const QString shown = item->action()->text();
            EXPECT_TRUE(shown.contains(QLatin1Char('&'))) << item->Name().toStdString();
            EXPECT_FALSE(letters.contains(item->Mnemonic().toUpper())) << item->Name().toStdString();
            letters.insert(item->Mnemonic().toUpper());
        }
    }
    EXPECT_EQ(menu.Child("UntitledMenu9")->action()->text(), "&File");
    EXPECT_EQ(menu.Child("UntitledMenu2")->action()->text(), "&Edit");
    EXPECT_EQ(menu.Child("WindowMenu")->action()->text(), "&Window");
    EXPECT_EQ(menu.Child("HelpMenu")->action()->text(), "&Help");
}

// With the keyboard in a text field, Alt and a menu's letter (or F10) open
// the menu instead of typing the letter.
TEST(MenuTest, AltLetterAndF10OpenTheMenusFromATextField)
{
    // Alt and a menu's letter opens that menu, and F10 opens the first menu.
    const struct {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* menu;
    } keys[] = {
        {"Alt+F", Qt::Key_F, Qt::AltModifier, "UntitledMenu9"},
        {"Alt+E", Qt::Key_E, Qt::AltModifier, "UntitledMenu2"},
        {"Alt+W", Qt::Key_W, Qt::AltModifier, "WindowMenu"},
        {"Alt+H", Qt::Key_H, Qt::AltModifier, "HelpMenu"},
        {"F10", Qt::Key_F10, {}, "UntitledMenu9"},
    };
    for (const auto& k : keys) {
        SCOPED_TRACE(k.name);
        auto* w = Window::New<BarWindow>();
        // A focused line edit would otherwise type the letter, which is why the test checks
        // afterwards that its text is empty.
        auto* line = new QLineEdit(w->Content());
        w->Show();
        QApplication::setActiveWindow(w);
        // Waiting until the window is active makes sure the key events reach it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        line->setFocus();
        QTest::keyClick(line, k.key, k.modifiers);
        // The open QMenu is the active popup, and its objectName is the menu's Name.
        QWidget* popup = QApplication::activePopupWidget();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->objectName().toStdString(), k.menu);
        EXPECT_EQ(line->text().toStdString(), "") << "no letter typed";
        popup->close();
        delete w;
        // Processing events after deleting the window finishes its teardown before the next key
        // builds a fresh window.
        QCoreApplication::processEvents();
    }
}

} // namespace
