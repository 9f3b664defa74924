// The Window menu: its fixed items, claim-and-dispatch, registration of
// windows, and the handlers acting on the right window.
#include "platform/menus/MenuBar.h"
#include "platform/menus/MenuDispatch.h"
#include "platform/window/Window.h"
#include "ui/AbstractMenuHandler.h"
#include "ui/ContractExceptions.h"
#include "ui/NotifyingMenuItem.h"
#include "ui/WindowMenuItem.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {

// Writes its name to the shared log when it acts; it claims the item in the enabling pass only
// when `claims` is set, so with false it is registered but never active.
class RecordingHandler : public AbstractMenuHandler
{
public:
    RecordingHandler(QStringList* log, QString name, bool claims) : m_log(log), m_name(std::move(name)), m_claims(claims) {}

protected:
    bool Event_Action(NotifyingMenuItem*) override
    {
        *m_log << m_name;
        // True tells the item the command was handled, so the item's Event_Action returns true.
        return true;
    }
    void Event_EnableMenu(NotifyingMenuItem* item) override
    {
        if (m_claims)
            Claim(item);
    }

private:
    QStringList* m_log;
    QString m_name;
    bool m_claims;
};

// Claims on every pass and throws when it acts, to show how the dispatch reports a failing
// handler.
class FailingHandler : public AbstractMenuHandler
{
protected:
    bool Event_Action(NotifyingMenuItem*) override { throw RequireException(); }
    void Event_EnableMenu(NotifyingMenuItem* item) override { Claim(item); }
};

// Sets its title in Layout, so the title is in place once the window is shown.
class TitledWindow : public Window
{
public:
    explicit TitledWindow(QString title) : m_title(std::move(title)) {}

protected:
    void Layout() override
    {
        SetTitle(m_title);
        WindowDesign d;
        d.width = 200;
        d.height = 120;
        ApplyDesign(d);
    }

private:
    QString m_title;
};

// Runs the enabling pass over the bar that holds the Window menu, as opening it would.
void EnablePass(WindowMenuItem& menu)
{
    MenuDispatch::RunEnablingPass(menu.Root(), Window::FrontWindow());
}

// The names in menu order, separators included.
QStringList Names(const MenuItem& menu)
{
    QStringList names;
    for (int i = 0; i < menu.Count(); ++i)
        names << menu.Item(i)->Name();
    return names;
}

// Null when the menu has no entry for `w` or the child is not a NotifyingMenuItem.
NotifyingMenuItem* Entry(const WindowMenuItem& menu, const Window* w)
{
    return qobject_cast<NotifyingMenuItem*>(menu.Child(WindowMenuItem::EntryName(w)));
}

// A fresh menu has only the six fixed items, none has an active handler before a pass, and only
// Bring All To Front has a handler registered.
TEST(WindowMenuItemTest, FreshMenuHoldsTheSixItemsAndOnlyBringAllHasAHandler)
{
    WindowMenuItem menu;
    EXPECT_EQ(Names(menu), (QStringList{"WindowMinimizeWindow", "WindowIconizeWindow", "WindowZoomWindow",
                                        "WindowSeparator1", "WindowBringAllToFront", "WindowSeparator3"}));
    for (int i = 0; i < menu.Count(); ++i) {
        auto* item = qobject_cast<NotifyingMenuItem*>(menu.Item(i));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->ActiveHandler(), nullptr);
        EXPECT_EQ(item->HandlerCount(), item->Name() == "WindowBringAllToFront" ? 1 : 0) << qPrintable(item->Name());
    }
    // Both accessors throw EnsureException on a menu built this way.
    EXPECT_THROW(menu.WindowSuggestWindow(), EnsureException);
    EXPECT_THROW(menu.WindowUnfoundedWindow(), EnsureException);
}

