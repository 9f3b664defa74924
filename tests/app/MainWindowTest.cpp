// MainWindow: controls by name with their design values, the found-count
// label, the kind-of-search rows, the busy indicator and the edge locks.
#include "tests/mainwindow/MainWindowFixture.h"

#include "app/Menu.h"
#include "mainwindow/Select_Clicked_Word.h"
#include "platform/desktop/RecordingDesktop.h"
#include "platform/window/ChasingArrows.h"
#include "platform/window/DisclosureTriangle.h"
#include "tests/support/MainWindowProbe.h"
#include "ui/SafePopupMenu.h"
#include "ui/SelectAllEditField.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolBar>

namespace {

// Every test starts with an opened window. Tests that need the unopened design call newWindow
// themselves.
class MainWindowTest : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        openWindow();
    }

    // A control's box in window (content) coordinates, as the design gives it.
    QRect designBox(const QString& name, int index = kNoIndex) const
    {
        auto* control = window->ControlAs<QWidget>(name, index);
        // Mapping the control's origin into content coordinates puts controls nested in the strip
        // group in the same frame as those placed directly on the window.
        return QRect(control->mapTo(window->Content(), QPoint(0, 0)), control->size());
    }
};

// newWindow swaps in a window that has not been opened yet, because opening lays the controls out
// again for the window's height. An x of -1 means the control overhangs the left edge by one
// pixel. isVisibleTo checks the control's own visibility while its window is hidden.
TEST_F(MainWindowTest, ControlsExistByNameWithTheirDesignBoxes)
{
    // Before it opens: opening lays the controls out for the window's height.
    newWindow();
    // Each row holds a control name, its index (kNoIndex when the control has none), the expected
    // box and whether the control is visible.
    struct Want
    {
        const char* name;
        int index;
        QRect box;
        bool visible;
    };
    const Want wants[] = {
        {"controlGROUP", kNoIndex, {0, -1, 680, 421}, true},
        {"AbbreviationsTEXT", 0, {-1, 312, 681, 18}, true},
        {"AbbreviationsTEXT", 1, {11, 345, 156, 16}, true},
        {"AbbreviationsTEXT", 3, {11, 395, 156, 16}, true},
        {"AbbreviationsTEXT", 5, {177, 370, 156, 16}, true},
        {"AbbreviationsTEXT", 12, {509, 395, 156, 16}, true},
        {"MainFLD", kNoIndex, {-1, 47, 681, 265}, true},
        {"FindWordFLD", kNoIndex, {475, 12, 117, 22}, true},
        {"kindOfSearchPOP", kNoIndex, {327, 13, 121, 20}, true},
        {"chooseDictFilePOP", kNoIndex, {37, 13, 172, 20}, true},
        {"text", 1, {5, 13, 25, 21}, true},
        {"text", 0, {205, 12, 116, 23}, true},
        {"AbbreviationsTRIANGLE", kNoIndex, {13, 314, 12, 12}, true},
        {"WorkingARROWS", kNoIndex, {453, 14, 16, 16}, false},
        {"FindBTN", kNoIndex, {605, 12, 67, 20}, true},
        {"BorderLine", 0, {0, 0, 681, 1}, false},
        {"BorderLine", 2, {0, 520, 681, 1}, false},
    };
    for (const Want& w : wants) {
        // Tags each failure with the control's name and index, so a wrong row can be told apart.
        SCOPED_TRACE(testing::Message() << w.name << "(" << w.index << ")");
        EXPECT_EQ(designBox(QString::fromLatin1(w.name), w.index), w.box);
        EXPECT_EQ(window->ControlAs<QWidget>(QString::fromLatin1(w.name), w.index)->isVisibleTo(window), w.visible);
    }
    EXPECT_NE(window->ControlAs<QToolBar>(QStringLiteral("ToolbarDict")), nullptr);
    // Parents matter because designBox maps through them: the search field sits in the strip
    // group, and the result field sits on the content directly.
    EXPECT_EQ(window->ControlAs<QWidget>(QStringLiteral("FindWordFLD"))->parentWidget(), probe(window).controlGROUP());
    EXPECT_EQ(window->ControlAs<QWidget>(QStringLiteral("MainFLD"))->parentWidget(), window->Content());
}

