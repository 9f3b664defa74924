// Edit > Select All reaches the focused SelectAllEditField through its own
// handler, and is offered exactly while not all of its text is selected.
#include "platform/menus/MenuBar.h"
#include "platform/menus/MenuDispatch.h"
#include "platform/window/Window.h"
#include "ui/AppFlags.h"
#include "ui/SelectAllEditField.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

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
        edit->SetName(QStringLiteral("EditMenu"));
        auto* selectAll = new MenuItem(QStringLiteral("Select All"));
        selectAll->SetName(QStringLiteral("EditSelectAll"));
        edit->Append(selectAll);
        bar->Append(edit);
        SetMenuBar(bar);
        WindowDesign d;
        d.width = 200;
        d.height = 60;
        ApplyDesign(d);
    }
    void _CreateControls0() override
    {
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
    window->field->setSelStart(2);
    MenuItem* item = window->MenuBar()->Lookup(QStringLiteral("EditSelectAll"));
    ASSERT_NE(item, nullptr);

    MenuDispatch::RunEnablingPass(window->MenuBar(), window);
    EXPECT_TRUE(item->Enabled());

    AppFlags::testoClipboard = false;
    MenuDispatch::Run(item);
    EXPECT_EQ(window->field->SelLength(), 5);
    EXPECT_TRUE(AppFlags::testoClipboard) << "the field's own select-all ran";

    MenuDispatch::RunEnablingPass(window->MenuBar(), window);
    EXPECT_FALSE(item->Enabled()) << "all of the text is selected";
    delete window;
}

} // namespace