// The pass lets each handler claim in the order added, so "second" takes over from "first" and the
// bystander claims nothing; the action then runs only the active one.
TEST(NotifyingMenuItemTest, LastClaimerWinsAndAloneActs)
{
    QStringList log;
    NotifyingMenuItem item;
    // Before any pass no handler is active, so the item reports the command unhandled.
    EXPECT_FALSE(item.Event_Action()) << "nobody claimed";
    item.AddHandler(std::make_shared<RecordingHandler>(&log, "first", true));
    item.AddHandler(std::make_shared<RecordingHandler>(&log, "second", true));
    item.AddHandler(std::make_shared<RecordingHandler>(&log, "bystander", false));
    item.Event_EnableMenu();
    EXPECT_TRUE(item.Event_Action());
    EXPECT_EQ(log, QStringList{"second"});
}

TEST(NotifyingMenuItemTest, UnclaimedItemHasNoActiveHandlerAfterAPass)
{
    QStringList log;
    NotifyingMenuItem item;
    auto handler = std::make_shared<RecordingHandler>(&log, "h", true);
    item.AddHandler(handler);
    item.Event_EnableMenu();
    EXPECT_EQ(item.ActiveHandler(), handler);
    item.RemoveHandler(handler);
    // RemoveHandler leaves the active handler in place; only the next pass, with nobody left to
    // claim, clears it.
    EXPECT_EQ(item.ActiveHandler(), handler) << "kept until the next pass";
    item.Event_EnableMenu();
    EXPECT_EQ(item.ActiveHandler(), nullptr);
    EXPECT_FALSE(item.Event_Action());
    EXPECT_TRUE(log.isEmpty());
}

// Adding the same handler twice keeps one entry, removing one never added changes nothing, and
// null is refused on both sides.
TEST(NotifyingMenuItemTest, HandlerListIsASetAndRejectsNull)
{
    QStringList log;
    NotifyingMenuItem item;
    auto handler = std::make_shared<RecordingHandler>(&log, "h", true);
    item.AddHandler(handler);
    item.AddHandler(handler);
    EXPECT_EQ(item.HandlerCount(), 1);
    EXPECT_EQ(item.IndexOf(handler.get()), 0);
    item.RemoveHandler(std::make_shared<RecordingHandler>(&log, "other", true));
    EXPECT_EQ(item.HandlerCount(), 1);
    EXPECT_THROW(item.AddHandler(nullptr), RequireException);
    EXPECT_THROW(item.RemoveHandler(nullptr), RequireException);
    item.RemoveHandler(handler);
    EXPECT_EQ(item.IndexOf(handler.get()), -1);
}

// Each test gets a bar with a Window menu in it; the windows a test opens are deleted in TearDown.
class WindowMenuFixture : public testing::Test
{
protected:
    void TearDown() override
    {
        for (Window* w : windows)
            delete w;
    }
    TitledWindow* Open(const QString& title)
    {
        auto* w = Window::New<TitledWindow>(title);
        w->Show();
        windows << w;
        return w;
    }

    MenuBar bar;
    // Members are built in the order declared, so `bar` exists by the time AddTo appends the menu
    // to it.
    WindowMenuItem& menu = AddTo(bar);
    QList<Window*> windows;

private:
    static WindowMenuItem& AddTo(MenuBar& bar)
    {
        // Built on the heap and appended to the bar; the fixture keeps only a reference to it.
        auto* menu = new WindowMenuItem;
        bar.Append(menu);
        return *menu;
    }
};

TEST_F(WindowMenuFixture, ListsRegisteredWindowsInOrderWithTheCheckOnTheFrontOne)
{
    TitledWindow* a = Open("Alpha");
    TitledWindow* b = Open("A title that is much longer than thirty-one characters");
    menu.AddWindowToMenu(a);
    menu.AddWindowToMenu(b);
    const QStringList names = Names(menu);
    // Six fixed items plus one entry for each of the two windows.
    ASSERT_EQ(names.size(), 8);
    // The entries follow the six fixed items, in the order registered.
    EXPECT_EQ(names.mid(6), (QStringList{WindowMenuItem::EntryName(a), WindowMenuItem::EntryName(b)}));
    // A long title is cut to its first 31 characters.
    EXPECT_EQ(Entry(menu, b)->Text(), QString("A title that is much longer than thirty-one characters").left(31));

    EnablePass(menu);
    EXPECT_FALSE(Entry(menu, a)->Checked());
    // The check follows the front window, and b was shown last.
    EXPECT_TRUE(Entry(menu, b)->Checked()) << "b was shown last";
    EXPECT_TRUE(Entry(menu, a)->Enabled());

    // Choosing a's entry brings a to the front; the next pass moves the check.
    Entry(menu, a)->Event_Action();
    EXPECT_EQ(Window::FrontWindow(), a);
    a->SetTitle("Renamed");
    // The pass refreshes both the check and the entry's text from the current title.
    EnablePass(menu);
    EXPECT_TRUE(Entry(menu, a)->Checked());
    EXPECT_FALSE(Entry(menu, b)->Checked());
    EXPECT_EQ(Entry(menu, a)->Text(), "Renamed");
}

