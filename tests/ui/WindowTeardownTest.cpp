// A window whose controls have mouse or focus handlers bound can be deleted:
// the controls unregister while the window's handler tables still exist.
#include "platform/window/Window.h"
#include "ui/SelectAllEditField.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <gtest/gtest.h>

namespace {

class SmallWindow : public Window
{
protected:
    void Layout() override
    {
        WindowDesign d;
        d.width = 200;
        d.height = 100;
        ApplyDesign(d);
    }
};

class HandlersWindow : public SmallWindow
{
protected:
    void _CreateControls0() override
    {
        auto* label = CreateControl<QLabel>({.name = "InfoTEXT", .width = 100, .height = 20});
        BindEvent(label, QEvent::MouseButtonPress, [](QObject*) {});
        BindEvent(label, QEvent::FocusIn, [](QObject*) {});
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

// A window whose own handler of a field's selection must never run once the
// window's part of the object is gone.
class SelectionWindow : public SmallWindow
{
public:
    ~SelectionWindow() override { gone = true; }
    static inline bool gone = false;
    static inline int callsAfterGone = 0;

protected:
    void _CreateControls0() override
    {
        auto* field = CreateControl<SelectAllEditField>({.name = "FindWordFLD", .width = 100, .height = 22});
        connect(field, &SelectAllEditField::SelChange, this, [] {
            if (gone)
                ++callsAfterGone;
        });
    }
};

TEST(WindowTeardown, FocusedFieldReportsNothingToAWindowBeingDestroyed)
{
    SelectionWindow::gone = false;
    SelectionWindow::callsAfterGone = 0;
    auto* window = Window::New<SelectionWindow>();
    window->Show();
    QApplication::setActiveWindow(window);
    auto* field = qobject_cast<SelectAllEditField*>(window->Control("FindWordFLD"));
    ASSERT_TRUE(field);
    field->setText(QStringLiteral("apple"));
    field->setFocus();
    field->selectAll();
    QCoreApplication::processEvents();
    delete window;
    EXPECT_EQ(SelectionWindow::callsAfterGone, 0);
}

} // namespace
