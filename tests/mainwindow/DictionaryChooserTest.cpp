// The dictionary chooser: fixed rows, the dictionary list with "-" as a
// separator, row tags, the row shown for the selected dictionaries (stale IDs
// dropped at the refresh), the user's picks, the selection sheet, and what a
// look-up then finds.
#include "tests/mainwindow/MainWindowFixture.h"

#include "lookup/EIdb.h"
#include "lookup/SearchThread.h"
#include "mainwindow/SelectDictionariesWD.h"
#include "platform/window/ListBox.h"
#include "prefs/PrefsIntArray.h"
#include "tests/support/MainWindowProbe.h"
#include "ui/SafePopupMenu.h"
#include "ui/SelectAllEditField.h"

#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QApplication>
#include <QTest>

namespace {

// RecIDs in order of first appearance: Main Dictionary 1, Phrase Book 2, Slang 3, Business 4.
const char* const kFixture = "casa\thouse\t\tMain Dictionary\n"
                             "en casa\tat home\t\tPhrase Book\n"
                             "chabola\tshack\t\tSlang\n"
                             "factura\tinvoice\t\tBusiness\n";

bool isSeparator(const QComboBox* pop, int row)
{
    return pop->itemData(row, Qt::AccessibleDescriptionRole).toString() == QLatin1String("separator");
}

class DictionaryChooserTest : public MainWindowFixture
{
protected:
    DictionaryChooserTest() : MainWindowFixture(kFixture) {}
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        selection = std::make_shared<PrefsIntArray>();
        newWindow()->context.seldict2 = [this]() -> std::shared_ptr<PrefsIntArray>& { return selection; };
        // The window's open event opens its database on the fixture's file.
        window->Show();
    }
    // The user picks a row of the chooser (a pick of the row already shown
    // comes as an activation alone).
    void pick(int row)
    {
        SafePopupMenu* pop = probe(window).chooseDictFilePOP();
        pop->showPopup();
        pop->hidePopup();
        if (pop->currentIndex() != row)
            pop->setCurrentIndex(row);
        emit pop->activated(row);
    }
    // The sheet shown over the window; closed ones wait for deletion a while.
    SelectDictionariesWD* sheet() const
    {
        for (SelectDictionariesWD* w : window->findChildren<SelectDictionariesWD*>()) {
            if (w->isVisible())
                return w;
        }
        return nullptr;
    }
    void click(int row, Qt::KeyboardModifiers modifiers = {})
    {
        ListBox* list = sheet()->DictionariesLIST();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, list->visualItemRect(list->item(row)).center());
    }
    QList<bool> ticks() const
    {
        QList<bool> marks;
        for (int row = 0; row < sheet()->DictionariesLIST()->ListCount(); ++row)
            marks << sheet()->DictionariesLIST()->CellCheck(row);
        return marks;
    }
    // Entries that contain "a" in the selected dictionaries.
    QString lookUpA()
    {
        window->kindOfSearchPOP()->setCurrentIndex(3);
        EXPECT_TRUE(find("a", FindBy::Handler));
        return window->AbbreviationsTEXTAt(0)->text();
    }
    std::shared_ptr<PrefsIntArray> selection;
};

TEST_F(DictionaryChooserTest, RowsComeFromTheListWithItsSeparator)
{
    SafePopupMenu* pop = probe(window).chooseDictFilePOP();
    EXPECT_EQ(pop->count(), 0) << "no rows until the refresh";
    window->updateChooseDictFilePOP();

    struct Row
    {
        const char* text;   // nullptr: a separator
        int tag;            // 0: none
    };
    const Row rows[] = {{"all the dictionaries", 0}, {nullptr, 0},      {"some dictionaries", 0},
                        {nullptr, 0},                {"Phrase Book", 2}, {"Main Dictionary", 1},
                        {nullptr, 0},                {"Business", 4},    {"Slang", 3}};
    ASSERT_EQ(pop->count(), int(std::size(rows)));
    for (int row = 0; row < pop->count(); ++row) {
        SCOPED_TRACE(row);
        if (!rows[row].text) {
            EXPECT_TRUE(isSeparator(pop, row));
            continue;
        }
        EXPECT_FALSE(isSeparator(pop, row));
        EXPECT_EQ(pop->itemText(row), QString::fromLatin1(rows[row].text));
        EXPECT_EQ(pop->itemData(row).isValid(), rows[row].tag != 0);
        if (rows[row].tag)
            EXPECT_EQ(pop->itemData(row).toInt(), rows[row].tag);
    }
    EXPECT_EQ(pop->ListIndex(), 0);
}

