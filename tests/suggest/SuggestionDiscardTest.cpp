// Text typed in a suggestion window is never lost unasked: every way of
// closing asks first (Discard or Cancel), Cancel keeps the window and its
// text; a window holding only what the program put there, or a suggestion
// already sent, closes without a word.
#include "suggest/ModifyEntryWD.h"
#include "suggest/NewEntryWD.h"
#include "tests/suggest/SuggestFixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <functional>

namespace {

// Tests pair each window with a parent widget that TearDown drops only after the base TearDown has
// closed the windows.
class SuggestionDiscardTest : public SuggestFixture
{
protected:
    void TearDown() override
    {
        // Every discard question is answered Discard, so CloseAll can close windows that still
        // hold typed text.
        desktop.discards = true;
        SuggestFixture::TearDown();
        parent.reset();
    }

    SuggestionWindow* openModify()
    {
        // The modify sheet is shown within a visible parent; filling it from an entry makes its
        // text program-put, not typed.
        parent = std::make_unique<QWidget>();
        parent->resize(680, 520);
        parent->show();
        ModifyEntryWD* sheet = ModifyEntryWD::Instance();
        sheet->ShowWithin(parent.get());
        sheet->FillWithEntry("back", "espalda", "", "Main Dictionary");
        return sheet;
    }

    static SuggestionWindow* openNewEntry()
    {
        NewEntryWD* entry = NewEntryWD::Instance();
        entry->Show();
        return entry;
    }

    std::unique_ptr<QWidget> parent;
};

// Each of the two windows is closed in each of three ways, six cases. First Cancel is answered,
// and the window and its text must stay. Then Discard is answered, and the window must close.
TEST_F(SuggestionDiscardTest, ClosingWithTypedTextAsksAndCancelKeepsIt)
{
    const struct {
        const char* name;
        std::function<void(SuggestionWindow*)> close;
    } ways[] = {
        {"close box", [](SuggestionWindow* w) { w->close(); }},
        {"Escape", [](SuggestionWindow* w) { QTest::keyClick(w->WordTranslate(), Qt::Key_Escape); }},
        {"Cancel", [](SuggestionWindow* w) { w->ControlAs<QPushButton>("CancelButton")->click(); }},
    };
    for (const bool modify : {false, true}) {
        for (const auto& way : ways) {
            SCOPED_TRACE(std::string(modify ? "modify entry, " : "new entry, ") + way.name);
            QPointer<SuggestionWindow> w = modify ? openModify() : openNewEntry();
            QApplication::setActiveWindow(w);
            w->WordTranslate()->setFocus(Qt::TabFocusReason);
            QTest::keyClicks(w->WordTranslate(), "x");
            const QString typed = SuggestionForm::text(w->WordTranslate());
            // Cleared per case so the counts below cover only this case's closes.
            desktop.discardQuestions.clear();

            desktop.discards = false;
            way.close(w);
            // A fatal check, since the lines after it dereference w.
            ASSERT_TRUE(w && w->isVisible()) << "Cancel keeps the window";
            EXPECT_EQ(SuggestionForm::text(w->WordTranslate()), typed) << "and the text";
            ASSERT_EQ(desktop.discardQuestions.size(), 1);
            // Over its own window, and naming it: two windows' questions are told apart.
            EXPECT_EQ(desktop.discardQuestions[0].window, w.data());
            EXPECT_EQ(desktop.discardQuestions[0].message,
                      modify ? "Discard your suggestion in \u201CSuggest a Change\u201D?"
                             : "Discard your suggestion in \u201CNew Entry\u201D?");

            desktop.discards = true;
            way.close(w);
            // w is a QPointer and may already be null after deletion, so it is tested before
            // isVisible.
            EXPECT_FALSE(w && w->isVisible()) << "Discard closes it";
            EXPECT_EQ(desktop.discardQuestions.size(), 2);
            // Each case closes everything and drops the parent, so the next case opens its window
            // anew.
            CloseAll();
            parent.reset();
        }
    }
}

// Answers are set to Cancel, so if a question were asked the window would stay. Its closing and
// the empty question list show that none was asked.
TEST_F(SuggestionDiscardTest, NothingTypedClosesUnasked)
{
    for (const bool modify : {false, true}) {
        SCOPED_TRACE(modify ? "modify entry, filled from its entry" : "new entry, empty");
        QPointer<SuggestionWindow> w = modify ? openModify() : openNewEntry();
        desktop.discards = false;
        w->close();
        EXPECT_FALSE(w && w->isVisible());
        EXPECT_TRUE(desktop.discardQuestions.isEmpty());
        CloseAll();
        parent.reset();
    }
}

} // namespace
