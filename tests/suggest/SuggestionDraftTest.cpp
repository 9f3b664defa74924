// A draft kept by a quit that could not ask comes back when its window opens
// next: in the fields, counted as typed (a close asks again), gone from the
// file; a change to an entry comes back with the entry it was for.
#include "suggest/ModifyEntryWD.h"
#include "suggest/NewEntryWD.h"
#include "suggest/SuggestionDraft.h"
#include "tests/support/FileBytes.h"
#include "tests/suggest/SuggestFixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

namespace {

using testsupport::readAll;
using testsupport::writeAll;

class SuggestionDraftTest : public SuggestFixture
{
protected:
    // Drafts go to a file in the fixture's temporary folder; TearDown clears the path before the
    // base TearDown.
    void SetUp() override
    {
        SuggestFixture::SetUp();
        SuggestContext::current().draftsPath = path();
    }
    void TearDown() override
    {
        SuggestContext::current().draftsPath.clear();
        // Drafted windows count as typed, so closing them asks; Discard lets them close.
        desktop.discards = true;
        SuggestFixture::TearDown();
        parent.reset();
    }
    QString path() const { return dir.filePath(QStringLiteral("Suggestion Drafts")); }

    std::unique_ptr<QWidget> parent;
};

TEST_F(SuggestionDraftTest, ADraftComesBackInItsOwnWindowOnce)
{
    // Senses in a translation are separated by \r.
    const SuggestionDraft newEntry{.word = "dusk", .translation = "crep\u00fasculo\ranochecer", .keys = "dusky",
                                   .dictionary = "Phrase Book"};
    const SuggestionDraft change{.word = "back", .translation = "espalda\rdorso", .keys = "",
                                 .dictionary = "Main Dictionary", .oldWord = "back", .oldTranslation = "espalda"};
    // Two separate keep calls; the new entry still finds its draft, so the second call did not
    // drop the first.
    SuggestionDrafts::keep(path(), {{SuggestionDrafts::kNewEntry, newEntry}});
    SuggestionDrafts::keep(path(), {{SuggestionDrafts::kModifyEntry, change}});

    // Instance alone, with no Show, already fills the window from its draft.
    QPointer<NewEntryWD> entry = NewEntryWD::Instance();
    EXPECT_EQ(SuggestionForm::text(entry->WordtoTranslate()), "dusk");
    EXPECT_EQ(SuggestionForm::text(entry->WordTranslate()), "crep\u00fasculo\ranochecer");
    EXPECT_EQ(SuggestionForm::text(entry->Keys()), "dusky");
    EXPECT_EQ(entry->PopupDictionary()->currentText(), "Phrase Book");
    EXPECT_EQ(entry->Draft(), std::optional(newEntry)) << "kept again as it came";
    // Once the new entry has taken its draft, only the change is left in the file.
    EXPECT_EQ(SuggestionDrafts::decode(readAll(path())).keys(), QStringList{SuggestionDrafts::kModifyEntry});

    parent = std::make_unique<QWidget>();
    parent->resize(680, 520);
    parent->show();
    QPointer<ModifyEntryWD> sheet = ModifyEntryWD::Instance();
    sheet->ShowWithin(parent.get());
    // The draft wins over the entry filled in here: "apple" is ignored.
    sheet->FillWithEntry("apple", "manzana", "", "Main Dictionary");
    EXPECT_EQ(SuggestionForm::text(sheet->WordTranslate()), "espalda\rdorso") << "the draft, not the entry asked for";
    EXPECT_EQ(sheet->ControlAs<QLineEdit>("OldTranslate")->text(), "espalda");
    EXPECT_EQ(sheet->ControlAs<QLabel>("SelectedDictionaryLabel")->text(), "Main Dictionary");
    // With both drafts taken, the file is removed rather than left empty.
    EXPECT_FALSE(QFile::exists(path())) << "a file with no draft left goes";

    // Counted as typed: closing asks before it is lost.
    desktop.discards = false;
    // Both closes are answered Cancel, so both windows stay, after one question each.
    entry->close();
    sheet->close();
    EXPECT_TRUE(entry->isVisible());
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(desktop.discardQuestions.size(), 2);
    desktop.discards = true;
    CloseAll();

    // Taken back once: the windows open as usual now.
    entry = NewEntryWD::Instance();
    EXPECT_TRUE(SuggestionForm::text(entry->WordtoTranslate()).isEmpty());
    EXPECT_FALSE(entry->Draft());
    CloseAll();
}

TEST_F(SuggestionDraftTest, AFileThatIsNoDraftsFileHoldsNone)
{
    // Plain text, a JSON array and an object whose value is a number: take yields nothing for
    // each.
    for (const QByteArray& bytes : {QByteArray("not json"), QByteArray("[1,2]"), QByteArray("{\"newEntry\": 3}")}) {
        SCOPED_TRACE(bytes.constData());
        writeAll(path(), bytes);
        EXPECT_FALSE(SuggestionDrafts::take(path(), SuggestionDrafts::kNewEntry));
    }
}

} // namespace
