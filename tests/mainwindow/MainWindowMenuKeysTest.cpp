// The menu bar by keyboard from the search field: the Edit menu's commands
// act on the field whichever way the menu was opened, and the field keeps its
// selection; Alt with a letter that opens no menu types nothing; leaving the
// bar gives the keys back to the field.
#include "tests/mainwindow/MainWindowFixture.h"

#include "platform/menus/MenuBar.h"
#include "platform/menus/MenuItem.h"
#include "tests/support/CountingMimeData.h"
#include "ui/SelectAllEditField.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct Key
{
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = {};
};

class MainWindowMenuKeysTest : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        openWindow();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        reset();
    }

    // "big house" in the search field, "house" selected, the menus closed.
    void reset()
    {
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        searchLine()->setFocus(Qt::MouseFocusReason);
        searchLine()->setText(QStringLiteral("big house"));
        searchLine()->setSelection(4, 5);
    }

    QLineEdit* searchLine() const { return window->FindWordFLD()->lineEditor(); }

    // Each key goes where the keyboard is: the open menu, else the focus.
    static void press(const QList<Key>& keys)
    {
        for (const Key& k : keys)
            QTest::keyClick(static_cast<QWidget*>(nullptr), k.key, k.modifiers);
    }
};

TEST_F(MainWindowMenuKeysTest, EditCommandsOpenedByKeysActOnTheSearchFieldAndKeepItsSelection)
{
    const struct {
        const char* name;
        QList<Key> open;
        Qt::Key item;
        const char* clipboard;
        const char* text;
    } cases[] = {
        {"Alt+E, Copy", {{Qt::Key_E, Qt::AltModifier}}, Qt::Key_C, "house", "big house"},
        {"F10, Right to Edit, Copy", {{Qt::Key_F10}, {Qt::Key_Right}}, Qt::Key_C, "house", "big house"},
        {"Alt+F, Right to Edit, Copy", {{Qt::Key_F, Qt::AltModifier}, {Qt::Key_Right}}, Qt::Key_C, "house",
         "big house"},
        {"F10, Right to Edit, Down to Copy, Return", {{Qt::Key_F10}, {Qt::Key_Right}}, Qt::Key_Return, "house",
         "big house"},
        {"Alt+E, Cut", {{Qt::Key_E, Qt::AltModifier}}, Qt::Key_T, "house", "big "},
        {"F10, Right to Edit, Cut", {{Qt::Key_F10}, {Qt::Key_Right}}, Qt::Key_T, "house", "big "},
    };
    MenuItem* copy = window->MenuBar()->Lookup(QStringLiteral("EditCopy"));
    MenuItem* cut = window->MenuBar()->Lookup(QStringLiteral("EditCut"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        press(c.open);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->objectName(), "UntitledMenu2");
        EXPECT_TRUE(copy->Enabled()) << "enabled by the field's selection";
        EXPECT_TRUE(cut->Enabled());
        if (c.item == Qt::Key_Return) {
            for (int i = 0; i < 6 && menu->activeAction() != copy->action(); ++i)
                press({{Qt::Key_Down}});
            ASSERT_EQ(menu->activeAction(), copy->action());
        }
        press({{c.item}});
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), c.clipboard);
        EXPECT_EQ(searchLine()->text(), c.text);
        EXPECT_EQ(QApplication::focusWidget(), searchLine());
        if (QString(c.text) == "big house")
            EXPECT_EQ(searchLine()->selectedText(), "house") << "the selection stays";
    }
}

TEST_F(MainWindowMenuKeysTest, AltWithALetterThatOpensNoMenuTypesNothing)
{
    searchLine()->setText(QStringLiteral("dog"));
    press({{Qt::Key_A, Qt::AltModifier}, {Qt::Key_B, Qt::AltModifier}, {Qt::Key_X, Qt::AltModifier},
           {Qt::Key_1, Qt::AltModifier}, {Qt::Key_A, Qt::AltModifier | Qt::ShiftModifier}});
    EXPECT_EQ(searchLine()->text(), "dog");
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    press({{Qt::Key_S}});
    EXPECT_EQ(searchLine()->text(), "dogs") << "plain letters are typed";
}

TEST_F(MainWindowMenuKeysTest, LeavingTheMenuBarGivesTheKeysBackWithTheSelection)
{
    const struct {
        const char* name;
        QList<Key> keys;
    } cases[] = {
        {"Alt+F, Escape", {{Qt::Key_F, Qt::AltModifier}, {Qt::Key_Escape}}},
        {"Alt+F, Escape, Escape", {{Qt::Key_F, Qt::AltModifier}, {Qt::Key_Escape}, {Qt::Key_Escape}}},
        {"F10, Escape", {{Qt::Key_F10}, {Qt::Key_Escape}}},
        {"F10, Right, Escape", {{Qt::Key_F10}, {Qt::Key_Right}, {Qt::Key_Escape}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        press(c.keys);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget(), searchLine());
        EXPECT_EQ(searchLine()->selectedText(), "house");
        press({{Qt::Key_X}});
        EXPECT_EQ(searchLine()->text(), "big x") << "the next letter is typed in the field";
    }
}

// The enabling pass runs before every key with Ctrl and asks the clipboard's
// holder nothing (on X11 each question may wait seconds on another
// program): Paste follows the clipboard's last change.
TEST_F(MainWindowMenuKeysTest, KeysWithCtrlAskTheClipboardNothing)
{
    MenuItem* paste = window->MenuBar()->Lookup(QStringLiteral("EditPaste"));
    ASSERT_NE(paste, nullptr);
    auto questions = std::make_shared<int>(0);
    QGuiApplication::clipboard()->setMimeData(new testsupport::CountingMimeData(questions));
    QCoreApplication::processEvents();
    *questions = 0;
    press({{Qt::Key_A, Qt::ControlModifier}, {Qt::Key_Left, Qt::ControlModifier},
           {Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier}, {Qt::Key_E, Qt::AltModifier}});
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    EXPECT_TRUE(paste->Enabled()) << "the clipboard holds text";
    press({{Qt::Key_Escape}, {Qt::Key_Escape}});
    EXPECT_EQ(*questions, 0);

    QGuiApplication::clipboard()->setMimeData(new QMimeData);
    QCoreApplication::processEvents();
    press({{Qt::Key_E, Qt::AltModifier}});
    EXPECT_FALSE(paste->Enabled()) << "nothing to paste";
    press({{Qt::Key_Escape}, {Qt::Key_Escape}});
}

// A paste of two megabytes into the search field keeps only what a word can
// be, so it is shown and looked up at once.
TEST_F(MainWindowMenuKeysTest, AHugePasteIsCutToTheSearchFieldsLength)
{
    QGuiApplication::clipboard()->setText(QString(2 * 1024 * 1024, QLatin1Char('a')));
    searchLine()->selectAll();
    press({{Qt::Key_V, Qt::ControlModifier}});
    EXPECT_EQ(searchLine()->text(), QString(MainWindow::kMaxSearchCharacters, QLatin1Char('a')));
    EXPECT_GT(MainWindow::kMaxSearchCharacters, 757) << "longer than the longest headword";
    window->FindWordFLD()->setText(QString(5000, QLatin1Char('b')));
    EXPECT_EQ(window->FindWordFLD()->Text().size(), MainWindow::kMaxSearchCharacters);
}

} // namespace