TEST_F(WindowMenuFixture, RegisteringTwiceIsOnceAndUnregisteringRemovesOnlyThatWindow)
{
    TitledWindow* a = Open("Alpha");
    TitledWindow* b = Open("Beta");
    menu.AddWindowToMenu(a);
    // The second registration of a is ignored: 8 items, and Zoom and Minimize hold one handler per
    // window, 2.
    menu.AddWindowToMenu(a);
    menu.AddWindowToMenu(b);
    EXPECT_EQ(menu.Count(), 8);
    EXPECT_EQ(menu.WindowZoomWindow()->HandlerCount(), 2);
    EXPECT_EQ(menu.WindowMinimizeWindow()->HandlerCount(), 2);

    menu.RemoveWindowFromMenu(a);
    EXPECT_EQ(Entry(menu, a), nullptr);
    EXPECT_NE(Entry(menu, b), nullptr);
    EXPECT_EQ(menu.WindowZoomWindow()->HandlerCount(), 1);
    EXPECT_EQ(menu.WindowMinimizeWindow()->HandlerCount(), 1);
    // Bring All To Front keeps its own single handler, whatever windows come and go.
    EXPECT_EQ(menu.WindowBringAllToFront()->HandlerCount(), 1);
    menu.RemoveWindowFromMenu(a);
    // Removing a window no longer registered changes nothing: 7 is the six fixed items plus b's
    // entry.
    EXPECT_EQ(menu.Count(), 7);
    EXPECT_THROW(menu.AddWindowToMenu(nullptr), RequireException);
    EXPECT_THROW(menu.RemoveWindowFromMenu(nullptr), RequireException);

    // A window that goes away unregistered leaves the menu too.
    windows.removeAll(b);
    delete b;
    // Deleting b without unregistering it removes its entry and its handlers: back to 6 items and
    // no Zoom handler.
    EXPECT_EQ(menu.Count(), 6);
    EXPECT_EQ(menu.WindowZoomWindow()->HandlerCount(), 0);
}

TEST_F(WindowMenuFixture, ZoomAndMinimizeActOnTheFrontWindowOnly)
{
    TitledWindow* back = Open("Back");
    TitledWindow* front = Open("Front");
    menu.AddWindowToMenu(back);
    menu.AddWindowToMenu(front);
    // A known geometry, so the restore can be checked against it.
    front->setGeometry(40, 50, 300, 200);
    const QRect before = front->geometry();
    const QRect backBefore = back->geometry();

    // A pass comes before each action, since the handler that acts is the one chosen in the pass.
    EnablePass(menu);
    ASSERT_TRUE(menu.WindowZoomWindow()->Enabled());
    menu.WindowZoomWindow()->Event_Action();
    const QRect screen = Window::ScreenAvailable(0);
    EXPECT_EQ(front->Left(), screen.left());
    EXPECT_EQ(front->Top(), 100);
    EXPECT_EQ(front->Width(), screen.width());
    // The zoomed window runs from y 100 to the bottom of the available area: with top 25 and
    // height 1055 the bottom is 1080, so the height is 1055 - 100 + 25 = 980.
    EXPECT_EQ(front->Height(), screen.height() - 100 + screen.top());
    EXPECT_EQ(back->geometry(), backBefore);

    // A second Zoom restores the geometry from before zooming, not the moved one.
    front->move(70, 80);  // moved by the user in between: the restore still goes back
    EnablePass(menu);
    menu.WindowZoomWindow()->Event_Action();
    EXPECT_EQ(front->geometry(), before);

    EnablePass(menu);
    ASSERT_TRUE(menu.WindowMinimizeWindow()->Enabled());
    // Minimize acts on the front window only; the window behind stays as it was.
    menu.WindowMinimizeWindow()->Event_Action();
    EXPECT_TRUE(front->isMinimized());
    EXPECT_FALSE(back->isMinimized());
}

