// The new-entry window with its example window: opening, the dictionary popup
// and its samples, the checks before Submit, closing, places, the mail, Escape,
// the fields' focus and colour rules, the example's panel and the result font.
#include "suggest/ExampleWD.h"
#include "suggest/NewEntryWD.h"
#include "suggest/UnfoundWD.h"
#include "tests/suggest/SuggestFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>

namespace {

using NewEntryWDTest = SuggestFixture;

// Returns the whole text of the example window's plain-text control with the given name, so the
// tests can tell which book's sample the example shows.
QString plain(const ExampleWD* example, const char* field)
{
    return example->ControlAs<QPlainTextEdit>(field)->toPlainText();
}

TEST_F(NewEntryWDTest, OpensWithMainDictionaryAndTheExampleDockedBeside)
{
    NewEntryWD* entry = NewEntryWD::Instance();
    // The title, content size and the two control rectangles pin the window's layout, so a moved
    // or resized control fails here first.
    EXPECT_EQ(entry->Title(), "New Entry \u2014 English-Spanish Dictionary");
    EXPECT_EQ(entry->Content()->size(), QSize(616, 537));
    EXPECT_EQ(entry->ControlAs<QLineEdit>("WordtoTranslate")->geometry(), QRect(20, 81, 576, 26));
    EXPECT_EQ(entry->ControlAs<QLabel>("Abbreviation", 1)->geometry(), QRect(166, 309, 140, 55));
    QComboBox* popup = entry->PopupDictionary();
    // The popup holds four items: index 0 Phrase Book, 1 Main Dictionary (chosen on opening), 2 a
    // separator, and 3 Spanish-English, which later tests choose by that index.
    ASSERT_EQ(popup->count(), 4);
    EXPECT_EQ(popup->itemText(0), "Phrase Book");
    EXPECT_EQ(popup->currentText(), "Main Dictionary");
    EXPECT_TRUE(popup->itemData(2, Qt::AccessibleDescriptionRole).toString() == "separator") << "a \"-\" is a separator";
    // The Example button is off while the example window is open; it turns on only once that
    // window closes, as the next test shows.
    EXPECT_FALSE(entry->ExampleBTN()->isEnabled());

    ExampleWD* example = ExampleWD::OpenInstance();
    ASSERT_NE(example, nullptr);
    // Whole on the screen, off the field that takes the keys (where the two
    // windows fit across the screen they lie side by side: AppScreenFitTest;
    // where nothing is clear of it: AppSmallestScreenTest).
    const QRect screen = entry->screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(example->frameGeometry()));
    QWidget* english = entry->WordtoTranslate();
    // Both rectangles are in global coordinates: the field's top-left is mapped to the screen and
    // paired with its size, and the example's frame includes its title bar.
    EXPECT_FALSE(example->frameGeometry().intersects(QRect(english->mapToGlobal(QPoint()), english->size())));
    EXPECT_EQ(plain(example, "WordtoTranslate"), "back");
    // The Main Dictionary sample has five senses (see the table in the sample test), so its shown
    // translation has four line breaks.
    EXPECT_EQ(plain(example, "WordTranslate").count('\n'), 4) << "five lines";
    EXPECT_EQ(plain(example, "Keys"), "backs espaldas");
    EXPECT_EQ(example->ControlAs<QLabel>("WordTranslateLabel")->text(), "Spanish translation:");
}