TEST_F(MainWindowTest, ControlsCarryTheirDesignTextsFontsAndFlags)
{
    // Without a data folder the link labels keep their design texts.
    newWindow()->context.EIFolder2 = FolderItem();
    window->Show();
    EXPECT_EQ(window->ControlAs<QLabel>(QStringLiteral("text"), 1)->text(), QStringLiteral("In:"));
    EXPECT_EQ(window->ControlAs<QLabel>(QStringLiteral("text"), 0)->text(), QStringLiteral("find words that:"));
    EXPECT_TRUE(window->ControlAs<QLabel>(QStringLiteral("text"), 0)->alignment() & Qt::AlignRight);
    EXPECT_EQ(probe(window).FindBTN()->text(), QStringLiteral("Find"));
    EXPECT_TRUE(probe(window).FindBTN()->isDefault());
    EXPECT_EQ(window->AbbreviationsTEXTAt(7)->text(), QStringLiteral("g"));
    EXPECT_EQ(window->AbbreviationsTEXTAt(10)->text(), QStringLiteral("l"));
    EXPECT_TRUE(window->AbbreviationsTEXTAt(0)->alignment() & Qt::AlignHCenter);
    EXPECT_EQ(window->AbbreviationsTEXTAt(0)->palette().color(QPalette::WindowText), QColor(147, 147, 147))
        << "the found-count label turns grey when it opens";

    Select_Clicked_Word* result = window->MainFLD();
    EXPECT_TRUE(result->MultiLine());
    EXPECT_TRUE(result->textEditor()->isReadOnly());
    EXPECT_FALSE(result->UseFocusRing());
    EXPECT_EQ(result->textEditor()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(result->textEditor()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(result->textEditor()->document()->defaultFont().pixelSize(), 16);
    EXPECT_TRUE(result->textEditor()->document()->defaultFont().families().contains(QStringLiteral("Baskerville")));
    EXPECT_FALSE(result->ignoresSelectionChanges());
    EXPECT_FALSE(result->doubleClickPending());

    SelectAllEditField* search = window->FindWordFLD();
    EXPECT_FALSE(search->MultiLine());
    EXPECT_TRUE(search->UseFocusRing());
    EXPECT_FALSE(search->lineEditor()->isReadOnly());

    EXPECT_TRUE(probe(window).AbbreviationsTRIANGLE()->Value()) << "the links panel starts open";
    EXPECT_EQ(probe(window).AbbreviationsTRIANGLE()->focusPolicy(), Qt::TabFocus) << "no focus from a click, but Tab";
    EXPECT_EQ(window->minimumWidth(), 680);
    EXPECT_EQ(window->MenuBar(), Menu::Instance()) << "the menu bar of its context";
}

// The separator row is recognised by its AccessibleDescriptionRole of "separator", the mark
// QComboBox::insertSeparator sets. Because the separator takes index 1, stored kind 3 shows
// "contain".
TEST_F(MainWindowTest, KindOfSearchHasFourRowsTheSecondASeparator)
{
    QComboBox* kind = window->kindOfSearchPOP();
    ASSERT_EQ(kind->count(), 4);
    EXPECT_EQ(kind->itemText(0), QStringLiteral("begin with"));
    EXPECT_EQ(kind->itemData(1, Qt::AccessibleDescriptionRole).toString(), QStringLiteral("separator"));
    EXPECT_EQ(kind->itemText(2), QStringLiteral("equal"));
    EXPECT_EQ(kind->itemText(3), QStringLiteral("contain"));
    kind->setCurrentIndex(3);
    EXPECT_EQ(kind->currentText(), QStringLiteral("contain")) << "a stored kind 3 shows contain";
}

// When found is non-zero the long form is used, even if it equals displayed (120,120). When found
// is 0 only the displayed count shows, as in (7,0) → "Found: 7". Thousands get a comma, so 1234
// becomes "1,234".
TEST_F(MainWindowTest, FoundCountLabelTakesTheFormOfTheSecondCount)
{
    struct Case
    {
        qint32 displayed, found;
        const char* label;
    };
    const Case cases[] = {
        {120, 121, "Found 121, displayed 120"},
        {120, 1234, "Found 1,234, displayed 120"},
        {120, 120, "Found 120, displayed 120"},
        {7, 0, "Found: 7"},
        {35, 0, "Found: 35"},
        {1234, 0, "Found: 1,234"},
    };
    for (const Case& c : cases) {
        probe(window).setFound(c.displayed, c.found);
        EXPECT_EQ(window->AbbreviationsTEXTAt(0)->text(), QString::fromLatin1(c.label));
        EXPECT_EQ(probe(window).FoundDisplayed(), c.displayed);
        EXPECT_EQ(probe(window).FoundReally(), c.found);
    }
}

TEST_F(MainWindowTest, BusyIndicatorShowsAndHides)
{
    probe(window).SearchArrowsManager(true);
    EXPECT_TRUE(probe(window).WorkingARROWS()->isVisible());
    probe(window).SearchArrowsManager(false);
    EXPECT_FALSE(probe(window).WorkingARROWS()->isVisible());
}

// Widening by 100 makes the content 680 + 100 = 780. The search and result fields, locked on both
// sides, grow their right edge by 100. The button, locked right, moves 100. The label, locked left
// only, stays where it was.
TEST_F(MainWindowTest, WideningKeepsTheEdgeLocks)
{
    const QRect field = designBox(QStringLiteral("FindWordFLD"));
    const QRect result = designBox(QStringLiteral("MainFLD"));
    const QRect button = designBox(QStringLiteral("FindBTN"));
    const QRect label = designBox(QStringLiteral("text"), 0);
    window->resize(window->width() + 100, window->height());
    // A zero wait lets the queued resize and layout events run before anything is measured.
    QTest::qWait(0);
    ASSERT_EQ(window->Content()->width(), 780);
    EXPECT_EQ(probe(window).controlGROUP()->width(), 780);
    EXPECT_EQ(designBox(QStringLiteral("FindWordFLD")), field.adjusted(0, 0, 100, 0));
    EXPECT_EQ(designBox(QStringLiteral("MainFLD")), result.adjusted(0, 0, 100, 0));
    EXPECT_EQ(designBox(QStringLiteral("FindBTN")), button.translated(100, 0));
    EXPECT_EQ(designBox(QStringLiteral("text"), 0), label) << "locked left only: stays";
}

// At (300,42) no child covers the strip, so the click reaches the strip itself. A right-click
// reports the busy indicator's state: "Invisible" before SearchArrowsManager(true) and "Visible"
// after. Exactly two alerts also proves the left click added none.
TEST_F(MainWindowTest, ContextClickOnTheStripReportsTheBusyIndicator)
{
    // Collects the alerts and beeps raised during the test, which the assertions then read.
    RecordingDesktop desktop;
    QWidget* strip = probe(window).controlGROUP();
    const QPoint empty(300, 42);   // below the strip's controls, above the result
    ASSERT_EQ(strip->childAt(empty), nullptr);
    QTest::mouseClick(strip, Qt::LeftButton, {}, empty);
    EXPECT_TRUE(desktop.alerts.isEmpty()) << "a plain click shows nothing";
    QTest::mouseClick(strip, Qt::RightButton, {}, empty);
    probe(window).SearchArrowsManager(true);
    QTest::mouseClick(strip, Qt::RightButton, {}, empty);
    ASSERT_EQ(desktop.alerts.size(), 2);
    EXPECT_EQ(desktop.alerts.at(0).message, QStringLiteral("Invisible"));
    EXPECT_EQ(desktop.alerts.at(1).message, QStringLiteral("Visible"));
}

// childAt shows who takes the mouse. The triangle lies above the found-count label. The
// found-count label still owns a point 100 px right of its middle. A point 12 px below link 1's
// middle falls through to the strip, in the gap between rows.
TEST_F(MainWindowTest, LinksPanelTakesTheMouseOnlyOnItsControlsWhichLieOnTheStrip)
{
    QWidget* content = window->Content();
    const auto middle = [content](QWidget* w) { return w->mapTo(content, w->rect().center()); };
    QWidget* triangle = probe(window).AbbreviationsTRIANGLE();
    QWidget* found = window->AbbreviationsTEXTAt(0);
    EXPECT_EQ(content->childAt(middle(triangle)), triangle) << "above the found-count label";
    EXPECT_EQ(content->childAt(middle(window->AbbreviationsTEXTAt(5))), window->AbbreviationsTEXTAt(5));
    EXPECT_EQ(content->childAt(middle(found) + QPoint(100, 0)), found);
    EXPECT_EQ(content->childAt(middle(window->AbbreviationsTEXTAt(1)) + QPoint(0, 12)), probe(window).controlGROUP())
        << "between two rows of links";

    RecordingDesktop desktop;
    // A right-click on a link label raises one "Invisible" alert, the strip's report. The clicks
    // on the found-count label and the triangle add nothing, and the triangle's value does not
    // change.
    QTest::mouseClick(window->AbbreviationsTEXTAt(5), Qt::RightButton);
    ASSERT_EQ(desktop.alerts.size(), 1) << "a context click on a link label is the strip's too";
    EXPECT_EQ(desktop.alerts.at(0).message, QStringLiteral("Invisible"));
    QTest::mouseClick(found, Qt::RightButton);
    QTest::mouseClick(triangle, Qt::RightButton);
    EXPECT_EQ(desktop.alerts.size(), 1) << "the found-count label and the triangle lie on the window";
    EXPECT_TRUE(probe(window).AbbreviationsTRIANGLE()->Value());
}

// With an empty field, Find only beeps and leaves the stored search string as it was.
TEST_F(MainWindowTest, FindWithAnEmptyFieldOnlyBeeps)
{
    RecordingDesktop desktop;
    probe(window).searchedString() = QStringLiteral("before");
    probe(window).FindBTN()->click();
    EXPECT_EQ(desktop.beeps, 1);
    EXPECT_EQ(probe(window).searchedString(), QStringLiteral("before"));
}

// Return in the field presses the default Find button. The three spaces are stored untrimmed, yet
// the blank word only beeps.
TEST_F(MainWindowTest, ReturnInTheSearchFieldPressesFind)
{
    RecordingDesktop desktop;
    window->FindWordFLD()->setText(QStringLiteral("   "));
    QTest::keyClick(window->FindWordFLD()->editor(), Qt::Key_Return);
    EXPECT_EQ(probe(window).searchedString(), QStringLiteral("   ")) << "not trimmed by the window";
    EXPECT_EQ(desktop.beeps, 1) << "a blank word starts no look-up";
}

// The window is made outside the fixture, so the test deletes it itself. After Hide, Instance
// still hands back the same window, and IsOpen stays true.
TEST(MainWindowInstance, EveryReferenceReachesTheOneWindowAlsoWhileHidden)
{
    MainWindow* first = MainWindow::Instance();
    first->Show();
    first->Hide();
    EXPECT_EQ(MainWindow::Instance(), first);
    EXPECT_TRUE(first->IsOpen());
    delete first;
}

} // namespace
