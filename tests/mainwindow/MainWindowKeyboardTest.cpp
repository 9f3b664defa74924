// The main window by keyboard alone, end to end on a fixture dictionary: Back
// and Forward keys from the search field, Tab through the toolbar and the
// strip in reading order, the result's links by Tab and Return, the next word
// typed after a double-click look-up, the kind popup stepped by its arrows,
// and the mini window restored by a key.
#include "tests/mainwindow/MainWindowFixture.h"

#include "links/LinkFile.h"
#include "links/LinkLabel.h"
#include "mainwindow/IconizeWindow.h"
#include "mainwindow/Select_Clicked_Word.h"
#include "platform/desktop/RecordingDesktop.h"
#include "platform/window/DisclosureTriangle.h"
#include "tests/support/MainWindowProbe.h"
#include "ui/SelectAllEditField.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

class MainWindowKeyboardTest : public MainWindowFixture {
protected:
    explicit MainWindowKeyboardTest(const char* dictionary = kWordShapes) : MainWindowFixture(dictionary) {}
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        openWindow();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    QLineEdit* searchLine() const { return window->FindWordFLD()->lineEditor(); }
    QString focusName() const
    {
        QWidget* w = QApplication::focusWidget();
        if (!w)
            return QStringLiteral("(none)");
        // A field's editor answers for the field.
        for (QWidget* p = w; p; p = p->parentWidget()) {
            if (qobject_cast<SelectAllEditField*>(p))
                return p->objectName();
        }
        if (auto* tool = qobject_cast<QToolBar*>(w->parentWidget())) {
            for (QAction* a : tool->actions())
                if (tool->widgetForAction(a) == w)
                    return a->objectName();
        }
        return w->objectName();
    }
};

TEST_F(MainWindowKeyboardTest, AltLeftAndAltRightWalkTheHistoryFromTheSearchField)
{
    ASSERT_TRUE(find(QStringLiteral("canto")));
    ASSERT_TRUE(find(QStringLiteral("perro")));
    searchLine()->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), searchLine());

    QTest::keyClick(searchLine(), Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(window->FindWordFLD()->Text(), "canto");
    EXPECT_TRUE(field()->Text().contains("singing"));
    QTest::keyClick(searchLine(), Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(window->FindWordFLD()->Text(), "perro");
    EXPECT_TRUE(field()->Text().contains("dog"));
    EXPECT_EQ(QApplication::focusWidget(), searchLine()) << "the keys stay where the next word is typed";
}

// Tab goes round the window as it is read: toolbar, the strip left to right, the result.
TEST_F(MainWindowKeyboardTest, TabReachesTheToolbarAndFollowsTheLayout)
{
    ASSERT_TRUE(find(QStringLiteral("canto")));   // Back is on from here
    ASSERT_TRUE(find(QStringLiteral("perro")));
    searchLine()->setFocus();
    QStringList visited;
    for (int i = 0; i < 20; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        const QString name = focusName();
        if (name == "FindWordFLD")
            break;
        visited << name;
    }
    const QStringList expected = {"FindBTN", "MainFLD"};
    ASSERT_GE(visited.size(), 2);
    EXPECT_EQ(visited.mid(0, 2).join(", ").toStdString(), expected.join(", ").toStdString());

    // From the result on, past its links (one stop), the links panel's
    // triangle and links (one stop), round to the search field again.
    visited.clear();
    window->MainFLD()->textEditor()->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 20; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        const QString name = focusName();
        visited << name;
        if (name == "FindWordFLD")
            break;
    }
    const QStringList round = {"AbbreviationsTRIANGLE", "AbbreviationsTEXT", "RecentSx", "FindClipboardBTN",
                               "ExpandCollapseBTN", "iconizeBTN", "chooseDictFilePOP", "kindOfSearchPOP",
                               "FindWordFLD"};
    QStringList seen = visited;
    seen.removeAll("SpeakBTN");   // on only where speech is available
    EXPECT_EQ(seen.join(", ").toStdString(), round.join(", ").toStdString());
}