TEST_F(NewEntryWDTest, ExampleFollowsTheChosenDictionaryWhileItIsOpen)
{
    NewEntryWD* entry = NewEntryWD::Instance();
    ExampleWD* example = ExampleWD::OpenInstance();
    // Index 0 is Phrase Book, whose sample headword is "turn down"; index 3 is Spanish-English,
    // "tiempo". The open example follows each change at once.
    entry->PopupDictionary()->setCurrentIndex(0);
    EXPECT_EQ(plain(example, "WordtoTranslate"), "turn down");
    entry->PopupDictionary()->setCurrentIndex(3);
    EXPECT_EQ(plain(example, "WordtoTranslate"), "tiempo");

    // After Close the Example button turns on, and choosing another book must not bring the window
    // back.
    example->Close();
    EXPECT_TRUE(entry->ExampleBTN()->isEnabled());
    entry->PopupDictionary()->setCurrentIndex(1);
    EXPECT_EQ(ExampleWD::OpenInstance(), nullptr) << "a closed example window stays closed";

    // Clicking Example reopens the window with the sample of the book chosen now, index 1 (Main
    // Dictionary), so its headword is "back", and the button goes off again.
    entry->ExampleBTN()->click();
    ASSERT_NE(ExampleWD::OpenInstance(), nullptr);
    EXPECT_EQ(plain(ExampleWD::OpenInstance(), "WordtoTranslate"), "back");
    EXPECT_FALSE(entry->ExampleBTN()->isEnabled());
}

// One sample per book of this edition, in the book's own languages and
// form, under labels that read the book's way; the same rule labels the
// new-entry window's own fields.
TEST_F(NewEntryWDTest, EachBookHasItsSampleUnderLabelsReadingItsWay)
{
    const QString english = QStringLiteral("English entry:");
    const QString spanish = QStringLiteral("Spanish entry:");
    const QString toSpanish = QStringLiteral("Spanish translation:");
    const QString toEnglish = QStringLiteral("English translation:");
    // Pairs a book name with its expected sample, given in brace order as word, translation and
    // keys, and with the two labels its windows should show.
    struct Row
    {
        const char* dictionary;
        ExampleWD::Sample sample;
        QString entryLabel, translationLabel;
    };
    // A sample's senses are separated by single "\r"s. The Apertium phrase book has empty keys,
    // and a book of another edition must give a Sample whose fields are all empty.
    const Row rows[] = {
        {"Main Dictionary",
         {"back", "n. espalda\rn. parte de atrás, dorso\radj. trasero, posterior\radv. atrás, de vuelta\r"
                  "v. apoyar, respaldar",
          "backs espaldas"},
         english, toSpanish},
        {"Spanish-English",
         {"tiempo", "n. time\rn. weather\rn. tense (of a verb)\rn. half (of a match)", "tiempos"},
         spanish, toEnglish},
        {"English-Spanish (Apertium)", {"week", "n. semana", "weeks semanas"}, english, toSpanish},
        {"Spanish-English (Apertium)", {"ciudad", "n. city, town", "ciudades"}, spanish, toEnglish},
        {"Phrase Book", {"turn down", "v. rechazar (una oferta)\rv. bajar (el volumen)", "turns turned turning"},
         english, toSpanish},
        {"Phrase Book (Apertium)", {"as soon as possible", "adv. lo antes posible, cuanto antes", ""}, english,
         toSpanish},
        {"American Slang", {}, english, toSpanish},   // another edition's book
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.dictionary);
        // SampleFor is asked by book name alone, with no window open, and SCOPED_TRACE names the
        // book in any failure.
        const ExampleWD::Sample sample = ExampleWD::SampleFor(QString::fromUtf8(row.dictionary));
        EXPECT_EQ(sample.word, row.sample.word);
        EXPECT_EQ(sample.translation, row.sample.translation);
        EXPECT_EQ(sample.keys, row.sample.keys);
        // This also holds for the empty sample, since an empty translation contains no "\r\r".
        EXPECT_FALSE(sample.translation.contains(QStringLiteral("\r\r"))) << "one sense per line";
    }

    // As the popup chooses the book, both windows' labels follow it.
    NewEntryWD* entry = NewEntryWD::Instance();
    ExampleWD* example = ExampleWD::OpenInstance();
    ASSERT_NE(example, nullptr);
    // Indexed by popup index; index 2 is the separator, so its entry is a null string that the
    // loop below never reaches.
    const QString bookNames[] = {"Phrase Book", "Main Dictionary", QString(), "Spanish-English"};
    // The order 3, 1, 3, 0 goes from Spanish-first to English-first and back, then between two
    // English-first books, so labels that change only once, or only on some switches, fail.
    for (const int index : {3, 1, 3, 0}) {
        SCOPED_TRACE(bookNames[index].toStdString());
        entry->PopupDictionary()->setCurrentIndex(index);
        // Only Spanish-English, index 3, reads Spanish first; Phrase Book and Main Dictionary both
        // read English to Spanish.
        const bool spanishFirst = index == 3;
        // Both windows are checked through their common Window base, so each must have controls
        // named "WordtoTranslateLabel" and "WordTranslateLabel".
        for (const Window* w : {static_cast<const Window*>(entry), static_cast<const Window*>(example)}) {
            EXPECT_EQ(w->ControlAs<QLabel>("WordtoTranslateLabel")->text(), spanishFirst ? spanish : english);
            EXPECT_EQ(w->ControlAs<QLabel>("WordTranslateLabel")->text(), spanishFirst ? toEnglish : toSpanish);
        }
    }
}

