// The unfound-words window: the stored list and its count, a click that starts
// a proposal, Clear List, and its place and size across a restart.
#include "suggest/NewEntryWD.h"
#include "suggest/UnfoundWD.h"
#include "tests/suggest/SuggestFixture.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Each test starts from a stored list of three entries that holds a repeat, so the list order, the
// count label and the clicks can all be checked against known rows.
class UnfoundWDTest : public SuggestFixture
{
protected:
    void SetUp() override
    {
        SuggestFixture::SetUp();
        // The list is stored in prefs after the fixture's own SetUp and before any window exists,
        // so the window that Instance() builds later reads these three entries.
        auto words = std::make_shared<PrefStringArray>();
        words->arr = {"zeitgeist", "apple", "zeitgeist"};
        prefs->setValue("UnfoundedWords", words);
        unfoundWords = prefs->getStringArrValue("UnfoundedWords");
    }

    // The label's text, for example "3 items" for the three stored entries.
    QString count(UnfoundWD* w) { return w->ControlAs<QLabel>("LabelShowWords")->text(); }
};

TEST_F(UnfoundWDTest, ListsTheStoredWordsInOrderAndStartsAProposal)
{
    UnfoundWD* unfound = UnfoundWD::Instance();
    EXPECT_EQ(unfound->Title(), "Words Not Found");
    QListWidget* list = unfound->ListBoxUnfoundWords();
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(0)->text(), "zeitgeist");
    EXPECT_EQ(list->item(2)->text(), "zeitgeist") << "duplicates stay";
    EXPECT_EQ(count(unfound), "3 items");

    // No proposal window is open before the click, so the window found afterwards is the one the
    // click opened.
    EXPECT_EQ(NewEntryWD::OpenInstance(), nullptr);
    // The click lands in the centre of row 1 ("apple") on the viewport, so the list's own mouse
    // handling runs.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
    NewEntryWD* entry = NewEntryWD::OpenInstance();
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->ControlAs<QLineEdit>("WordtoTranslate")->text(), "apple");

    entry->ControlAs<QPlainTextEdit>("WordTranslate")->setPlainText("manzana");
    // A second click goes to the window that is already open. It replaces the word and empties the
    // translation that was typed for "apple".
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    EXPECT_EQ(NewEntryWD::OpenInstance(), entry);
    EXPECT_EQ(entry->ControlAs<QLineEdit>("WordtoTranslate")->text(), "zeitgeist");
    EXPECT_EQ(entry->ControlAs<QPlainTextEdit>("WordTranslate")->toPlainText(), "");
}

TEST_F(UnfoundWDTest, ClearListEmptiesTheStoredList)
{
    UnfoundWD* unfound = UnfoundWD::Instance();
    unfound->ControlAs<QPushButton>("ClearUnfoundedBTN")->click();
    EXPECT_EQ(unfound->ListBoxUnfoundWords()->count(), 0);
    EXPECT_EQ(count(unfound), "0 items");
    EXPECT_TRUE(prefs->getStringArrValue("UnfoundedWords")->arr.isEmpty());
    // CloseAll makes Instance() build a new window from prefs, so an empty list there shows the
    // clearing was stored and not just shown.
    CloseAll();
    EXPECT_EQ(UnfoundWD::Instance()->ListBoxUnfoundWords()->count(), 0);
}

// Clear List takes no focus from a click, but Tab reaches it and Space presses it.
TEST_F(UnfoundWDTest, ClearListIsReachedByTabAndPressedBySpace)
{
    UnfoundWD* unfound = UnfoundWD::Instance();
    // The window must be active for focus changes and key clicks to reach its widgets.
    QApplication::setActiveWindow(unfound);
    auto* clear = unfound->ControlAs<QPushButton>("ClearUnfoundedBTN");
    unfound->ListBoxUnfoundWords()->setFocus(Qt::TabFocusReason);
    // At most four Tab presses, stopping as soon as Clear List has focus; the ASSERT below fails
    // if the button is not reached in that many.
    for (int i = 0; i < 4 && QApplication::focusWidget() != clear; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), clear);
    QTest::keyClick(clear, Qt::Key_Space);
    EXPECT_EQ(unfound->ListBoxUnfoundWords()->count(), 0);
    EXPECT_TRUE(prefs->getStringArrValue("UnfoundedWords")->arr.isEmpty());
}

TEST_F(UnfoundWDTest, PlaceAndSizeSurviveARestart)
{
    UnfoundWD* unfound = UnfoundWD::Instance();
    unfound->SetTop(77);
    unfound->SetLeft(66);
    unfound->SetWidth(300);
    unfound->SetHeight(420);
    // The list follows the window's width, 300 here.
    EXPECT_EQ(unfound->ListBoxUnfoundWords()->width(), 300);
    EXPECT_FALSE(unfound->_MenuFileClose_Action());
    CloseAll();
    // The new window reads its place and size back from what the first window stored.
    Restart();

    UnfoundWD* again = UnfoundWD::Instance();
    EXPECT_EQ(again->Top(), 77);
    EXPECT_EQ(again->Left(), 66);
    EXPECT_EQ(again->Width(), 300);
    EXPECT_EQ(again->Height(), 420);
}

} // namespace
