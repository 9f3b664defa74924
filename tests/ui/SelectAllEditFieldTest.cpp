// SelectAllEditField: its own select-all, the clipboard offer, Select All enabling,
// selection in both shapes, the select-all shortcut and the right-click menu.
#include "platform/desktop/ClipboardText.h"
#include "tests/support/CaseName.h"
#include "tests/support/CountingMimeData.h"
#include "ui/AppFlags.h"
#include "ui/SelectAllEditField.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

namespace {

// The test parameter: `name` labels each instance in gtest's output, `multiLine` picks which
// editor the field uses.
struct Shape
{
    const char* name;
    bool multiLine;
};

// gtest finds this overload by argument lookup and prints the shape's name in failure messages
// instead of its raw bytes.
void PrintTo(const Shape& c, std::ostream* os)
{
    *os << c.name;
}

// Every TEST_P below runs once for each Shape, on a fresh field.
class SelectAllEditFieldTest : public ::testing::TestWithParam<Shape>
{
protected:
    void SetUp() override
    {
        // The shape is set before any text, so each test works on the editor it names.
        field.setMultiLine(GetParam().multiLine);
        // A static flag that outlives a test; reset so each test sees only what its own steps set.
        AppFlags::testoClipboard = false;
    }
    SelectAllEditField field;
};

TEST_P(SelectAllEditFieldTest, SelectAllSelectsEverythingAndOffersTheClipboard)
{
    field.setText(QStringLiteral("casa blanca"));
    // Caret at 3, so the check that the selection starts at 0 shows select-all does not begin at
    // the caret; "casa blanca" has 11 characters.
    field.setSelStart(3);
    field.selectAll();
    EXPECT_EQ(field.SelStart(), 0);
    EXPECT_EQ(field.SelLength(), 11);
    EXPECT_EQ(field.SelText(), QStringLiteral("casa blanca"));
    EXPECT_TRUE(AppFlags::testoClipboard);
}

TEST_P(SelectAllEditFieldTest, SelectAllOnAnEmptyFieldStillOffersTheClipboard)
{
    // An empty field: the selection is 0 from 0, and the clipboard is offered all the same.
    field.selectAll();
    EXPECT_EQ(field.SelStart(), 0);
    EXPECT_EQ(field.SelLength(), 0);
    EXPECT_TRUE(AppFlags::testoClipboard);
}

TEST_P(SelectAllEditFieldTest, SelectAllMenuItemIsOfferedWhileNotAllIsSelected)
{
    // With no text, 0 of 0 characters are selected, which counts as all selected, so Select All is
    // not offered.
    EXPECT_FALSE(field.selectAllEnabled()) << "empty field: 0 of 0 selected";
    field.setText(QStringLiteral("apple"));
    field.setSelStart(1);
    // Selects "ppl", 3 of the 5 characters, so not all is selected.
    field.setSelLength(3);
    EXPECT_TRUE(field.selectAllEnabled());
    // It returns false although it ran: the next two checks show the whole text got selected and
    // the flag got set.
    EXPECT_FALSE(field._EditSelectAll_Action()) << "the command is not marked handled";
    EXPECT_FALSE(field.selectAllEnabled());
    EXPECT_TRUE(AppFlags::testoClipboard);
}

TEST_P(SelectAllEditFieldTest, SelectionPositionsAreClampedToTheText)
{
    field.setText(QStringLiteral("abc"));
    // Past the end of "abc": clamped to its length, 3.
    field.setSelStart(10);
    EXPECT_EQ(field.SelStart(), 3);
    field.setSelStart(1);
    // From position 1 only 2 characters remain (3 - 1), so a length of 99 becomes 2.
    field.setSelLength(99);
    EXPECT_EQ(field.SelStart(), 1);
    EXPECT_EQ(field.SelLength(), 2);
}

TEST_P(SelectAllEditFieldTest, SelectAllShortcutRunsTheFieldsOwnSelectAll)
{
    field.setText(QStringLiteral("word"));
    field.setSelStart(2);
    // Sent to the inner editor, the one that gets the keys in either shape; 4 is the length of
    // "word".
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
    // The one-line shape has a line editor; the multi-line one has none, so the event goes to the
    // text editor's viewport, where a QTextEdit receives mouse events.
    QWidget* clicked = field.lineEditor() ? static_cast<QWidget*>(field.lineEditor())
                                          : field.textEditor()->viewport();
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), clicked->mapToGlobal(QPoint(2, 2)));
    QCoreApplication::sendEvent(clicked, &event);
    // Looked up among the editor's children while it is still open.
    QMenu* menu = field.editor()->findChild<QMenu*>();
    ASSERT_NE(menu, nullptr) << "the menu is up";
    // Select All is the last action; startsWith lets its text carry a shortcut after it.
    QAction* item = menu->actions().constLast();
    ASSERT_TRUE(item->text().startsWith("Select All"));
    EXPECT_TRUE(item->isEnabled());
    item->trigger();
    EXPECT_EQ(field.SelLength(), 4);
    EXPECT_TRUE(AppFlags::testoClipboard);
    // Closed before the second menu is built, so only one menu is open at a time.
    menu->close();

    // All selected: offered no more, as in the Edit menu.
    std::unique_ptr<QMenu> again(field.createContextMenu(QPoint(2, 2)));
    EXPECT_FALSE(again->actions().constLast()->isEnabled());
}

