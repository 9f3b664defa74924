// The main window by keyboard alone, end to end on a fixture dictionary: Back
// and Forward keys from the search field, Tab through the toolbar and the
// strip in reading order, the result's links by Tab and Return, the next word
// typed after a double-click look-up, the kind popup stepped by its arrows,
// and the mini window restored by a key.
#include "tests/mainwindow/MainWindowFixture.h"

#include "mainwindow/IconizeWindow.h"
#include "mainwindow/Select_Clicked_Word.h"
#include "platform/desktop/RecordingDesktop.h"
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
    MainWindowKeyboardTest() : MainWindowFixture(kWordShapes) {}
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

    // From the result on, past its links, round to the search field again.
    visited.clear();
    window->MainFLD()->textEditor()->setFocus(Qt::TabFocusReason);
    window->MainFLD()->textEditor()->moveCursor(QTextCursor::End);
    for (int i = 0; i < 20; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        const QString name = focusName();
        visited << name;
        if (name == "FindWordFLD")
            break;
    }
    const QStringList round = {"RecentSx", "FindClipboardBTN", "ExpandCollapseBTN", "iconizeBTN",
                               "chooseDictFilePOP", "kindOfSearchPOP", "FindWordFLD"};
    QStringList seen = visited;
    seen.removeAll("SpeakBTN");   // on only where speech is available
    EXPECT_EQ(seen.join(", ").toStdString(), round.join(", ").toStdString());
}

TEST_F(MainWindowKeyboardTest, TabSelectsEachLinkOfTheResultAndReturnOpensIt)
{
    RecordingDesktop desktop;
    const char* kText = "https://www.google.com/search?hl=en&q=canto&btnG=Google+Search";
    const char* kImages = "https://images.google.com/images?hl=en&q=canto&btnG=Search+Images&gbv=2";
    ASSERT_TRUE(find(QStringLiteral("canto")));
    QTextEdit* area = field()->textEditor();
    area->setFocus(Qt::TabFocusReason);
    area->moveCursor(QTextCursor::Start);

    const struct {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* selected;
        const char* opened;   // the address Return opens
    } steps[] = {
        {"first link", Qt::Key_Tab, {}, "Google", kText},
        {"second link", Qt::Key_Tab, {}, "Images", kImages},
        {"back again", Qt::Key_Backtab, Qt::ShiftModifier, "Google", kText},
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

    // Past the last link Tab leaves the field; Return off a link is Find's.
    QTest::keyClick(area, Qt::Key_Tab);
    QTest::keyClick(area, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), area);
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

} // namespace
