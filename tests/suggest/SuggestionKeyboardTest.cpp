// The suggestion windows by keyboard: each opens with the field to fill or
// correct taking the keys, and Tab goes through the form as it is read.
#include "suggest/ExampleWD.h"
#include "suggest/ModifyEntryWD.h"
#include "suggest/NewEntryWD.h"
#include "tests/suggest/SuggestFixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

class SuggestionKeyboardTest : public SuggestFixture
{
protected:
    void TearDown() override
    {
        SuggestFixture::TearDown();
        parent.reset();
    }

    ModifyEntryWD* openModify(const QString& translation, const QString& keys, const QString& word = "back")
    {
        parent = std::make_unique<QWidget>();
        parent->resize(680, 520);
        parent->show();
        ModifyEntryWD* sheet = ModifyEntryWD::Instance();
        sheet->ShowWithin(parent.get());
        sheet->FillWithEntry(word, translation, keys, "Main Dictionary");
        return sheet;
    }

    static QString focused(Window* w)
    {
        QWidget* f = w->focusWidget();
        return f ? f->objectName() : QStringLiteral("(none)");
    }

    // Tab from `from` until it comes back: the names on the way.
    static QStringList tabRound(Window* w, const char* from)
    {
        QApplication::setActiveWindow(w);
        w->ControlAs<QWidget>(QLatin1String(from))->setFocus(Qt::TabFocusReason);
        QStringList names;
        for (int i = 0; i < 12; ++i) {
            QTest::keyClick(w->focusWidget(), Qt::Key_Tab);
            names << focused(w);
            if (names.last() == QLatin1String(from))
                break;
        }
        return names;
    }

    std::unique_ptr<QWidget> parent;
};

TEST_F(SuggestionKeyboardTest, NewEntryOpensOnTheHeadwordAndTypingFillsIt)
{
    NewEntryWD* entry = NewEntryWD::Instance();
    QApplication::setActiveWindow(entry);
    EXPECT_EQ(focused(entry).toStdString(), "WordtoTranslate");
    QTest::keyClicks(entry->focusWidget(), "dusk");
    EXPECT_EQ(entry->ControlAs<QLineEdit>("WordtoTranslate")->text(), "dusk");
}

// The sheet opens on what the user came to correct, the translation, and
// never on the optional keys; on the headword only when it has none.
TEST_F(SuggestionKeyboardTest, ModifyEntryFocusesTheFieldToCorrect)
{
    const struct {
        const char* name;
        const char* word;
        const char* translation;
        const char* keys;
        const char* focus;
    } cases[] = {
        {"no keys", "back", "espalda", "", "WordTranslate"},
        {"no translation", "back", "", "backs", "WordTranslate"},
        {"all filled", "back", "espalda", "backs", "WordTranslate"},
        {"no headword", "", "espalda", "", "WordtoTranslate"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ModifyEntryWD* sheet = openModify(c.translation, c.keys, c.word);
        EXPECT_EQ(focused(sheet).toStdString(), c.focus);
        CloseAll();
        parent.reset();
    }
}

TEST_F(SuggestionKeyboardTest, TabFollowsTheFormTopToBottomLeftToRight)
{
    NewEntryWD* entry = NewEntryWD::Instance();
    EXPECT_EQ(tabRound(entry, "PopupDictionary").join(", ").toStdString(),
              "WordtoTranslate, WordTranslate, Keys, OtherActionButton, CancelButton, SubmitButton, PopupDictionary");
    CloseAll();

    ModifyEntryWD* sheet = openModify("espalda", "backs");
    EXPECT_EQ(tabRound(sheet, "WordtoTranslate").join(", ").toStdString(),
              "WordTranslate, Keys, OtherActionButton, CancelButton, SubmitButton, WordtoTranslate");
}

// Example, which the mouse alone reached, is on the way too once the example
// window is closed, and Space opens that window again.
TEST_F(SuggestionKeyboardTest, ExampleIsReachedByTabAndOpensTheExampleBySpace)
{
    NewEntryWD* entry = NewEntryWD::Instance();
    ASSERT_NE(ExampleWD::OpenInstance(), nullptr);
    ExampleWD::OpenInstance()->Close();
    QCoreApplication::processEvents();
    ASSERT_EQ(ExampleWD::OpenInstance(), nullptr);
    ASSERT_TRUE(entry->ExampleBTN()->isEnabled());
    EXPECT_EQ(tabRound(entry, "PopupDictionary").join(", ").toStdString(),
              "ExampleBTN, WordtoTranslate, WordTranslate, Keys, OtherActionButton, CancelButton, SubmitButton, "
              "PopupDictionary");

    entry->PopupDictionary()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(entry->focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(focused(entry), "ExampleBTN");
    QTest::keyClick(entry->focusWidget(), Qt::Key_Space);
    EXPECT_NE(ExampleWD::OpenInstance(), nullptr);
    EXPECT_FALSE(entry->ExampleBTN()->isEnabled());
}

} // namespace