// The result is one Tab stop: Return goes onto its links, Tab and Shift+Tab
// walk them, Return opens one, Escape leaves them, and Tab then leaves the field.
TEST_F(MainWindowKeyboardTest, ReturnGoesOntoTheResultsLinksTabWalksThemAndReturnOpensOne)
{
    RecordingDesktop desktop;
    const char* kText = "https://www.google.com/search?hl=en&q=canto&btnG=Google+Search";
    const char* kImages = "https://images.google.com/images?hl=en&q=canto&btnG=Search+Images&gbv=2";
    ASSERT_TRUE(find(QStringLiteral("canto")));
    QTextEdit* area = field()->textEditor();
    probe(window).FindBTN()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), area);

    const struct {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* selected;
        const char* opened;   // the address Return then opens
    } steps[] = {
        {"Return: onto the first link", Qt::Key_Return, {}, "Google", kText},
        {"Tab: the second link", Qt::Key_Tab, {}, "Images", kImages},
        {"Shift+Tab: back again", Qt::Key_Backtab, Qt::ShiftModifier, "Google", kText},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        QTest::keyClick(area, step.key, step.modifiers);
        EXPECT_EQ(field()->SelText().toStdString(), step.selected);
        EXPECT_EQ(QApplication::focusWidget(), area);
        desktop.urls.clear();
        QTest::keyClick(area, Qt::Key_Return);
        ASSERT_EQ(desktop.urls.size(), 1);
        EXPECT_EQ(desktop.urls.first().toString(QUrl::FullyEncoded).toStdString(), step.opened);
        EXPECT_EQ(field()->SelText().toStdString(), step.selected) << "the link stays selected";
    }
    EXPECT_EQ(probe(window).searchedString(), "canto") << "no look-up on the way";

    // Escape leaves the links where the keyboard was; Tab then leaves the field.
    QTest::keyClick(area, Qt::Key_Escape);
    EXPECT_TRUE(field()->SelText().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), area);
    QTest::keyClick(area, Qt::Key_Tab);
    EXPECT_EQ(focusName(), "AbbreviationsTRIANGLE");

    // Ctrl+Tab leaves it from a link too.
    area->setFocus(Qt::TabFocusReason);
    QTest::keyClick(area, Qt::Key_Return);
    ASSERT_EQ(field()->SelText(), "Google");
    QTest::keyClick(area, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(focusName(), "AbbreviationsTRIANGLE");
    area->setFocus(Qt::TabFocusReason);
    QTest::keyClick(area, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(focusName(), "FindBTN");
    EXPECT_TRUE(desktop.urls.size() == 1) << "leaving opens nothing";
}

// The links panel by keys: its triangle is one stop and turns with Space or
// Return; its twelve links are the next stop, the arrows go from link to
// link across the four columns and down the three rows, Return or Space
// opens one, and Tab leaves them at once.
TEST_F(MainWindowKeyboardTest, TheLinksPanelsTriangleAndLinksAreReachedAndUsedByKeys)
{
    RecordingDesktop desktop;
    const QString searched = probe(window).searchedString();
    DisclosureTriangle* triangle = probe(window).AbbreviationsTRIANGLE();
    window->MainFLD()->textEditor()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), triangle);
    ASSERT_TRUE(triangle->Value());
    QTest::keyClick(triangle, Qt::Key_Space);
    EXPECT_FALSE(triangle->Value()) << "Space closes the panel";
    EXPECT_FALSE(window->AbbreviationsTEXTAt(1)->isVisible());
    QTest::keyClick(triangle, Qt::Key_Return);
    EXPECT_TRUE(triangle->Value()) << "Return opens it again";
    EXPECT_TRUE(window->AbbreviationsTEXTAt(1)->isVisible());

    QTest::keyClick(triangle, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), window->AbbreviationsTEXTAt(1)) << "the first link";
    const struct {
        Qt::Key key;
        int link;   // the link the keyboard is on after the key
    } walk[] = {{Qt::Key_Right, 4}, {Qt::Key_Down, 5}, {Qt::Key_Down, 6}, {Qt::Key_Down, 6},
                {Qt::Key_Right, 9}, {Qt::Key_Right, 12}, {Qt::Key_Right, 12}, {Qt::Key_Up, 11},
                {Qt::Key_Left, 8}};
    for (const auto& step : walk) {
        QTest::keyClick(QApplication::focusWidget(), step.key);
        EXPECT_EQ(QApplication::focusWidget(), window->AbbreviationsTEXTAt(step.link)) << step.link;
    }
    // Each link opens its own address.
    QList<QUrl> expected;
    for (int k = 1; k <= 12; ++k) {
        window->AbbreviationsTEXTAt(k)->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(QApplication::focusWidget(), k % 2 ? Qt::Key_Return : Qt::Key_Space);
        expected << QUrl(LinkFile::addressOf(window->AbbreviationsTEXTAt(k)->Text()));
    }
    EXPECT_EQ(desktop.urls, expected);
    EXPECT_EQ(desktop.urls.size(), 12);
    EXPECT_EQ(probe(window).searchedString(), searched) << "a key on a link looks nothing up";

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(focusName(), "FindClipboardBTN") << "one Tab leaves the links (Back is off)";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_TRUE(dynamic_cast<LinkLabel*>(QApplication::focusWidget())) << focusName().toStdString();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), triangle)
        << "one Shift+Tab leaves them the other way, not " << focusName().toStdString();
}

