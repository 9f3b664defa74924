// The keyboard's place shows on the controls that take it: a text area, a
// read-only one and an empty list change their look when they get the keys,
// and a focused push button does not take on the default button's look.
#include "platform/window/FocusCues.h"
#include "platform/window/Window.h"

#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

class CuesWindow : public Window
{
protected:
    void Layout() override { ApplyDesign({.width = 400, .height = 300}); }
    void _CreateControls0() override
    {
        CreateControl<QPlainTextEdit>({.name = "NotesFLD", .left = 10, .top = 10, .width = 180, .height = 60});
        auto* text = CreateControl<QTextEdit>({.name = "InfoTEXT", .left = 200, .top = 10, .width = 180, .height = 60});
        text->setReadOnly(true);
        text->setPlainText("Line one");
        CreateControl<QListWidget>({.name = "VoicesLIST", .left = 10, .top = 80, .width = 180, .height = 100});
        CreateControl<QPushButton>({.name = "OtherBTN", .left = 10, .top = 250, .width = 80, .height = 20,
                                    .text = "Cancel"});
        CreateControl<QPushButton>({.name = "SameBTN", .left = 100, .top = 250, .width = 80, .height = 20,
                                    .text = "Cancel"});
        CreateControl<QPushButton>({.name = "OKBTN", .left = 300, .top = 250, .width = 80, .height = 20,
                                    .text = "Cancel", .isDefault = true});
    }
};

QImage look(QWidget* w)
{
    QCoreApplication::processEvents();
    return w->grab().toImage();
}

TEST(FocusCues, TheKeysShowOnTextAreasListsAndButtonsUnlikeTheDefault)
{
    auto* w = Window::New<CuesWindow>();
    w->Show();
    QApplication::setActiveWindow(w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    QWidget* away = w->findChild<QWidget*>("SameBTN");
    for (const char* name : {"NotesFLD", "InfoTEXT", "VoicesLIST", "OtherBTN"}) {
        SCOPED_TRACE(name);
        QWidget* control = w->findChild<QWidget*>(name);
        away->setFocus(Qt::TabFocusReason);
        const QImage without = look(control);
        control->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(control->hasFocus());
        EXPECT_NE(look(control), without) << "the keys show";
    }
    // The outline: a focused button keeps a plain button's, the default's is its own.
    // Reached by Tab: the style shows focus that the keyboard moved.
    auto* focused = w->findChild<QPushButton*>("OtherBTN");
    w->findChild<QWidget*>("VoicesLIST")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), focused);
    const QImage focusedLook = look(focused);
    w->findChild<QWidget*>("NotesFLD")->setFocus(Qt::TabFocusReason);
    const QImage plainLook = look(w->findChild<QPushButton*>("SameBTN"));
    const QImage defaultLook = look(w->findChild<QPushButton*>("OKBTN"));
    const QPoint edge(0, focusedLook.height() / 2);
    EXPECT_EQ(focusedLook.pixel(edge), plainLook.pixel(edge));
    EXPECT_NE(focusedLook.pixel(edge), defaultLook.pixel(edge)) << "a focused button does not look like the default one";
    delete w;
}

// The cues go over the style in use, whatever made it: one set up in code,
// which its name alone would not make again, is the one under the cues.
TEST(FocusCues, GoOverTheStyleInUse)
{
    const auto* cues = qobject_cast<const QProxyStyle*>(QApplication::style());
    const QString was = cues ? cues->baseStyle()->name() : QApplication::style()->name();
    QStyle* own = QStyleFactory::create(QStringLiteral("Fusion"));
    ASSERT_NE(own, nullptr);
    QApplication::setStyle(own);

    FocusCues::Install();
    cues = qobject_cast<const QProxyStyle*>(QApplication::style());
    ASSERT_NE(cues, nullptr) << "no cues over the style";
    EXPECT_EQ(cues->baseStyle(), own) << "the cues went over another style of the same name";

    // Once is enough: the cues are not laid over themselves.
    FocusCues::Install();
    EXPECT_EQ(QApplication::style(), cues);

    QApplication::setStyle(QStyleFactory::create(was));
    FocusCues::Install();
}

} // namespace