TEST_F(DictionaryChooserTest, ShownRowFollowsTheSelectedDictionariesWithoutChangingThem)
{
    struct Case
    {
        QList<qint32> selected;
        int row;
    };
    const Case cases[] = {
        {{}, 0},        // all
        {{3}, 8},       // Slang
        {{2}, 4},       // Phrase Book
        {{1, 4}, 2},    // a set: "some dictionaries"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.selected.size() << " selected");
        selection->arr = c.selected;
        window->updateChooseDictFilePOP();
        EXPECT_EQ(probe(window).chooseDictFilePOP()->ListIndex(), c.row);
        EXPECT_EQ(selection->arr, c.selected);
        EXPECT_FALSE(probe(window).NoChooseDictPOPTriggerActions());
        EXPECT_EQ(sheet(), nullptr) << "setting the row from code opens nothing";
    }
}

TEST_F(DictionaryChooserTest, RefreshDropsDictionariesNoLongerInTheDatabase)
{
    struct Case
    {
        QList<qint32> stored;
        QList<qint32> kept;
        int row;
    };
    const Case cases[] = {
        {{99}, {}, 0},         // would search nothing: all instead
        {{98, 99}, {}, 0},
        {{1, 99}, {1}, 5},     // the one left is shown as itself
        {{99, 4, 3}, {4, 3}, 2},
    };
    const std::shared_ptr<PrefsIntArray> stored = selection;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stored.size() << " stored");
        selection->arr = c.stored;
        window->updateChooseDictFilePOP();
        EXPECT_EQ(selection->arr, c.kept);
        EXPECT_EQ(probe(window).chooseDictFilePOP()->ListIndex(), c.row);
    }
    EXPECT_EQ(selection, stored) << "the same array, as the preferences store holds it";
}

TEST_F(DictionaryChooserTest, PicksChangeWhatALookUpFinds)
{
    probe(window).kindOfSearchPOP_Open();
    window->updateChooseDictFilePOP();
    EXPECT_EQ(lookUpA(), "Found: 4");

    pick(8);   // Slang
    EXPECT_EQ(selection->arr, QList<qint32>{3});
    EXPECT_EQ(lookUpA(), "Found: 1");
    pick(8);   // the same again
    EXPECT_EQ(selection->arr, QList<qint32>{3});

    pick(0);
    EXPECT_TRUE(selection->arr.isEmpty());
    EXPECT_EQ(lookUpA(), "Found: 4");

    // A ticked set: Main Dictionary and Phrase Book.
    pick(2);
    ASSERT_NE(sheet(), nullptr);
    EXPECT_TRUE(sheet()->isVisible());
    EXPECT_EQ(sheet()->windowModality(), Qt::WindowModal);
    click(3);   // Business
    click(4);   // Slang
    QTest::mouseClick(sheet()->OkBTN(), Qt::LeftButton);
    EXPECT_EQ(selection->arr, (QList<qint32>{1, 2})) << "ascending";
    EXPECT_EQ(probe(window).chooseDictFilePOP()->ListIndex(), 2);
    EXPECT_EQ(lookUpA(), "Found: 2");
}