TEST_F(MainWindowKeyboardTest, AfterADoubleClickLookUpTheNextWordIsTypedAndFound)
{
    RecordingDesktop desktop;
    ASSERT_TRUE(find(QStringLiteral("c")));
    ASSERT_TRUE(awaitLookUp([&] { doubleClick(pos(QStringLiteral("canto")) + 2); }));
    ASSERT_EQ(probe(window).searchedString(), "canto");
    EXPECT_EQ(QApplication::focusWidget(), searchLine());
    EXPECT_EQ(searchLine()->selectedText(), "canto");

    ASSERT_TRUE(awaitLookUp([&] {
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("perrito"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }));
    EXPECT_EQ(probe(window).searchedString(), "perrito");
    EXPECT_TRUE(field()->Text().contains("puppy"));
}

// Reached by Tab, the popup keeps the keyboard while its arrows step its value.
TEST_F(MainWindowKeyboardTest, ThePopupKeepsTheKeyboardWhileItsArrowsStep)
{
    QComboBox* kind = window->kindOfSearchPOP();
    kind->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(kind->currentIndex(), 0);
    const int expected[] = {2, 3, 2, 0};   // the separator at 1 is stepped over
    const Qt::Key keys[] = {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Up};
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(kind, keys[i]);
        EXPECT_EQ(kind->currentIndex(), expected[i]) << "step " << i;
        EXPECT_EQ(QApplication::focusWidget(), kind) << "step " << i;
        QCoreApplication::processEvents();
    }
}

TEST_F(MainWindowKeyboardTest, TheMiniWindowComesBackByReturnEnterOrSpace)
{
    const struct {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {{"Return", Qt::Key_Return, {}}, {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier},
                {"Space", Qt::Key_Space, {}}};
    for (const auto& k : keys) {
        SCOPED_TRACE(k.name);
        probe(window).Iconize();
        IconizeWindow* mini = IconizeWindow::Instance();
        ASSERT_TRUE(mini->isVisible());
        ASSERT_FALSE(window->isVisible());
        QTest::keyClick(mini, Qt::Key_A);   // any other key leaves it be
        ASSERT_TRUE(mini->isVisible());
        QTest::keyClick(mini, k.key, k.modifiers);
        EXPECT_TRUE(window->isVisible());
        EXPECT_FALSE(mini->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// 130 headwords that "dog" begins: a look-up shows the first 120, each with its links.
const char* longDictionary()
{
    static const std::string rows = [] {
        std::string text;
        for (int i = 0; i < 130; ++i) {
            const std::string tail{char('a' + i / 26), char('a' + i % 26)};
            text += "dog" + tail + "\tperro " + tail + "\t\tMain Dictionary\n";
        }
        return text;
    }();
    return rows.c_str();
}

class LongResultKeyboardTest : public MainWindowKeyboardTest {
protected:
    LongResultKeyboardTest() : MainWindowKeyboardTest(longDictionary()) {}
};

// Passing a result of 120 entries, each with its links, takes one Tab: the
// toolbar is a few presses from the search field; every link is still
// reached inside the result, the last one included, and opened by Return.
TEST_F(LongResultKeyboardTest, TabPassesTheWholeResultInOneStopAndItsLastLinkStillOpens)
{
    RecordingDesktop desktop;
    ASSERT_TRUE(find(QStringLiteral("dog")));
    const QList<Select_Clicked_Word::Link> links = Select_Clicked_Word::linksIn(field()->model());
    ASSERT_GE(links.size(), 240) << "Google and Images under each of the 120 entries";

    searchLine()->setFocus(Qt::TabFocusReason);
    QStringList visited;
    int presses = 0;
    while (presses < 300 && !qobject_cast<QToolBar*>(QApplication::focusWidget()->parentWidget())) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << focusName();
        ++presses;
    }
    EXPECT_LE(presses, 8) << visited.join(", ").toStdString();

    // Onto the links from the result, then Tab to the very last.
    QTextEdit* area = field()->textEditor();
    area->setFocus(Qt::TabFocusReason);
    QTest::keyClick(area, Qt::Key_Return);
    for (qsizetype i = 1; i < links.size(); ++i)
        QTest::keyClick(area, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), area);
    EXPECT_EQ(field()->SelStart(), links.last().start);
    EXPECT_EQ(field()->SelText(), "Images");
    QTest::keyClick(area, Qt::Key_Return);
    ASSERT_EQ(desktop.urls.size(), 1);
    EXPECT_TRUE(desktop.urls.first().toString().contains("q=dogep")) << "the 120th entry's own search";
}

} // namespace