TEST_F(NewEntryWDTest, SubmitNeedsAHeadwordAndATranslation)
{
    NewEntryWD* entry = NewEntryWD::Instance();
    auto* word = entry->ControlAs<QLineEdit>("WordtoTranslate");
    auto* translation = entry->ControlAs<QPlainTextEdit>("WordTranslate");
    auto* submit = entry->ControlAs<QPushButton>("SubmitButton");

    // The first click has both fields empty and the second has only the headword; each gives one
    // refusal dialog, so there are two in all.
    submit->click();
    word->setText("nightfall");
    submit->click();
    ASSERT_EQ(desktop.dialogs.size(), 2);
    // The fixture records each dialog's kind, message and button caption; kind 0 is the note icon.
    EXPECT_EQ(desktop.dialogs[0].kind, 0) << "the note icon";
    EXPECT_EQ(desktop.dialogs[0].message,
              "To send an entry suggestion to our language experts please be sure to fill either the \"Word\" and "
              "the \"Transation\" fields.\r\rThank you.");
    EXPECT_EQ(desktop.dialogs[0].buttonCaption, "OK");
    // A refusal leaves Submit usable and never starts the mail program.
    EXPECT_TRUE(submit->isEnabled());
    EXPECT_FALSE(mail->ran());

    // A single space counts as a headword and the keys field stays empty, yet no third dialog
    // comes: only empty headword or translation fields are refused.
    word->setText(" ");
    translation->setPlainText("anochecer");
    submit->click();
    EXPECT_EQ(desktop.dialogs.size(), 2) << "a blank is not empty; keys are never required";
}

TEST_F(NewEntryWDTest, CancelShowsTheMainWindowClosesBothAndRemembersPlaces)
{
    NewEntryWD* entry = NewEntryWD::Instance();
    // Both windows' places are set before Cancel, so each has its own stored values to check after
    // the restart.
    entry->SetTop(120);
    entry->SetLeft(90);
    QPointer<ExampleWD> example = ExampleWD::OpenInstance();
    example->SetTop(140);
    example->SetLeft(450);
    // With nothing typed, Cancel asks nothing: the main window is shown once, the example is
    // hidden or deleted (the QPointer turns null on deletion), and no new-entry instance stays
    // open.
    entry->ControlAs<QPushButton>("CancelButton")->click();
    EXPECT_EQ(mainWindowShown, 1);
    EXPECT_FALSE(example && example->isVisible());
    EXPECT_EQ(NewEntryWD::OpenInstance(), nullptr);
    // CloseAll and Restart rebuild the windows against the same preferences, so the places below
    // can only come from what was stored; "NewEntryTOP" holds the new-entry window's top.
    CloseAll();
    Restart();

    EXPECT_EQ(prefs->getIntValue("NewEntryTOP"), 120);
    NewEntryWD* again = NewEntryWD::Instance();
    EXPECT_EQ(again->Top(), 120);
    EXPECT_EQ(again->Left(), 90);
    // The example opens again with the new-entry window and takes its own stored place.
    EXPECT_EQ(ExampleWD::OpenInstance()->Top(), 140);
    EXPECT_EQ(ExampleWD::OpenInstance()->Left(), 450);
}

