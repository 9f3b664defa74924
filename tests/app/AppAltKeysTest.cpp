// Alt with a letter that no menu uses types nothing, but the keys that only
// look like it still work: AltGr types the characters a layout puts on it
// (Qt reports AltGr as the group switch, or as Ctrl+Alt where the desktop
// sends both), and Ctrl+Alt shortcuts run their command.
#include "mainwindow/IconizeWindow.h"
#include "mainwindow/MainWindow.h"
#include "tests/app/AppRun.h"
#include "ui/SelectAllEditField.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace {

using AltKeys = AppRun;

struct Typed
{
    Qt::Key key;        // as the desktop names it: € is its own code point
    const char* text;   // UTF-8
    bool altGr;         // on the AltGr level of a Spanish keyboard
};

// The characters a Spanish keyboard types with AltGr, and two of its own.
const Typed kSpanish[] = {
    {Qt::Key_At, "@", true},          {Qt::Key(0x20AC), "€", true}, {Qt::Key_BracketLeft, "[", true},
    {Qt::Key_BracketRight, "]", true}, {Qt::Key_Bar, "|", true},      {Qt::Key_NumberSign, "#", true},
    {Qt::Key_Ntilde, "ñ", false},      {Qt::Key_Ccedilla, "ç", false},
};

TEST_F(AltKeys, AltGrTypesAndCtrlAltShortcutsRunWhileAltLettersTypeNothing)
{
    start();
    MainWindow* window = MainWindow::Instance();
    window->activateWindow();
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QLineEdit* line = window->FindWordFLD()->lineEditor();

    const struct {
        const char* name;
        Qt::KeyboardModifiers altGr;
    } forms[] = {
        {"AltGr as the group switch", Qt::GroupSwitchModifier},
        {"AltGr as Ctrl+Alt", Qt::ControlModifier | Qt::AltModifier},
    };
    for (const auto& form : forms) {
        SCOPED_TRACE(form.name);
        line->setFocus(Qt::TabFocusReason);
        line->clear();
        for (const Typed& t : kSpanish)
            QTest::sendKeyEvent(QTest::Click, line, t.key, QString::fromUtf8(t.text), t.altGr ? form.altGr : Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Click, line, Qt::Key_X, QStringLiteral("x"), Qt::AltModifier);
        QTest::sendKeyEvent(QTest::Click, line, Qt::Key_Z, QStringLiteral("Z"), Qt::AltModifier | Qt::ShiftModifier);
        EXPECT_EQ(line->text().toStdString(), "@€[]|#ñç") << "AltGr typed, Alt+X and Alt+Shift+Z did not";
    }

    QTest::keyClick(line, Qt::Key_M, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_TRUE(IconizeWindow::Instance()->isVisible()) << "Ctrl+Alt+M iconizes";
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(line->text().toStdString(), "@€[]|#ñç") << "the shortcut typed nothing";
    discard();
}

} // namespace
