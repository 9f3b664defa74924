// A window whose controls have mouse or focus handlers bound can be deleted:
// the controls unregister while the window's handler tables still exist.
#include "platform/Window.h"

#include <QLabel>
#include <QPointer>
#include <gtest/gtest.h>

namespace {

class HandlersWindow : public Window
{
protected:
    void Layout() override
    {
        WindowDesign d;
        d.width = 200;
        d.height = 100;
        ApplyDesign(d);
    }
    void _CreateControls0() override
    {
        auto* label = CreateControl<QLabel>({.name = "InfoTEXT", .width = 100, .height = 20});
        BindEvent(label, "MouseDown", [](QObject*) {});
        BindEvent(label, "GotFocus", [](QObject*) {});
    }
};

TEST(WindowTeardown, DeletingAWindowWithBoundMouseHandlersIsSafe)
{
    auto* window = Window::New<HandlersWindow>();
    window->Show();
    QPointer<QObject> label = window->Control("InfoTEXT");
    ASSERT_FALSE(label.isNull());
    delete window;
    EXPECT_TRUE(label.isNull());
}

} // namespace