// A clipboard whose holder answers only when the test says so.
class HeldClipboard : public ClipboardText::Source
{
public:
    HeldClipboard() { ClipboardText::SetSourceForTesting(this); }
    ~HeldClipboard() override { ClipboardText::SetSourceForTesting(nullptr); }
    // Counts each read it is asked for and keeps the callback unanswered.
    void Ask(int, QObject*, std::function<void(std::optional<QString>)> answer) override
    {
        ++asked;
        pending = std::move(answer);
    }
    int asked = 0;
    std::function<void(std::optional<QString>)> pending;
};

// The right-click menu and the paste key ask the clipboard's holder nothing
// while the field waits (on X11 Qt's own would wait seconds on a holder that
// does not answer): Paste is enabled from the clipboard's last change, and
// the text goes in when the program's own read brings it.
TEST_P(SelectAllEditFieldTest, PasteWaitsOnNobody)
{
    ClipboardText::Follow();
    auto questions = std::make_shared<int>(0);
    QGuiApplication::clipboard()->setMimeData(new testsupport::CountingMimeData(questions));
    QCoreApplication::processEvents();
    *questions = 0;
    HeldClipboard holder;
    QWidget* clicked = field.lineEditor() ? static_cast<QWidget*>(field.lineEditor())
                                          : field.textEditor()->viewport();

    field.setText(QStringLiteral("word"));
    // All of "word" selected, so the paste replaces it.
    field.selectAll();
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), clicked->mapToGlobal(QPoint(2, 2)));
    QCoreApplication::sendEvent(clicked, &event);
    QMenu* menu = field.editor()->findChild<QMenu*>();
    ASSERT_NE(menu, nullptr) << "the menu is up";
    EXPECT_EQ(*questions, 0) << "the menu asked the clipboard";
    // Found by its object name, which does not depend on the translated label.
    auto* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"));
    ASSERT_NE(paste, nullptr);
    // Enabled from the clipboard's last change, with no question asked.
    EXPECT_TRUE(paste->isEnabled()) << "the clipboard holds text";
    paste->trigger();
    menu->close();
    EXPECT_EQ(*questions, 0) << "Paste asked the clipboard";
    // Exactly one read was requested, and it stays pending until answered.
    ASSERT_EQ(holder.asked, 1);
    EXPECT_EQ(field.Text(), QStringLiteral("word")) << "nothing pasted before the answer";
    // The answer replaces the selected "word".
    holder.pending(QStringLiteral("casa"));
    EXPECT_EQ(field.Text(), QStringLiteral("casa"));

    // Every paste binding of the platform is tried, each from the same starting state.
    for (const QKeySequence& key : QKeySequence::keyBindings(QKeySequence::Paste)) {
        SCOPED_TRACE(key.toString().toStdString());
        QTest::keySequence(field.editor(), key);
        EXPECT_EQ(*questions, 0) << "the key asked the clipboard";
        // One more read for each key: `asked` is put back to 1 at the end of every round.
        EXPECT_EQ(holder.asked, 2);
        // Caret after "casa" with nothing selected, so " roja" is appended.
        holder.pending(QStringLiteral(" roja"));
        EXPECT_EQ(field.Text(), QStringLiteral("casa roja"));
        // Restores "casa" with the caret at its end, so the next key starts from the same text.
        field.setText(QStringLiteral("casa"));
        field.setSelStart(4);
        holder.asked = 1;
    }
    // Cleared so the counting mime data does not stay on the clipboard for later tests.
    QGuiApplication::clipboard()->clear();
}

// Names the instances OneLine and MultiLine, so a failure says which shape broke.
INSTANTIATE_TEST_SUITE_P(Shapes, SelectAllEditFieldTest,
                         ::testing::Values(Shape{"OneLine", false}, Shape{"MultiLine", true}),
                         testsupport::CaseName());

// A multi-line field takes a carriage return as a line break: "one\rtwo" makes two blocks, and
// Text gives the \r back rather than another line break.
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

// A default field is one-line; Return and Enter each emit returnPressed once and insert nothing,
// so the text stays "casa" and the count is 2.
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
