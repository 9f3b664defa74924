// The new-entry window with its example window: opening, the dictionary popup
// and its samples, the checks before Submit, closing, places, and the mail.
#include "suggest/ExampleWD.h"
#include "suggest/NewEntryWD.h"
#include "suggest/UnfoundWD.h"
#include "tests/suggest/SuggestFixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

namespace {

using NewEntryWDTest = SuggestFixture;

QString plain(const ExampleWD* example, const char* field)
{
    return example->ControlAs<QPlainTextEdit>(field)->toPlainText();
}

TEST_F(NewEntryWDTest, OpensWithMainDictionaryAndTheExampleDockedBeside)
{
    NewEntryWD* entry = NewEntryWD::Instance();
    EXPECT_EQ(entry->Title(), "Suggest New Entry");
    EXPECT_EQ(entry->Content()->size(), QSize(616, 537));
    EXPECT_EQ(entry->ControlAs<QLineEdit>("WordtoTranslate")->geometry(), QRect(20, 81, 576, 26));
    EXPECT_EQ(entry->ControlAs<QLabel>("Abbreviation", 1)->geometry(), QRect(166, 309, 140, 55));
    QComboBox* popup = entry->PopupDictionary();
    ASSERT_EQ(popup->count(), 4);
    EXPECT_EQ(popup->itemText(0), "Phrase Book");
    EXPECT_EQ(popup->currentText(), "Main Dictionary");
    EXPECT_TRUE(popup->itemData(2, Qt::AccessibleDescriptionRole).toString() == "separator") << "a \"-\" is a separator";
    EXPECT_FALSE(entry->ExampleBTN()->isEnabled());

    ExampleWD* example = ExampleWD::OpenInstance();
    ASSERT_NE(example, nullptr);
    EXPECT_EQ(example->Top(), entry->Top());
    EXPECT_EQ(example->Left(), entry->Left() + entry->Width() + 4);
    EXPECT_EQ(plain(example, "WordtoTranslate"), "back");
    EXPECT_EQ(plain(example, "WordTranslate").count('\n'), 4) << "five lines";
    EXPECT_EQ(plain(example, "Keys"), "backs posteriores");
    EXPECT_EQ(example->ControlAs<QLabel>("WordTranslateLabel")->text(), "Spanish translation:");
}

TEST_F(NewEntryWDTest, ExampleFollowsTheChosenDictionaryWhileItIsOpen)
{
    NewEntryWD* entry = NewEntryWD::Instance();
    ExampleWD* example = ExampleWD::OpenInstance();
    entry->PopupDictionary()->setCurrentIndex(0);
    EXPECT_EQ(plain(example, "WordtoTranslate"), "A first-class compartment");
    EXPECT_EQ(plain(example, "Keys"), "");
    entry->PopupDictionary()->setCurrentIndex(3);
    EXPECT_EQ(plain(example, "WordTranslate"), "\u00BFMe gorroneas una manzana?");

    example->Close();
    EXPECT_TRUE(entry->ExampleBTN()->isEnabled());
    entry->PopupDictionary()->setCurrentIndex(1);
    EXPECT_EQ(ExampleWD::OpenInstance(), nullptr) << "a closed example window stays closed";

    entry->ExampleBTN()->click();
    ASSERT_NE(ExampleWD::OpenInstance(), nullptr);
    EXPECT_EQ(plain(ExampleWD::OpenInstance(), "WordtoTranslate"), "back");
    EXPECT_FALSE(entry->ExampleBTN()->isEnabled());
}

TEST_F(NewEntryWDTest, SamplesByDictionaryName)
{
    EXPECT_EQ(ExampleWD::SampleFor("Business English").word, "administration department");
    EXPECT_EQ(ExampleWD::SampleFor("Internet Words\r").word, "LLAP");
    EXPECT_EQ(ExampleWD::SampleFor("Internet Words").word, "") << "the name carries its CR";
    EXPECT_EQ(ExampleWD::SampleFor("English-Spanish").translation, "");
}

TEST_F(NewEntryWDTest, SubmitNeedsAHeadwordAndATranslation)
{
    NewEntryWD* entry = NewEntryWD::Instance();
    auto* word = entry->ControlAs<QLineEdit>("WordtoTranslate");
    auto* translation = entry->ControlAs<QPlainTextEdit>("WordTranslate");
    auto* submit = entry->ControlAs<QPushButton>("SubmitButton");

    submit->click();
    word->setText("nightfall");
    submit->click();
    ASSERT_EQ(desktop.dialogs.size(), 2);
    EXPECT_EQ(desktop.dialogs[0].kind, 0) << "the note icon";
    EXPECT_EQ(desktop.dialogs[0].message,
              "To send an entry suggestion to our language experts please be sure to fill either the \"Word\" and "
              "the \"Transation\" fields.\r\rThank you.");
    EXPECT_EQ(desktop.dialogs[0].buttonCaption, "OK");
    EXPECT_TRUE(submit->isEnabled());
    EXPECT_FALSE(mail->ran());

    word->setText(" ");
    translation->setPlainText("anochecer");
    submit->click();
    EXPECT_EQ(desktop.dialogs.size(), 2) << "a blank is not empty; keys are never required";
}

TEST_F(NewEntryWDTest, CancelShowsTheMainWindowClosesBothAndRemembersPlaces)
{
    NewEntryWD* entry = NewEntryWD::Instance();
    entry->SetTop(120);
    entry->SetLeft(90);
    QPointer<ExampleWD> example = ExampleWD::OpenInstance();
    example->SetTop(140);
    example->SetLeft(800);
    entry->ControlAs<QPushButton>("CancelButton")->click();
    EXPECT_EQ(mainWindowShown, 1);
    EXPECT_FALSE(example && example->isVisible());
    EXPECT_EQ(NewEntryWD::OpenInstance(), nullptr);
    CloseAll();
    Restart();

    EXPECT_EQ(prefs->getIntValue("NewEntryTOP"), 120);
    NewEntryWD* again = NewEntryWD::Instance();
    EXPECT_EQ(again->Top(), 120);
    EXPECT_EQ(again->Left(), 90);
    EXPECT_EQ(ExampleWD::OpenInstance()->Top(), 140);
    EXPECT_EQ(ExampleWD::OpenInstance()->Left(), 800);
}

TEST_F(NewEntryWDTest, NewEntryMailReachesTheMailProgramAndBothWindowsClose)
{
    NewEntryWD* entry = NewEntryWD::Instance();
    entry->ControlAs<QLineEdit>("WordtoTranslate")->setText("o'clock");
    entry->ControlAs<QPlainTextEdit>("WordTranslate")->setPlainText("en punto\n\"hora\" $(id) `x`");
    entry->ControlAs<QLineEdit>("Keys")->setText("clock \\n");
    entry->PopupDictionary()->setCurrentIndex(3);
    entry->emailWiki = "es-wiki";
    entry->SendEmail();
    EXPECT_EQ(NewEntryWD::OpenInstance(), nullptr);
    EXPECT_EQ(ExampleWD::OpenInstance(), nullptr);
    EXPECT_EQ(mail->arguments(),
              (QList<QByteArray>{"-s", "Entry Suggestion for ES - American Slang", "es-wiki@example.org"}));
    EXPECT_EQ(mail->input(), "---------- ENTRY APPEAREANCE: ------------\n\n"
                             "o'clock\nen punto\n\"hora\" $(id) `x`\n\n"
                             "Keys: clock \\n\n\n"
                             "---------- TAB-SEPARATED ENTRY: ----------\n\n"
                             "o'clock\ten punto; \"hora\" $(id) `x`\tclock \\n\n\n");
}

TEST_F(NewEntryWDTest, FailingMailProgramKeepsTheWindowAndItsText)
{
    testsupport::MailStandIn failing(testsupport::MailStandIn::Behaviour::Fails);
    useMailProgram(failing.program());
    NewEntryWD* entry = NewEntryWD::Instance();
    entry->ControlAs<QLineEdit>("WordtoTranslate")->setText("dusk");
    entry->SendEmail();
    EXPECT_TRUE(failing.ran());
    EXPECT_EQ(NewEntryWD::OpenInstance(), entry);
    EXPECT_EQ(entry->ControlAs<QLineEdit>("WordtoTranslate")->text(), "dusk");
    ASSERT_EQ(desktop.alerts.size(), 1);
    EXPECT_EQ(desktop.alerts[0].message, "Your suggestion could not be sent.");
}

} // namespace
