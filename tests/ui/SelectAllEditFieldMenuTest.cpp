// Edit > Select All reaches the focused SelectAllEditField through its own
// handler, and is offered exactly while not all of its text is selected;
// Edit > Paste asks the clipboard's holder nothing while the field waits.
#include "platform/desktop/ClipboardText.h"
#include "platform/menus/MenuBar.h"
#include "platform/menus/MenuDispatch.h"
#include "platform/window/Window.h"
#include "ui/AppFlags.h"
#include "tests/support/CountingMimeData.h"
#include "ui/SelectAllEditField.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A window with an Edit menu holding Select All and Paste and one SelectAllEditField; `field` is
// set when _CreateControls0 creates it and is what the tests drive.
class FieldWindow : public Window
{
public:
    SelectAllEditField* field = nullptr;

protected:
    void Layout() override
    {
        auto* bar = new ::MenuBar;
        bar->setParent(this);
        auto* edit = new MenuItem(QStringLiteral("Edit"));
        // Lookup and the dispatch find items by these names, not by their shown text.
        edit->SetName(QStringLiteral("EditMenu"));
        auto* selectAll = new MenuItem(QStringLiteral("Select All"));
        selectAll->SetName(QStringLiteral("EditSelectAll"));
        edit->Append(selectAll);
        auto* paste = new MenuItem(QStringLiteral("Paste"));
        paste->SetName(QStringLiteral("EditPaste"));
        edit->Append(paste);
        bar->Append(edit);
        SetMenuBar(bar);
        WindowDesign d;
        d.width = 200;
        d.height = 60;
        ApplyDesign(d);
    }
    void _CreateControls0() override
    {
        // The field is created under a name; the tests reach it through the `field` pointer.
        field = CreateControl<SelectAllEditField>({.name = "FindWordFLD", .left = 10, .top = 10, .width = 150,
                                                   .height = 22});
    }
};

TEST(SelectAllEditFieldMenu, SelectAllIsTheFieldsOwnAndOfferedWhileNotAllIsSelected)
{
    auto* window = Window::New<FieldWindow>();
    window->Show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    window->field->setText(QStringLiteral("apple"));
    window->field->setFocus();
    // Caret at 2 with nothing selected, so not all of "apple" is selected and the first enabling
    // pass must enable Select All.
    window->field->setSelStart(2);
    MenuItem* item = window->MenuBar()->Lookup(QStringLiteral("EditSelectAll"));
    ASSERT_NE(item, nullptr);

    // The pass is run before each Enabled check, since the item's state is only refreshed by it;
    // the second run sees the selection the command made.
    MenuDispatch::RunEnablingPass(window->MenuBar(), window);
    EXPECT_TRUE(item->Enabled());

    // Reset so that only the field's own select-all, which sets this flag, can make the check
    // after Run pass.
    AppFlags::testoClipboard = false;
    MenuDispatch::Run(item);
    // 5 is the length of "apple": the whole text is now selected.
    EXPECT_EQ(window->field->SelLength(), 5);
    EXPECT_TRUE(AppFlags::testoClipboard) << "the field's own select-all ran";

    MenuDispatch::RunEnablingPass(window->MenuBar(), window);
    EXPECT_FALSE(item->Enabled()) << "all of the text is selected";
    delete window;
}

// A clipboard whose holder answers only when the test says so.
class HeldClipboard : public ClipboardText::Source
{
public:
    // Installed as the clipboard reader for its whole lifetime and removed again on destruction,
    // at the end of the test after the window is deleted.
    HeldClipboard() { ClipboardText::SetSourceForTesting(this); }
    ~HeldClipboard() override { ClipboardText::SetSourceForTesting(nullptr); }
    // Keeps the callback instead of answering; the test calls `pending` itself when it wants the
    // text to arrive.
    void Ask(int, QObject*, std::function<void(std::optional<QString>)> answer) override { pending = std::move(answer); }
    std::function<void(std::optional<QString>)> pending;
};

// On X11 the field's own paste waits seconds on a holder that does not
// answer; Edit > Paste goes through the program's own read instead.
TEST(SelectAllEditFieldMenu, PasteAsksTheClipboardNothingWhileTheFieldWaits)
{
    // Started before the mime data is set, so the change that makes Paste enabled is seen;
    // processEvents then delivers that change.
    ClipboardText::Follow();
    auto questions = std::make_shared<int>(0);
    // The test and the mime data share the counter through shared_ptr, so it can still be read
    // once the clipboard owns the object.
    QGuiApplication::clipboard()->setMimeData(new testsupport::CountingMimeData(questions));
    QCoreApplication::processEvents();
    HeldClipboard holder;
    auto* window = Window::New<FieldWindow>();
    window->Show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    window->field->setText(QStringLiteral("big "));
    window->field->setFocus();
    // Caret at the end of "big ", so pasted text is appended.
    window->field->setSelStart(4);
    MenuItem* item = window->MenuBar()->Lookup(QStringLiteral("EditPaste"));
    ASSERT_NE(item, nullptr);
    MenuDispatch::RunEnablingPass(window->MenuBar(), window);
    EXPECT_TRUE(item->Enabled()) << "the clipboard held text when it last changed";
    *questions = 0;

    MenuDispatch::Run(item);
    EXPECT_EQ(*questions, 0);
    ASSERT_TRUE(holder.pending) << "the program's own read was asked";
    // Nothing goes in until the holder answers.
    EXPECT_EQ(window->field->Text(), QStringLiteral("big "));
    // The answer is inserted at the caret: "big " plus "casa" gives "big casa".
    holder.pending(QStringLiteral("casa"));
    EXPECT_EQ(window->field->Text(), QStringLiteral("big casa"));
    delete window;
    // Cleared so the counting mime data does not stay on the clipboard for later tests.
    QGuiApplication::clipboard()->clear();
}

} // namespace