// A window that cannot be resized gets no Zoom claim, so Zoom is disabled with no active handler
// while Minimize is still offered.
TEST_F(WindowMenuFixture, ZoomIsNotClaimedForAWindowWithoutZoomBox)
{
    class FixedWindow : public Window
    {
    protected:
        void Layout() override
        {
            WindowDesign d;
            d.resizeable = false;
            ApplyDesign(d);
        }
    };
    auto* fixed = Window::New<FixedWindow>();
    fixed->Show();
    windows << fixed;
    menu.AddWindowToMenu(fixed);
    EnablePass(menu);
    EXPECT_FALSE(menu.WindowZoomWindow()->Enabled());
    EXPECT_EQ(menu.WindowZoomWindow()->ActiveHandler(), nullptr);
    EXPECT_TRUE(menu.WindowMinimizeWindow()->Enabled());
}

TEST_F(WindowMenuFixture, BringAllToFrontClaimsOnlyWithOpenWindowsAndKeepsTheOrder)
{
    // With no window open the item is not claimed, so it stays disabled.
    EnablePass(menu);
    EXPECT_FALSE(menu.WindowBringAllToFront()->Enabled());
    EXPECT_EQ(menu.WindowBringAllToFront()->ActiveHandler(), nullptr);

    TitledWindow* a = Open("A");
    TitledWindow* b = Open("B");
    TitledWindow* c = Open("C");
    EnablePass(menu);
    ASSERT_TRUE(menu.WindowBringAllToFront()->Enabled());
    EXPECT_TRUE(menu.WindowBringAllToFront()->Event_Action());
    // c, opened last, is still first after the action: the windows keep their order.
    EXPECT_EQ(Window::WindowAt(0), c);
    EXPECT_EQ(Window::WindowAt(1), b);
    EXPECT_EQ(Window::WindowAt(2), a);
}

TEST_F(WindowMenuFixture, IconizeUsesTheMainWindowsHandler)
{
    QStringList log;
    // Set before the window is registered and reset right after, so only this registration uses
    // the factory and later tests do not; the handler count of 1 shows it was used.
    WindowMenuItem::SetIconizeHandlerFactory([&log] { return std::make_shared<RecordingHandler>(&log, "iconize", true); });
    TitledWindow* a = Open("A");
    menu.AddWindowToMenu(a);
    WindowMenuItem::SetIconizeHandlerFactory(nullptr);
    EXPECT_EQ(menu.WindowIconizeWindow()->HandlerCount(), 1);
    EnablePass(menu);
    menu.WindowIconizeWindow()->Event_Action();
    EXPECT_EQ(log, QStringList{"iconize"});
    menu.RemoveWindowFromMenu(a);
    // Unregistering the window removes the iconize handler with it.
    EXPECT_EQ(menu.WindowIconizeWindow()->HandlerCount(), 0);
}

TEST_F(WindowMenuFixture, AFailingHandlerIsReportedAndDoesNotEscape)
{
    // Added straight to the item, with no window registered.
    menu.WindowZoomWindow()->AddHandler(std::make_shared<FailingHandler>());
    EnablePass(menu);
    testing::internal::CaptureStderr();
    // Run catches the exception: the test goes on, and stderr names both the item and the
    // exception type.
    MenuDispatch::Run(menu.WindowZoomWindow());
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("WindowZoomWindow"), std::string::npos) << err;
    EXPECT_NE(err.find("RequireException"), std::string::npos) << err;
}

} // namespace