TEST_F(DictionaryChooserTest, SheetTicksTheChoiceAndAllNoneAndAltClick)
{
    window->updateChooseDictFilePOP();
    pick(2);
    // Rows: Phrase Book, Main Dictionary, (separator), Business, Slang.
    ASSERT_NE(sheet(), nullptr);
    EXPECT_EQ(sheet()->nDics, 4);
    EXPECT_EQ(sheet()->RecIDs, (QList<qint32>{2, 1, -1, 4, 3}));
    EXPECT_EQ(ticks(), (QList<bool>{true, true, false, true, true})) << "nothing stored: every dictionary";
    // The separator keeps its "-" but its text is not painted: an empty row.
    ListBox* list = sheet()->DictionariesLIST();
    QPainter none;
    for (int row = 0; row < list->ListCount(); ++row)
        EXPECT_EQ(sheet()->DictionariesLIST_CellTextPaint(none, row, 0, 0, 0), row == 2) << row;
    EXPECT_EQ(list->Cell(2), "-");
    const QImage shown = list->viewport()->grab().toImage();
    const QRect separatorRow = list->visualItemRect(list->item(2)).adjusted(1, 1, -1, -1);
    ASSERT_FALSE(separatorRow.isEmpty());
    const QRgb background = shown.pixel(separatorRow.topLeft());
    int inked = 0;
    for (int y = separatorRow.top(); y <= separatorRow.bottom(); ++y)
        for (int x = separatorRow.left(); x <= separatorRow.right(); ++x)
            inked += shown.pixel(x, y) != background;
    EXPECT_EQ(inked, 0) << "nothing drawn in the separator row";

    click(2);
    EXPECT_EQ(sheet()->CountSelected(), 4) << "the separator ticks nothing";
    QTest::mouseClick(sheet()->DeselectAllBTN(), Qt::LeftButton);
    EXPECT_EQ(sheet()->CountSelected(), 0);
    EXPECT_FALSE(sheet()->OkBTN()->isEnabled());
    click(1);
    EXPECT_TRUE(sheet()->OkBTN()->isEnabled());
    click(1);
    EXPECT_FALSE(sheet()->OkBTN()->isEnabled());
    click(4, Qt::AltModifier);   // on an unticked row: all
    EXPECT_EQ(sheet()->CountSelected(), 4);
    click(0, Qt::AltModifier);   // on a ticked row: none
    EXPECT_EQ(sheet()->CountSelected(), 0);
    EXPECT_FALSE(sheet()->OkBTN()->isEnabled());
    // Ctrl-click does the same: window managers often keep Alt-click for themselves.
    click(3, Qt::ControlModifier);
    EXPECT_EQ(sheet()->CountSelected(), 4);
    click(3, Qt::ControlModifier);
    EXPECT_EQ(sheet()->CountSelected(), 0);
    QTest::mouseClick(sheet()->SelectAllBTN(), Qt::LeftButton);
    EXPECT_TRUE(sheet()->OkBTN()->isEnabled());

    // Every one ticked stores the empty list, not every ID.
    QTest::mouseClick(sheet()->OkBTN(), Qt::LeftButton);
    EXPECT_TRUE(selection->arr.isEmpty());
    EXPECT_EQ(probe(window).chooseDictFilePOP()->ListIndex(), 0);
}

// Without the mouse: Tab from the buttons reaches the list, the arrows move
// its current row and Space ticks it by the click's own rules (the separator
// ticks nothing, Ctrl ticks or clears them all); OK follows.
TEST_F(DictionaryChooserTest, SheetTicksByTabAndSpace)
{
    window->updateChooseDictFilePOP();
    pick(2);
    ASSERT_NE(sheet(), nullptr);
    sheet()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(sheet()));
    ListBox* list = sheet()->DictionariesLIST();
    sheet()->OkBTN()->setFocus(Qt::TabFocusReason);
    QStringList order;
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(order.join(", ").toStdString(), "DictionariesLIST, SelectAllBTN, DeselectAllBTN, CancelBTN, OkBTN")
        << "the list and All and None beside it, then the buttons left to right";

    // None and All, reached by Tab, act on Space.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), sheet()->DeselectAllBTN());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(ticks(), (QList<bool>{false, false, false, false, false}));
    EXPECT_FALSE(sheet()->OkBTN()->isEnabled());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), sheet()->SelectAllBTN());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(ticks(), (QList<bool>{true, true, false, true, true}));
    EXPECT_TRUE(sheet()->OkBTN()->isEnabled());

    list->setFocus(Qt::TabFocusReason);
    list->setCurrentRow(0);

    const struct {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QList<bool> ticks;
        bool ok;
    } steps[] = {
        {"Space unticks the first", Qt::Key_Space, {}, {false, true, false, true, true}, true},
        {"Down to the second", Qt::Key_Down, {}, {false, true, false, true, true}, true},
        {"Space unticks the second", Qt::Key_Space, {}, {false, false, false, true, true}, true},
        {"Ctrl+Space on an unticked row: all", Qt::Key_Space, Qt::ControlModifier,
         {true, true, false, true, true}, true},
        {"Ctrl+Space on a ticked row: none", Qt::Key_Space, Qt::ControlModifier,
         {false, false, false, false, false}, false},
        {"Space ticks one again", Qt::Key_Space, {}, {false, true, false, false, false}, true},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        QTest::keyClick(list, step.key, step.modifiers);
        EXPECT_EQ(ticks(), step.ticks);
        EXPECT_EQ(sheet()->OkBTN()->isEnabled(), step.ok);
    }
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(selection->arr, (QList<qint32>{1})) << "Return pressed OK";
}

