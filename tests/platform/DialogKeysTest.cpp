// Return, Enter and Escape in a program window: the focused button is the one
// pressed; the default answers from a control that leaves Return alone, the
// cancel button answers Escape.
#include "platform/window/Window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

// DialogWindow holds a one-line field, a text area, a check box, three buttons (plain, cancel and
// default) and a toolbar button, so each kind of control can be tried against Return, Enter and
// Escape in one window.
class DialogWindow : public Window
{
public:
    // Each press appends the control's name, in order. The cases compare the whole list, so a
    // button that answered twice, or two buttons answering one key, shows up as extra entries.
    QStringList pressed;

protected:
    void Layout() override { ApplyDesign({.width = 400, .height = 200}); }
    void _CreateControls0() override
    {
        CreateControl<QLineEdit>({.name = "WordFLD", .left = 10, .top = 10, .width = 200, .height = 22});
        CreateControl<QPlainTextEdit>({.name = "NotesFLD", .left = 10, .top = 40, .width = 200, .height = 60});
        CreateControl<QCheckBox>({.name = "KeepCHK", .left = 10, .top = 110, .width = 200, .height = 20,
                                  .text = "Keep"});
        button({.name = "OtherBTN", .left = 10, .top = 160, .width = 100, .height = 20, .text = "Other"});
        button({.name = "CancelBTN", .left = 180, .top = 160, .width = 100, .height = 20, .text = "Cancel",
                .isCancel = true});
        button({.name = "OKBTN", .left = 290, .top = 160, .width = 100, .height = 20, .text = "OK",
                .isDefault = true});
        // The toolbar action is counted through its triggered signal rather than through a clicked
        // binding, so Return on the tool button is recorded once, under the name given below.
        auto* tools = new QToolBar(this);
        QAction* back = tools->addAction("Back");
        connect(back, &QAction::triggered, this, [this] { pressed << "BackTOOL"; });
        // The tool button gets an object name so the fixture's lookup by name can find it, and it
        // gets a focus policy so it can hold the keys in the BackTOOL case.
        tools->widgetForAction(back)->setObjectName("BackTOOL");
        tools->widgetForAction(back)->setFocusPolicy(Qt::TabFocus);
        AddToolbar(tools);
    }

private:
    // The name is captured by value because the lambda outlives the design it came from.
    void button(const ControlDesign& design)
    {
        auto* b = CreateControl<QPushButton>(design);
        BindEvent(b, &QPushButton::clicked, "Action", [this, name = design.name] { pressed << name; });
    }
};

// Buttons alone, the default last in reading order.
class ButtonsWindow : public Window
{
public:
    QStringList pressed;

protected:
    void Layout() override { ApplyDesign({.width = 300, .height = 60}); }
    void _CreateControls0() override
    {
        // The default button, OKBTN, is the rightmost of the three, so it comes last in reading
        // order and cannot be the first button by accident.
        for (const ControlDesign& d : {ControlDesign{.name = "DisableBTN", .left = 10, .top = 20, .width = 80,
                                                     .height = 20, .text = "Disable"},
                                       ControlDesign{.name = "LaterBTN", .left = 100, .top = 20, .width = 80,
                                                     .height = 20, .text = "Later", .isCancel = true},
                                       ControlDesign{.name = "OKBTN", .left = 200, .top = 20, .width = 80,
                                                     .height = 20, .text = "OK", .isDefault = true}}) {
            auto* b = CreateControl<QPushButton>(d);
            BindEvent(b, &QPushButton::clicked, "Action", [this, name = d.name] { pressed << name; });
        }
    }
};

// A window of buttons opens as a dialog does: the default has the keys, so a
// Return at once presses it, not the first button.
TEST(DialogKeysOpening, AWindowOfButtonsOpensWithTheDefaultFocused)
{
    auto* w = Window::New<ButtonsWindow>();
    w->Show();
    // The window must be active before the focus widget is read, or it could still be null.
    QApplication::setActiveWindow(w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "OKBTN");
    // The key goes to whatever holds focus. A default button that was only highlighted would leave
    // the list empty or wrong.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(w->pressed, QStringList{"OKBTN"});
    // The test made the window and deletes it itself.
    delete w;
}

class DialogKeysTest : public testing::Test
{
protected:
    // If the ASSERT here fails, it ends SetUp and the test body does not run. TearDown still
    // deletes the window.
    void SetUp() override
    {
        window = Window::New<DialogWindow>();
        window->Show();
        QApplication::setActiveWindow(window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }
    void TearDown() override { delete window; }

    // This searches all descendants, the toolbar's button included, and returns null for an
    // unknown name. The loop's ASSERT_NE catches that null.
    QWidget* control(const char* name) const { return window->findChild<QWidget*>(name); }

    DialogWindow* window = nullptr;
};

TEST_F(DialogKeysTest, TheFocusedButtonElseTheDefaultOrTheCancelButton)
{
    const struct {
        const char* name;
        const char* focus;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QStringList pressed;
    } cases[] = {
        {"Return in a field: the default", "WordFLD", Qt::Key_Return, {}, {"OKBTN"}},
        {"keypad Enter in a field: the default", "WordFLD", Qt::Key_Enter, Qt::KeypadModifier, {"OKBTN"}},
        {"Return on a check box: the default", "KeepCHK", Qt::Key_Return, {}, {"OKBTN"}},
        {"Return on Cancel: Cancel alone", "CancelBTN", Qt::Key_Return, {}, {"CancelBTN"}},
        {"keypad Enter on Cancel: Cancel alone", "CancelBTN", Qt::Key_Enter, Qt::KeypadModifier, {"CancelBTN"}},
        {"Return on a button neither default nor cancel: that one", "OtherBTN", Qt::Key_Return, {}, {"OtherBTN"}},
        {"Return on the default: the default once", "OKBTN", Qt::Key_Return, {}, {"OKBTN"}},
        {"Return on a toolbar button: that one", "BackTOOL", Qt::Key_Return, {}, {"BackTOOL"}},
        {"Return in a text area: a new line, no button", "NotesFLD", Qt::Key_Return, {}, {}},
        {"Escape on another button: the cancel button", "OtherBTN", Qt::Key_Escape, {}, {"CancelBTN"}},
        {"Escape in a field: the cancel button", "WordFLD", Qt::Key_Escape, {}, {"CancelBTN"}},
        {"Ctrl+Return: no button", "CancelBTN", Qt::Key_Return, Qt::ControlModifier, {}},
    };
    // All cases share one window, so state carries over from case to case. What the text area and
    // check box hold is checked once, after the loop.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        window->pressed.clear();
        QWidget* focus = control(c.focus);
        ASSERT_NE(focus, nullptr);
        // TabFocusReason gives the focus as if the keyboard had moved it.
        focus->setFocus(Qt::TabFocusReason);
        // This confirms the focus took, so a failure below points at key handling rather than at
        // focus.
        ASSERT_EQ(QApplication::focusWidget(), focus);
        QTest::keyClick(focus, c.key, c.modifiers);
        EXPECT_EQ(window->pressed, c.pressed);
    }
    // Only one case sends Return to NotesFLD, so the text area holds exactly one newline. Return
    // on the check box must not toggle it either.
    EXPECT_EQ(window->findChild<QPlainTextEdit*>("NotesFLD")->toPlainText(), "\n") << "the text area took its Return";
    EXPECT_FALSE(window->findChild<QCheckBox*>("KeepCHK")->isChecked());
}

} // namespace