// Cancel with typed text asks over the new-entry window before anything
// else comes in front of it; Cancel in the question leaves the window in
// front with the keys where they were, and only a window that went brings
// the main window forward.
TEST_F(NewEntryWDTest, CancelWithTypedTextAsksOverTheWindowFirst)
{
    NewEntryWD* entry = NewEntryWD::Instance();
    // The window has to be active here, so that after the question it can be checked for being
    // active again with the keyboard focus back in the headword.
    QApplication::setActiveWindow(entry);
    ASSERT_TRUE(QTest::qWaitForWindowActive(entry));
    auto* word = entry->ControlAs<QLineEdit>("WordtoTranslate");
    word->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(word, "dusk");
    int shownWhenAsked = -1;
    // The hook runs while the question is up and records how many times the main window had been
    // shown by then; -1 stays if the question never appears.
    desktop.whileAlertShown = [&] { shownWhenAsked = mainWindowShown; };
    // False makes the question answer Cancel, keeping the window; true, below, answers to discard.
    desktop.discards = false;

    entry->ControlAs<QPushButton>("CancelButton")->click();
    ASSERT_EQ(desktop.discardQuestions.size(), 1);
    EXPECT_EQ(desktop.discardQuestions[0].window, entry) << "asked over the new-entry window";
    EXPECT_EQ(shownWhenAsked, 0) << "nothing came in front of it first";
    EXPECT_EQ(mainWindowShown, 0);
    ASSERT_TRUE(entry->isVisible());
    // The window system can hand back activation some time after the question goes, so the test
    // waits up to two seconds.
    EXPECT_TRUE(QTest::qWaitFor([entry] { return QApplication::activeWindow() == entry; }, 2000));
    EXPECT_EQ(QApplication::focusWidget(), word) << "the keys where they were";
    EXPECT_EQ(word->text(), "dusk");

    desktop.discards = true;
    entry->ControlAs<QPushButton>("CancelButton")->click();
    EXPECT_EQ(NewEntryWD::OpenInstance(), nullptr);
    EXPECT_EQ(mainWindowShown, 1) << "the main window comes forward once the window has gone";
    // Clears the hook, whose lambda refers to this test's local shownWhenAsked.
    desktop.whileAlertShown = nullptr;
}

TEST_F(NewEntryWDTest, NewEntryMailReachesTheMailProgramAndBothWindowsClose)
{
    NewEntryWD* entry = NewEntryWD::Instance();
    entry->ControlAs<QLineEdit>("WordtoTranslate")->setText("o'clock");
    // Quotes, $(...), backticks and a literal backslash-n must reach the mail unchanged; the
    // translation's line break becomes "; " in the tab-separated line below.
    entry->ControlAs<QPlainTextEdit>("WordTranslate")->setPlainText("en punto\n\"hora\" $(id) `x`");
    entry->ControlAs<QLineEdit>("Keys")->setText("clock \\n");
    // Index 3, Spanish-English, is the book named in the subject.
    entry->PopupDictionary()->setCurrentIndex(3);
    // Setting the mailbox name directly leaves no look-up to do: the recipient is this name plus
    // "@example.org".
    entry->emailWiki = "es-wiki";
    entry->SendEmail();
    // The window closes only after the mail is handed over, not during SendEmail, so the test
    // waits up to 15 seconds for it.
    EXPECT_TRUE(QTest::qWaitFor([] { return NewEntryWD::OpenInstance() == nullptr; }, 15000));
    EXPECT_EQ(ExampleWD::OpenInstance(), nullptr);
    EXPECT_EQ(mail->arguments(),
              (QList<QByteArray>{"-s", "Entry Suggestion for ES - Spanish-English", "es-wiki@example.org"}));
    // The input is the entry as shown (headword, translation lines, a "Keys:" line), then one line
    // of headword, translation and keys separated by tabs.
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
    // The alert comes only once the failing program has finished, so the test waits for it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !desktop.alerts.isEmpty(); }, 15000));
    EXPECT_TRUE(failing.ran());
    EXPECT_EQ(NewEntryWD::OpenInstance(), entry);
    EXPECT_EQ(entry->ControlAs<QLineEdit>("WordtoTranslate")->text(), "dusk");
    ASSERT_EQ(desktop.alerts.size(), 1);
    EXPECT_EQ(desktop.alerts[0].message, "Your suggestion could not be sent.");
}