// The arrows pass over the separator row, as over a menu's separator.
TEST_F(DictionaryChooserTest, TheArrowsPassOverTheSeparator)
{
    window->updateChooseDictFilePOP();
    pick(2);
    ASSERT_NE(sheet(), nullptr);
    ListBox* list = sheet()->DictionariesLIST();
    list->setFocus(Qt::TabFocusReason);
    const struct {
        const char* name;
        int from;
        Qt::Key key;
        int to;
    } cases[] = {
        {"Down from the row above it", 1, Qt::Key_Down, 3},
        {"Up from the row below it", 3, Qt::Key_Up, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        list->setCurrentRow(c.from);
        QTest::keyClick(list, c.key);
        EXPECT_EQ(list->currentRow(), c.to);
    }
    QTest::mouseClick(sheet()->CancelBTN(), Qt::LeftButton);
}

TEST_F(DictionaryChooserTest, OneTickedShowsItsRowAndCancelKeepsTheChoice)
{
    selection->arr = {1, 3};
    window->updateChooseDictFilePOP();
    pick(2);
    EXPECT_EQ(ticks(), (QList<bool>{false, true, false, false, true}));
    click(4);   // leaves Main Dictionary
    QTest::mouseClick(sheet()->OkBTN(), Qt::LeftButton);
    EXPECT_EQ(selection->arr, QList<qint32>{1});
    EXPECT_EQ(probe(window).chooseDictFilePOP()->ListIndex(), 5) << "its own row, not \"some dictionaries\"";

    pick(2);
    QTest::mouseClick(sheet()->SelectAllBTN(), Qt::LeftButton);
    QTest::mouseClick(sheet()->CancelBTN(), Qt::LeftButton);
    EXPECT_EQ(selection->arr, QList<qint32>{1});
    EXPECT_EQ(probe(window).chooseDictFilePOP()->ListIndex(), 5);
}

// Return on a focused Cancel cancels: the unticked set is not applied.
TEST_F(DictionaryChooserTest, ReturnOnAFocusedCancelKeepsTheChoice)
{
    selection->arr = {1, 3};
    window->updateChooseDictFilePOP();
    pick(2);
    ASSERT_NE(sheet(), nullptr);
    click(4);
    sheet()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(sheet()));
    QPushButton* cancel = sheet()->CancelBTN();
    cancel->setFocus(Qt::TabFocusReason);
    QTest::keyClick(cancel, Qt::Key_Return);
    EXPECT_EQ(sheet(), nullptr);
    EXPECT_EQ(selection->arr, (QList<qint32>{1, 3}));
}

TEST_F(DictionaryChooserTest, SheetWithStaleIdsTicksNothingAndOkMeansAll)
{
    window->updateChooseDictFilePOP();
    selection->arr = {98, 99};   // gone since the refresh
    SelectDictionariesWD::Instance()->prompt(window);
    EXPECT_EQ(ticks(), (QList<bool>{false, false, false, false, false}));
    EXPECT_TRUE(sheet()->OkBTN()->isEnabled());
    QTest::mouseClick(sheet()->OkBTN(), Qt::LeftButton);
    EXPECT_TRUE(selection->arr.isEmpty());
    EXPECT_EQ(probe(window).chooseDictFilePOP()->ListIndex(), 0);
}

} // namespace
