// SelectAllEditField: its own select-all, the clipboard offer, Select All enabling,
// selection in both shapes, the select-all shortcut and the right-click menu.
#include "tests/support/CaseName.h"
#include "ui/AppFlags.h"
#include "ui/SelectAllEditField.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

namespace {

struct Shape
{
    const char* name;
    bool multiLine;
};

void PrintTo(const Shape& c, std::ostream* os)
{
    *os << c.name;
}

class SelectAllEditFieldTest : public ::testing::TestWithParam<Shape>
{
protected:
    void SetUp() override
    {
        field.setMultiLine(GetParam().multiLine);
        AppFlags::testoClipboard = false;
    }
    SelectAllEditField field;
};

TEST_P(SelectAllEditFieldTest, SelectAllSelectsEverythingAndOffersTheClipboard)
{
    field.setText(QStringLiteral("casa blanca"));
    field.setSelStart(3);
    field.selectAll();
    EXPECT_EQ(field.SelStart(), 0);
    EXPECT_EQ(field.SelLength(), 11);
    EXPECT_EQ(field.SelText(), QStringLiteral("casa blanca"));
    EXPECT_TRUE(AppFlags::testoClipboard);
}

TEST_P(SelectAllEditFieldTest, SelectAllOnAnEmptyFieldStillOffersTheClipboard)
{
    field.selectAll();
    EXPECT_EQ(field.SelStart(), 0);
    EXPECT_EQ(field.SelLength(), 0);
    EXPECT_TRUE(AppFlags::testoClipboard);
}

TEST_P(SelectAllEditFieldTest, SelectAllMenuItemIsOfferedWhileNotAllIsSelected)
{
    EXPECT_FALSE(field.selectAllEnabled()) << "empty field: 0 of 0 selected";
    field.setText(QStringLiteral("apple"));
    field.setSelStart(1);
    field.setSelLength(3);
    EXPECT_TRUE(field.selectAllEnabled());
    EXPECT_FALSE(field._EditSelectAll_Action()) << "the command is not marked handled";
    EXPECT_FALSE(field.selectAllEnabled());
    EXPECT_TRUE(AppFlags::testoClipboard);
}

TEST_P(SelectAllEditFieldTest, SelectionPositionsAreClampedToTheText)
{
    field.setText(QStringLiteral("abc"));
    field.setSelStart(10);
    EXPECT_EQ(field.SelStart(), 3);
    field.setSelStart(1);
    field.setSelLength(99);
    EXPECT_EQ(field.SelStart(), 1);
    EXPECT_EQ(field.SelLength(), 2);
}

TEST_P(SelectAllEditFieldTest, SelectAllShortcutRunsTheFieldsOwnSelectAll)
{
    field.setText(QStringLiteral("word"));
    field.setSelStart(2);
    QTest::keySequence(field.editor(), QKeySequence::SelectAll);
    EXPECT_EQ(field.SelLength(), 4);
    EXPECT_TRUE(AppFlags::testoClipboard);
}

// The editor's own right-click menu: its Select All is the field's, so it
// offers the clipboard too; the menu pops up without waiting for a click.
TEST_P(SelectAllEditFieldTest, ContextMenuSelectAllIsTheFieldsOwn)
{
    field.setText(QStringLiteral("word"));
    field.setSelStart(2);
    QWidget* clicked = field.lineEditor() ? static_cast<QWidget*>(field.lineEditor())
                                          : field.textEditor()->viewport();
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), clicked->mapToGlobal(QPoint(2, 2)));
    QCoreApplication::sendEvent(clicked, &event);
    QMenu* menu = field.editor()->findChild<QMenu*>();
    ASSERT_NE(menu, nullptr) << "the menu is up";
    QAction* item = menu->actions().constLast();
    ASSERT_TRUE(item->text().startsWith("Select All"));
    EXPECT_TRUE(item->isEnabled());
    item->trigger();
    EXPECT_EQ(field.SelLength(), 4);
    EXPECT_TRUE(AppFlags::testoClipboard);
    menu->close();

    // All selected: offered no more, as in the Edit menu.
    std::unique_ptr<QMenu> again(field.createContextMenu(QPoint(2, 2)));
    EXPECT_FALSE(again->actions().constLast()->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Shapes, SelectAllEditFieldTest,
                         ::testing::Values(Shape{"OneLine", false}, Shape{"MultiLine", true}),
                         testsupport::CaseName());

TEST(SelectAllEditFieldShape, MultiLineKeepsCarriageReturnsAsTheLineBreak)
{
    SelectAllEditField field;
    field.setMultiLine(true);
    ASSERT_NE(field.textEditor(), nullptr);
    EXPECT_EQ(field.lineEditor(), nullptr);
    field.setText(QStringLiteral("one\rtwo"));
    EXPECT_EQ(field.textEditor()->document()->blockCount(), 2);
    EXPECT_EQ(field.Text(), QStringLiteral("one\rtwo"));
}

TEST(SelectAllEditFieldShape, ReturnInTheOneLineShapeIsReported)
{
    SelectAllEditField field;
    int returns = 0;
    QObject::connect(&field, &SelectAllEditField::returnPressed, [&] { ++returns; });
    QTest::keyClicks(field.editor(), QStringLiteral("casa"));
    QTest::keyClick(field.editor(), Qt::Key_Return);
    QTest::keyClick(field.editor(), Qt::Key_Enter);
    EXPECT_EQ(field.Text(), QStringLiteral("casa"));
    EXPECT_EQ(returns, 2);
}

} // namespace