// Escape closes the window as its close box does, whether no control or a
// field holds the focus: the example window goes and the place is stored.
TEST_F(NewEntryWDTest, EscapeClosesWithTheCloseHandling)
{
    // One pass sends Escape to the window itself, the other to the Keys field; CloseAll at the end
    // of each pass lets the next one start fresh.
    for (const bool fromField : {false, true}) {
        SCOPED_TRACE(fromField ? "from the keys field" : "nothing focused");
        QPointer<NewEntryWD> entry = NewEntryWD::Instance();
        // Adding the bool gives 130, then 131, so each pass's stored top can only come from that
        // pass.
        entry->SetTop(130 + fromField);
        QWidget* target = entry;
        if (fromField) {
            QApplication::setActiveWindow(entry);
            target = entry->ControlAs<QLineEdit>("Keys");
            target->setFocus();
        }
        ASSERT_NE(ExampleWD::OpenInstance(), nullptr);
        QTest::keyClick(target, Qt::Key_Escape);
        // The QPointer turns null if the window was deleted, so either deletion or hiding passes.
        EXPECT_FALSE(entry && entry->isVisible());
        EXPECT_EQ(NewEntryWD::OpenInstance(), nullptr);
        EXPECT_EQ(ExampleWD::OpenInstance(), nullptr);
        EXPECT_EQ(prefs->getIntValue("NewEntryTOP"), 130 + fromField);
        CloseAll();
    }
}

// Focus in the translation or keys field puts the caret before the first
// character with nothing selected; the headword keeps the platform's own.
TEST_F(NewEntryWDTest, TranslationAndKeysTakeTheFocusWithTheCaretAtTheStart)
{
    NewEntryWD* entry = NewEntryWD::Instance();
    QApplication::setActiveWindow(entry);
    auto* word = entry->ControlAs<QLineEdit>("WordtoTranslate");
    auto* translation = entry->ControlAs<QPlainTextEdit>("WordTranslate");
    auto* keys = entry->ControlAs<QLineEdit>("Keys");
    word->setText("dusk");
    translation->setPlainText("anochecer\ncrepúsculo");
    keys->setText("dusks");

    // Everything is selected before the focus arrives, so a caret at 0 with no selection shows
    // that the focus handling collapsed it.
    translation->selectAll();
    translation->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(translation->hasFocus());
    EXPECT_EQ(translation->textCursor().position(), 0);
    EXPECT_FALSE(translation->textCursor().hasSelection());

    // The caret sits at 5, the end of "dusks", before the focus arrives, and must move to 0.
    keys->setCursorPosition(5);
    keys->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(keys->hasFocus());
    EXPECT_EQ(keys->cursorPosition(), 0);
    EXPECT_FALSE(keys->hasSelectedText());

    // Mouse focus into the headword keeps its caret at 2, where it was left.
    word->setCursorPosition(2);
    word->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(word->hasFocus());
    EXPECT_EQ(word->cursorPosition(), 2) << "the headword is left alone";
}

