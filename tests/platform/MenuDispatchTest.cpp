// Menu machinery: handlers bound by item name run from the menu and from
// the shortcut, the enabling pass decides, a focused text field keeps its
// own undo, and a failing handler stays inside.
#include "platform/menus/MenuBar.h"
#include "platform/menus/MenuDispatch.h"
#include "platform/menus/MenuHandlers.h"
#include "platform/window/Window.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Returns a heap item that the tests pass to Append or Insert and never delete themselves.
MenuItem* NewItem(const QString& name, const QString& text, const QString& shortcut, bool autoEnable)
{
    auto* item = new MenuItem;
    item->SetName(name);
    item->SetAutoEnable(autoEnable);
    item->SetText(text);
    item->SetKeyboardShortcut(shortcut);
    return item;
}

// Test window: enableCommand and enableUndo steer its enabling pass, and log records, in order,
// each window handler that ran.
class MenuWindow : public Window
{
public:
    explicit MenuWindow(::MenuBar* bar) : m_bar(bar) {}
    bool enableCommand = true;
    bool enableUndo = true;
    QStringList log;

protected:
    void Layout() override
    {
        SetMenuBar(m_bar);
        WindowDesign d;
        d.width = 300;
        d.height = 100;
        ApplyDesign(d);
    }
    void _CreateControls0() override
    {
        // The one text field, which takes focus in SetUp so that key clicks and field-level
        // handlers go through it.
        CreateControl<QLineEdit>({.name = "FieldFLD", .left = 10, .top = 10, .width = 200, .height = 22});
    }
    void AddMenuHandlers() override
    {
        // Window handlers return true, so dispatch ends here; returning false is what lets an item
        // pass on (see FocusedControlHandlerComesFirstAndFalsePassesOn).
        AddMenuHandler("DoCommand", [this] {
            log << "window DoCommand";
            return true;
        });
        AddMenuHandler("UndoCommand", [this] {
            log << "window UndoCommand";
            return true;
        });
        // Always throws, so FailingHandlerIsReportedAndStaysInside can check that the exception is
        // reported on stderr and does not escape dispatch.
        AddMenuHandler("FailCommand", []() -> bool { throw std::runtime_error("handler failed"); });
    }
    void Event_EnableMenuItems() override
    {
        // When enableCommand is false, nothing in this pass enables DoCommand, and its shortcut
        // and menu entry then do nothing.
        if (enableCommand)
            MenuBar()->Lookup("DoCommand")->Enable();
        MenuBar()->Lookup("UndoCommand")->SetEnabled(enableUndo);
        MenuBar()->Lookup("FailCommand")->Enable();
    }

private:
    ::MenuBar* m_bar;
};

class MenuDispatchTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Builds bar > File > Do (Cmd+K), a "-" separator, Undo (Cmd+Z), Fail (Cmd+J) and App
        // (Cmd+L); only App is created with autoEnable.
        bar = new MenuBar;
        auto* file = NewItem("FileMenu", "File", "", false);
        bar->Append(file);
        file->Append(NewItem("DoCommand", "Do", "Cmd+K", false));
        file->Append(NewItem("Sep1", "-", "", false));
        file->Append(NewItem("UndoCommand", "Undo", "Cmd+Z", false));
        file->Append(NewItem("FailCommand", "Fail", "Cmd+J", false));
        file->Append(NewItem("AppCommand", "App", "Cmd+L", true));
        window = Window::New<MenuWindow>(bar);
        window->Show();
        // Activates the window and focuses the field so QTest key clicks reach it and its
        // shortcuts resolve through this window's menus.
        QApplication::setActiveWindow(window);
        field = window->ControlAs<QLineEdit>("FieldFLD");
        field->setFocus();
    }
    void TearDown() override
    {
        delete window;
        delete bar;
    }

    // The File QMenu is found by the object name "FileMenu", the same name its MenuItem was given.
    QMenu* FileMenu() const { return window->menuBar()->findChild<QMenu*>("FileMenu"); }

    // Opens the File menu as a user would and clicks the item's entry.
    void ChooseFromMenu(const QString& name)
    {
        QMenu* menu = FileMenu();
        // Pops the menu up at the window's top-left, clicks the centre of the item's action, then
        // hides the menu in case the click left it open.
        menu->popup(window->mapToGlobal(QPoint(0, 0)));
        QAction* action = bar->Lookup(name)->action();
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
        menu->hide();
    }

    MenuBar* bar = nullptr;
    MenuWindow* window = nullptr;
    QLineEdit* field = nullptr;
};