// Leaving a field empty while the example window is open shows the chosen
// dictionary's sample again; a field with text, or a closed example, does nothing.
TEST_F(NewEntryWDTest, LeavingAnEmptyFieldShowsTheSampleAgain)
{
    NewEntryWD* entry = NewEntryWD::Instance();
    QApplication::setActiveWindow(entry);
    ExampleWD* example = ExampleWD::OpenInstance();
    ASSERT_NE(example, nullptr);
    auto* keys = entry->ControlAs<QLineEdit>("Keys");
    auto* word = entry->ControlAs<QLineEdit>("WordtoTranslate");
    // Focuses from and then to, so from gets a focus-out; the ASSERT inside returns only from the
    // lambda.
    const auto leave = [&](QWidget* from, QWidget* to) {
        from->setFocus();
        ASSERT_TRUE(from->hasFocus());
        to->setFocus();
    };

    // The window opens on the empty headword: leaving it shows the sample, so the keys field goes first.
    keys->setFocus();
    // Writes a marker into the example's headword, so that a refill with the sample is visible.
    SuggestionForm::setText(example->WordtoTranslate(), "scribbled over");
    keys->setText("full");
    leave(keys, word);
    EXPECT_EQ(plain(example, "WordtoTranslate"), "scribbled over") << "the field held text";

    // An emptied Keys field, left, puts the Main Dictionary sample back, replacing the marker.
    keys->clear();
    leave(keys, word);
    EXPECT_EQ(plain(example, "WordtoTranslate"), "back") << "the Main Dictionary sample again";

    // The marker goes in again, and leaving the empty headword also brings the sample back.
    SuggestionForm::setText(example->WordtoTranslate(), "scribbled over");
    leave(word, keys);
    EXPECT_EQ(plain(example, "WordtoTranslate"), "back") << "the headword field as well";

    // With the example closed, leaving an empty field must not reopen it.
    example->Close();
    leave(keys, word);
    EXPECT_EQ(ExampleWD::OpenInstance(), nullptr) << "a closed example window stays closed";
}

// Text in any of the three fields turns all three black; emptying one does not.
TEST_F(NewEntryWDTest, TextInAFieldTurnsTheThreeBlack)
{
    NewEntryWD* entry = NewEntryWD::Instance();
    // The three fields are of two control types, a line edit and a plain-text edit; the colour
    // rule covers both.
    QWidget* fields[] = {entry->WordtoTranslate(), entry->WordTranslate(), entry->Keys()};
    const auto colour = [](QWidget* field) { return field->palette().color(QPalette::Text); };
    for (QWidget* typedInto : fields) {
        SCOPED_TRACE(typedInto->objectName().toStdString());
        // Every pass turns all three fields red first, so only this pass's change can make them
        // black.
        for (QWidget* field : fields)
            SuggestionForm::setTextColor(field, Qt::red);
        // Setting empty text through SuggestionForm must leave all three red.
        SuggestionForm::setText(typedInto, QString());
        for (QWidget* field : fields)
            EXPECT_EQ(colour(field), QColor(Qt::red)) << "an empty field changes nothing";
        // Typing one character into any one field turns all three black.
        QTest::keyClicks(typedInto, "a");
        for (QWidget* field : fields)
            EXPECT_EQ(colour(field), QColor(Qt::black)) << field->objectName().toStdString();
        // Empties the field again; the next pass turns all three red before typing.
        SuggestionForm::setText(typedInto, QString());
    }
}

// The example is read by Tab as it shows: headword, translation, keys.
TEST_F(NewEntryWDTest, TabReadsTheExampleTopToBottom)
{
    NewEntryWD::Instance();
    ExampleWD* example = ExampleWD::OpenInstance();
    ASSERT_NE(example, nullptr);
    QApplication::setActiveWindow(example);
    // Starts on the headword; three Tabs must visit the translation and the keys, then wrap back
    // to the headword, so the translation field passes Tab on instead of taking it as text.
    example->WordtoTranslate()->setFocus(Qt::TabFocusReason);
    QStringList order{QApplication::focusWidget()->objectName()};
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(order.join(", ").toStdString(), "WordtoTranslate, WordTranslate, Keys, WordtoTranslate");
}

// The example window's panel: a grey frame on its edges, a strip of the
// window's background inside it along the top and left, white elsewhere.
TEST_F(NewEntryWDTest, ExamplePanelIsAGreyFrameRoundWhite)
{
    NewEntryWD::Instance();
    ExampleWD* example = ExampleWD::OpenInstance();
    ASSERT_NE(example, nullptr);
    QWidget* panel = example->ControlAs<QWidget>("Sfondo");
    ASSERT_EQ(panel->size(), QSize(276, 379));
    // Renders the panel as it is drawn, so the checks read painted pixels and not palette
    // settings.
    const QImage shown = panel->grab().toImage();
    const int w = panel->width();
    const int h = panel->height();
    const QColor grey(127, 127, 127);
    const QColor background = panel->palette().color(QPalette::Window);
    // If the window's background were white, the inner strip could not be told from the white
    // inside, and the background checks below would prove nothing.
    ASSERT_NE(background, QColor(Qt::white)) << "the strip must be told from the inside";
    // The outer ring (corners and edge midpoints) is grey. One pixel in, the top row and left
    // column are background, including their far ends at (w-2, 1) and (1, h-2). From (2, 2)
    // inward, including one pixel in from the right and bottom edges, it is white. With 276 × 379,
    // (138, 0) is grey and (1, 189) is background.
    const struct
    {
        QPoint at;
        QColor colour;
    } expected[] = {
        {{0, 0}, grey},           {{w - 1, 0}, grey},        {{0, h - 1}, grey},      {{w - 1, h - 1}, grey},
        {{w / 2, 0}, grey},       {{0, h / 2}, grey},        {{w - 1, h / 2}, grey},  {{w / 2, h - 1}, grey},
        {{1, 1}, background},     {{w / 2, 1}, background},  {{1, h / 2}, background},
        {{w - 2, 1}, background}, {{1, h - 2}, background},
        {{2, 2}, Qt::white},      {{w - 2, h - 2}, Qt::white}, {{w - 2, 2}, Qt::white}, {{2, h - 2}, Qt::white},
        {{5, 30}, Qt::white},
    };
    for (const auto& e : expected)
        EXPECT_EQ(QColor(shown.pixel(e.at)), e.colour) << e.at.x() << "," << e.at.y();
}

// The result's font goes on the headword, translation and keys as the
// result shows it: the stored name, the size in pixels, or with none stored
// the system font at its default size; the headword stays bold.
TEST_F(NewEntryWDTest, ResultFontIsAppliedAsRead)
{
    // With no font stored, the headword and translation are expected in this system font's family
    // and point size.
    const QFont system = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    {
        // The block and CloseAll end the first window, so the next Instance is built anew and
        // reads the stored font.
        NewEntryWD* entry = NewEntryWD::Instance();
        for (const char* name : {"WordtoTranslate", "WordTranslate"}) {
            const QFont font = entry->ControlAs<QWidget>(name)->font();
            EXPECT_EQ(font.family(), system.family()) << name;
            EXPECT_EQ(font.pointSizeF(), system.pointSizeF()) << name;
        }
        EXPECT_TRUE(entry->WordtoTranslate()->font().bold());
        CloseAll();
    }
    // The size is stored as a 32-bit integer and applied as a pixel size, so 21 means 21 pixels.
    prefs->setValue("MainWDTextFont", "Some Family");
    prefs->setValue("MainWDTextSize", PrefValue(qint32(21)));
    NewEntryWD* entry = NewEntryWD::Instance();
    for (const char* name : {"WordtoTranslate", "WordTranslate"}) {
        const QFont font = entry->ControlAs<QWidget>(name)->font();
        EXPECT_EQ(font.family(), "Some Family") << name;
        EXPECT_EQ(font.pixelSize(), 21) << name;
    }
    EXPECT_TRUE(entry->WordtoTranslate()->font().bold());
    // The keys field takes the same family and pixel size as the other two, but it is not bold.
    EXPECT_EQ(entry->Keys()->font().family(), "Some Family") << "the keys show entry text too";
    EXPECT_EQ(entry->Keys()->font().pixelSize(), 21);
    EXPECT_FALSE(entry->Keys()->font().bold());
    for (const char* name : {"WordtoTranslate", "WordTranslate", "Keys"}) {
        const QFont sample = ExampleWD::OpenInstance()->ControlAs<QWidget>(name)->font();
        EXPECT_EQ(sample.family(), "Some Family") << "the example's " << name;
        // The example windows take only the stored family and keep the system point size.
        EXPECT_EQ(sample.pointSizeF(), system.pointSizeF()) << "at the panel's size";
    }
    // The unfound-words list follows the same stored family and pixel size.
    UnfoundWD* unfound = UnfoundWD::Instance();
    EXPECT_EQ(unfound->ListBoxUnfoundWords()->font().family(), "Some Family");
    EXPECT_EQ(unfound->ListBoxUnfoundWords()->font().pixelSize(), 21);
}

} // namespace