TEST_F(MenuDispatchTest, ViewShowsTheTreeWithShortcuts)
{
    QMenu* menu = FileMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title(), "File");
    const auto actions = menu->actions();
    // Five entries, because the "-" item becomes a separator action that counts too.
    ASSERT_EQ(actions.size(), 5);
    EXPECT_EQ(actions[0]->text(), "Do");
    EXPECT_EQ(actions[0]->shortcut(), QKeySequence("Ctrl+K"));
    EXPECT_TRUE(actions[1]->isSeparator());
}

TEST_F(MenuDispatchTest, HandlerRunsFromMenuAndFromShortcut)
{
    ChooseFromMenu("DoCommand");
    EXPECT_EQ(window->log, QStringList{"window DoCommand"});
    // The same handler reached through Ctrl+K, so the log now holds two identical entries.
    QTest::keyClick(field, Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(window->log, (QStringList{"window DoCommand", "window DoCommand"}));
}

TEST_F(MenuDispatchTest, DisabledItemDoesNothingFromShortcutOrMenu)
{
    window->enableCommand = false;
    QTest::keyClick(field, Qt::Key_K, Qt::ControlModifier);
    EXPECT_TRUE(window->log.isEmpty());
    ChooseFromMenu("DoCommand");
    EXPECT_TRUE(window->log.isEmpty());
    // The enabling pass left DoCommand off, which is why neither the key nor the menu ran it.
    EXPECT_FALSE(bar->Lookup("DoCommand")->Enabled());

    // The pass runs again before the next key: enabled now, so it fires.
    window->enableCommand = true;
    QTest::keyClick(field, Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(window->log, QStringList{"window DoCommand"});
}

TEST_F(MenuDispatchTest, FocusedControlHandlerComesFirstAndFalsePassesOn)
{
    bool handled = true;
    // Registered on the field itself; with the field focused it is asked before the window.
    MenuHandlers::Add(field, "DoCommand", [&] {
        window->log << "field DoCommand";
        return handled;
    });
    QTest::keyClick(field, Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(window->log, QStringList{"field DoCommand"});
    handled = false;
    // With the field handler returning false, one Ctrl+K logs the field's entry and then the
    // window's.
    QTest::keyClick(field, Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(window->log, (QStringList{"field DoCommand", "field DoCommand", "window DoCommand"}));
}

TEST_F(MenuDispatchTest, ApplicationHandlerRunsWhenNoWindowHandlesTheItem)
{
    int runs = 0;
    // AppCommand has autoEnable and no window handler, so Ctrl+L falls through to the handler on
    // qApp.
    MenuHandlers::Add(qApp, "AppCommand", [&] {
        ++runs;
        return false;
    });
    QTest::keyClick(field, Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(runs, 1);
    MenuHandlers::Add(qApp, "AppCommand", [] { return false; });
}

TEST_F(MenuDispatchTest, CtrlZInAFocusedTextFieldUndoesTheField)
{
    QTest::keyClicks(field, "abc");
    // Ctrl+Z in the focused field undoes the typed "abc" and never reaches the window's
    // UndoCommand.
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(field->text(), "");
    EXPECT_TRUE(window->log.isEmpty()) << "the field keeps Ctrl+Z";
    // The field now has no edit left to undo, so choosing Undo from the menu goes to the window's
    // handler.
    ChooseFromMenu("UndoCommand");
    EXPECT_EQ(window->log, QStringList{"window UndoCommand"}) << "the menu item still reaches the window";
}

// The item with the undo key does what the key does: in a field with an
// edit to undo it is on and undoes the field, whatever the window's own
// enabling says; elsewhere it stays the window's.
TEST_F(MenuDispatchTest, TheUndoItemFollowsTheFieldWhereTheKeyUndoesIt)
{
    // Each row gives the typed text, whether the field is read-only, the window's own undo
    // enabling, the expected Enabled state, the text after choosing Undo, and the window log.
    // Example: "abc" typed with the window's undo off gives an enabled item, an emptied field and
    // an empty log.
    const struct {
        const char* name;
        const char* typed;
        bool readOnly;
        bool windowUndo;
        bool enabled;
        const char* textAfter;
        QStringList log;
    } cases[] = {
        {"nothing to undo", "", false, false, false, "", {}},
        {"typed text", "abc", false, false, true, "", {}},
        {"typed text, the window's own undo on too", "abc", false, true, true, "", {}},
        {"a read-only field", "abc", true, false, false, "abc", {}},
        {"nothing to undo, the window's own undo on", "", false, true, true, "", {"window UndoCommand"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        field->setReadOnly(false);
        window->log.clear();
        field->setText(QString());   // a text set by code leaves nothing to undo
        QTest::keyClicks(field, c.typed);
        field->setReadOnly(c.readOnly);
        window->enableUndo = c.windowUndo;
        // Runs the pass directly so Enabled can be read before the menu is opened.
        MenuDispatch::RunEnablingPass(bar, window);
        EXPECT_EQ(bar->Lookup("UndoCommand")->Enabled(), c.enabled);
        ChooseFromMenu("UndoCommand");
        EXPECT_EQ(field->text(), c.textAfter);
        EXPECT_EQ(window->log, c.log);
    }
}

TEST_F(MenuDispatchTest, FailingHandlerIsReportedAndStaysInside)
{
    // Captures stderr across the failing shortcut to find both the item name and the exception's
    // message.
    testing::internal::CaptureStderr();
    QTest::keyClick(field, Qt::Key_J, Qt::ControlModifier);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("FailCommand"), std::string::npos) << err;
    EXPECT_NE(err.find("handler failed"), std::string::npos) << err;
    QTest::keyClick(field, Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(window->log, QStringList{"window DoCommand"}) << "later commands still work";
}

TEST(MenuItemTest, ShortcutTextsBecomeCtrlKeys)
{
    const struct {
        const char* text;
        QKeySequence expected;
    } cases[] = {
        {"Cmd+W", QKeySequence("Ctrl+W")},   {"Cmd+,", QKeySequence("Ctrl+,")},
        {"Cmd+?", QKeySequence("Ctrl+?")},   {"M", QKeySequence("Ctrl+M")},
        {"Option-M", QKeySequence("Ctrl+Alt+M")}, {"", QKeySequence()},
    };
    // "Cmd+" and a bare key map to Ctrl, "Option-" adds Alt, and empty text gives an empty
    // sequence.
    for (const auto& c : cases)
        EXPECT_EQ(MenuItem::ShortcutFromText(c.text), c.expected) << c.text;
}

TEST(MenuItemTest, TreeFindsAppendsAndRemovesByName)
{
    MenuBar bar;
    auto* menu = NewItem("M", "Menu", "", false);
    bar.Append(menu);
    menu->Append(NewItem("A", "a", "", false));
    menu->Append(NewItem("B", "b", "", false));
    menu->Insert(0, NewItem("C", "c", "", false));
    // Child looks only at the bar's direct items, while Lookup searches the whole tree.
    EXPECT_EQ(bar.Child("A"), nullptr);
    // Inserting C at index 0 shifts A to index 1.
    EXPECT_EQ(bar.Lookup("A"), menu->Item(1));
    EXPECT_EQ(menu->Item(0)->Name(), "C");
    menu->Remove("A");
    EXPECT_EQ(menu->Count(), 2);
    EXPECT_EQ(bar.Lookup("A"), nullptr);
    EXPECT_EQ(menu->Item(1)->Name(), "B");
    // An index past the end yields nullptr.
    EXPECT_EQ(menu->Item(5), nullptr);
}

} // namespace
