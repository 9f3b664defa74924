// The modify-entry sheet: the shared form, filling from an entry, the ways it
// closes, the step to a new entry, and the change mail it hands over (the
// rest of the program working meanwhile).
#include "suggest/ExampleWD.h"
#include "suggest/ModifyEntryWD.h"
#include "suggest/NewEntryWD.h"
#include "tests/suggest/SuggestFixture.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Each test opens its sheet through OpenSheet. TearDown runs the fixture's own teardown first and
// releases the parent only after it, so the parent still exists while that teardown runs.
class ModifyEntryWDTest : public SuggestFixture
{
protected:
    // Shows a 680x520 parent and shows the sheet from ModifyEntryWD::Instance within it. It then
    // fills the sheet with the entry "back", whose translation holds two senses joined by "; ",
    // with keys "backs" in "Main Dictionary". The tests below check against these exact values.
    ModifyEntryWD* OpenSheet()
    {
        parent = std::make_unique<QWidget>();
        parent->resize(680, 520);
        parent->show();
        // Instance is asked again on every OpenSheet call, so a loop that closes the sheet and
        // opens another works with the pointer returned now, not an earlier one.
        ModifyEntryWD* sheet = ModifyEntryWD::Instance();
        sheet->ShowWithin(parent.get());
        sheet->FillWithEntry("back", "espalda; parte posterior", "backs", "Main Dictionary");
        return sheet;
    }

    void TearDown() override
    {
        SuggestFixture::TearDown();
        parent.reset();
    }

    // Owns the widget the sheet is shown within. OpenSheet replaces it, so a second call inside
    // one test releases the first parent.
    std::unique_ptr<QWidget> parent;
};

TEST_F(ModifyEntryWDTest, FormHasItsDesignAndLegend)
{
    ModifyEntryWD* sheet = OpenSheet();
    // The size checked is that of Content, not of the sheet window itself.
    EXPECT_EQ(sheet->Content()->size(), QSize(616, 513));
    EXPECT_TRUE(sheet->isModal());
    EXPECT_EQ(sheet->ControlAs<QLineEdit>("WordtoTranslate")->geometry(), QRect(20, 46, 576, 26));
    EXPECT_TRUE(sheet->ControlAs<QLineEdit>("WordtoTranslate")->font().bold());
    EXPECT_EQ(sheet->ControlAs<QPlainTextEdit>("WordTranslate")->geometry(), QRect(20, 108, 576, 133));
    EXPECT_EQ(sheet->ControlAs<QLineEdit>("Keys")->geometry(), QRect(20, 367, 576, 22));
    EXPECT_EQ(sheet->ControlAs<QLabel>("WordTranslateLabel")->text(), "Spanish translation:");
    EXPECT_EQ(sheet->ControlAs<QLabel>("WordtoTranslateLabel")->text(), "English entry:");
    EXPECT_EQ(sheet->ControlAs<QPushButton>("SubmitButton")->geometry(), QRect(514, 473, 82, 20));
    EXPECT_TRUE(sheet->ControlAs<QPushButton>("SubmitButton")->isDefault());
    EXPECT_EQ(sheet->ControlAs<QPushButton>("OtherActionButton")->text(), "Suggest New Entry...");

    const QColor grey(147, 147, 147);
    // The abbreviation labels are addressed by index 0 to 3. Index 1 ends with two newlines and
    // index 3 holds only two, so every label text spans three lines even where its entries run
    // out.
    EXPECT_EQ(sheet->ControlAs<QLabel>("Abbreviation", 0)->text(), "(n) noun\n(v) verb\n(a) adjective");
    EXPECT_EQ(sheet->ControlAs<QLabel>("Abbreviation", 1)->text(), "(av) adverb\n\n");
    EXPECT_EQ(sheet->ControlAs<QLabel>("Abbreviation", 3)->text(), "\n\n");
    EXPECT_EQ(sheet->ControlAs<QLabel>("Abbreviation", 2)->geometry(), QRect(312, 282, 140, 55));
    // All four abbreviation labels share the grey 147,147,147, as do the two heading labels below.
    // KeysLabel is the one checked for black.
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(sheet->ControlAs<QLabel>("Abbreviation", k)->palette().color(QPalette::WindowText), grey);
    EXPECT_EQ(sheet->ControlAs<QLabel>("AbbreviationsLabel")->palette().color(QPalette::WindowText), grey);
    EXPECT_EQ(sheet->ControlAs<QLabel>("InfokeysLabel")->palette().color(QPalette::WindowText), grey);
    EXPECT_EQ(sheet->ControlAs<QLabel>("KeysLabel")->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    EXPECT_EQ(sheet->theAbbreviations, "");
}

// The stored translation "espalda; parte posterior" is split at "; " into one sense per line in
// the editor. The hidden OldTranslate keeps the senses joined by a carriage return, and OldWord
// keeps the opened word, for the OLD part of the change mail.
TEST_F(ModifyEntryWDTest, FilledOneSensePerLineWithTheOpenedEntryKept)
{
    ModifyEntryWD* sheet = OpenSheet();
    EXPECT_EQ(sheet->ControlAs<QLineEdit>("WordtoTranslate")->text(), "back");
    EXPECT_EQ(sheet->ControlAs<QPlainTextEdit>("WordTranslate")->toPlainText(), "espalda\nparte posterior");
    EXPECT_EQ(sheet->ControlAs<QLineEdit>("Keys")->text(), "backs");
    EXPECT_EQ(sheet->ControlAs<QLineEdit>("OldWord")->text(), "back");
    EXPECT_EQ(sheet->ControlAs<QLineEdit>("OldTranslate")->text(), "espalda\rparte posterior");
    EXPECT_FALSE(sheet->ControlAs<QLineEdit>("OldTranslate")->isVisible());
    EXPECT_EQ(sheet->ControlAs<QLabel>("SelectedDictionaryLabel")->text(), "Main Dictionary");
}

TEST_F(ModifyEntryWDTest, EscapeCancelAndCloseCommandCloseIt)
{
    // Way 0 is Escape in the focused Keys field, way 1 the Cancel button, way 2 the close command.
    // Each pass opens its own sheet, and CloseAll clears up before the next pass.
    for (int way = 0; way < 3; ++way) {
        // QPointer becomes null if the sheet is deleted on closing, so the check below accepts a
        // sheet that was deleted as well as one that was only hidden.
        QPointer<ModifyEntryWD> sheet = OpenSheet();
        if (way == 0) {
            sheet->activateWindow();
            sheet->ControlAs<QLineEdit>("Keys")->setFocus();
            QTest::keyClick(sheet->ControlAs<QLineEdit>("Keys"), Qt::Key_Escape);
        } else if (way == 1) {
            sheet->ControlAs<QPushButton>("CancelButton")->click();
        } else {
            // The close command is expected to return false while closing the sheet.
            EXPECT_FALSE(sheet->_MenuFileClose_Action());
        }
        EXPECT_FALSE(sheet && sheet->isVisible()) << "way " << way;
        CloseAll();
    }
}

TEST_F(ModifyEntryWDTest, SuggestNewEntryOpensTheNewEntryWindowAndCloses)
{
    QPointer<ModifyEntryWD> sheet = OpenSheet();
    // With nothing edited, the click closes the sheet and opens NewEntryWD with an empty word
    // field.
    sheet->ControlAs<QPushButton>("OtherActionButton")->click();
    EXPECT_FALSE(sheet && sheet->isVisible());
    ASSERT_NE(NewEntryWD::OpenInstance(), nullptr);
    EXPECT_EQ(NewEntryWD::OpenInstance()->ControlAs<QLineEdit>("WordtoTranslate")->text(), "")
        << "nothing typed is carried over";
}

// New Entry opens once the sheet has gone, so the main window its closing
// activates does not come in front of it; with typed text kept by Cancel in
// the question, the sheet stays and nothing opens.
TEST_F(ModifyEntryWDTest, SuggestNewEntryOpensOnlyOnceTheSheetHasGone)
{
    QPointer<ModifyEntryWD> sheet = OpenSheet();
    sheet->ControlAs<QLineEdit>("WordtoTranslate")->setText("backs");
    // With discards false, the discard question is answered by keeping the text. The sheet edited
    // to "backs" therefore stays, and no new-entry window opens.
    desktop.discards = false;
    sheet->ControlAs<QPushButton>("OtherActionButton")->click();
    ASSERT_EQ(desktop.discardQuestions.size(), 1);
    ASSERT_TRUE(sheet && sheet->isVisible());
    EXPECT_EQ(NewEntryWD::OpenInstance(), nullptr) << "opened behind a sheet the user kept";

    bool sheetGoneWhenShown = false;
    // Runs when the sheet emits Closed and records whether NewEntryWD was still unopened at that
    // moment. It is connected before the second click so it sees that close.
    QObject::connect(sheet.data(), &Window::Closed, [&] { sheetGoneWhenShown = NewEntryWD::OpenInstance() == nullptr; });
    desktop.discards = true;
    sheet->ControlAs<QPushButton>("OtherActionButton")->click();
    EXPECT_FALSE(sheet && sheet->isVisible());
    EXPECT_TRUE(sheetGoneWhenShown) << "New Entry opened before the sheet closed";
    ASSERT_NE(NewEntryWD::OpenInstance(), nullptr);
    EXPECT_TRUE(NewEntryWD::OpenInstance()->isVisible());
}

TEST_F(ModifyEntryWDTest, ChangeMailReachesTheMailProgramAndTheSheetCloses)
{
    QPointer<ModifyEntryWD> sheet = OpenSheet();
    // The new word mixes an apostrophe, double quotes, a dollar sign, a backslash and ñ. The
    // expected body shows them passed unaltered, with ñ as the UTF-8 bytes c3 b1.
    sheet->ControlAs<QLineEdit>("WordtoTranslate")->setText("back's \"$HOME\" \\ \u00F1");
    sheet->emailWiki = "wiki";
    sheet->SendEmail();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !sheet || !sheet->isVisible(); }, 15000));
    EXPECT_TRUE(desktop.discardQuestions.isEmpty()) << "a sent suggestion closes unasked";
    // The subject is "Entry Modify for ES - " followed by the dictionary label that OpenSheet
    // filled in.
    EXPECT_EQ(mail->arguments(),
              (QList<QByteArray>{"-s", "Entry Modify for ES - Main Dictionary", "wiki@example.org"}));
    // OLD and NEW each appear twice: first one sense per line with a Keys line, then tab-separated
    // with the senses rejoined by "; ". MODIFIES says yes only for Word, the one field changed
    // here.
    const QByteArray expected = "---------- ENTRY APPEAREANCE: ------------\n\n"
                                "OLD:\nback\nespalda\nparte posterior\nKeys: backs\n\n"
                                "NEW:\nback's \"$HOME\" \\ \xc3\xb1\nespalda\nparte posterior\nKeys: backs\n\n"
                                "---------------- MODIFIES: ----------------\n\n"
                                "Word: yes\nTranslation: no\nKeys: no\n\n"
                                "---------- TAB-SEPARATED ENTRY: ----------\n\n"
                                "OLD:\nback\tespalda; parte posterior\tbacks\n\n"
                                "NEW:\nback's \"$HOME\" \\ \xc3\xb1\tespalda; parte posterior\tbacks\n\n";
    EXPECT_EQ(mail->input(), expected);
}

TEST_F(ModifyEntryWDTest, FailingOrHangingMailProgramKeepsTheSheetAndItsText)
{
    // A failing and then a hanging mail program are tried, each with a 500 ms timeout and a
    // freshly opened sheet. The final check expects exactly two alerts, one from each pass.
    for (auto behaviour : {testsupport::MailStandIn::Behaviour::Fails, testsupport::MailStandIn::Behaviour::Hangs}) {
        testsupport::MailStandIn broken(behaviour);
        useMailProgram(broken.program());
        SuggestContext::current().mailTimeoutMs = 500;
        ModifyEntryWD* sheet = OpenSheet();
        sheet->ControlAs<QLineEdit>("Keys")->setText("backs spine");
        const qsizetype alertsBefore = desktop.alerts.size();
        sheet->SendEmail();
        EXPECT_TRUE(QTest::qWaitFor([&] { return desktop.alerts.size() > alertsBefore; }, 15000));
        EXPECT_TRUE(sheet->isVisible());
        EXPECT_TRUE(sheet->isEnabled());
        EXPECT_EQ(sheet->ControlAs<QLineEdit>("Keys")->text(), "backs spine");
        EXPECT_TRUE(sheet->ControlAs<QPushButton>("SubmitButton")->isEnabled());
        ASSERT_FALSE(desktop.alerts.isEmpty());
        EXPECT_EQ(desktop.alerts.last().message, "Your suggestion could not be sent.");
        // With a 500 ms timeout the explanation names "1 s", so a timeout under a second is shown
        // as a whole second.
        if (behaviour == testsupport::MailStandIn::Behaviour::Hangs)
            EXPECT_TRUE(desktop.alerts.last().explanation.startsWith(
                QStringLiteral("The mail program \u201C%1\u201D did not finish in the 1 s allowed").arg(broken.program())))
                << desktop.alerts.last().explanation.toStdString();
        CloseAll();
    }
    EXPECT_EQ(desktop.alerts.size(), 2);
}

// Debian comes without a mail command: trying again later cannot help, so
// the alert names the command that is missing.
TEST_F(ModifyEntryWDTest, AMissingMailProgramIsNamed)
{
    // A path that does not exist makes the mail command missing. The explanation quotes the path
    // verbatim and tells the user the text is still in the window.
    useMailProgram("/nonexistent/bin/mail");
    ModifyEntryWD* sheet = OpenSheet();
    sheet->emailWiki = "wiki";
    sheet->SendEmail();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !desktop.alerts.isEmpty(); }, 15000));
    EXPECT_EQ(desktop.alerts[0].message, "Your suggestion could not be sent.");
    EXPECT_EQ(desktop.alerts[0].explanation,
              "No mail program was found: the command \u201C/nonexistent/bin/mail\u201D is not installed (on Debian, "
              "install bsd-mailx or mailutils). Your text is still in the window.");
    EXPECT_TRUE(sheet->isVisible());
}

TEST_F(ModifyEntryWDTest, WhileASlowMailProgramRunsTheRestWorksAndAQuitEndsIt)
{
    testsupport::MailStandIn slow(testsupport::MailStandIn::Behaviour::Hangs);
    useMailProgram(slow.program());
    // A 30 s timeout outlasts every wait in this test, so the timeout never ends the hanging run
    // and only the quit does.
    SuggestContext::current().mailTimeoutMs = 30000;
    QPointer<ModifyEntryWD> sheet = OpenSheet();
    sheet->emailWiki = "wiki";
    Window* other = ExampleWD::Instance();
    other->Show();

    QElapsedTimer clock;
    clock.start();
    sheet->SendEmail();
    // SendEmail returns in under a second although the mail program hangs, so it does not wait for
    // the program to finish.
    EXPECT_LT(clock.elapsed(), 1000) << "the window waits, the program does not";
    ASSERT_TRUE(QTest::qWaitFor([&] { return slow.ran(); }, 10000));
    // Only the central widget is disabled while sending. The busy cursor marks the wait, and the
    // other window stays usable.
    EXPECT_FALSE(sheet->centralWidget()->isEnabled()) << "nothing to change while the mail goes out";
    EXPECT_TRUE(sheet->isEnabled()) << "its commands, Quit among them, stay in reach";
    EXPECT_EQ(sheet->cursor().shape(), Qt::BusyCursor);
    EXPECT_TRUE(other->isEnabled());
    // A 10 ms timer over a 200 ms wait would fire about 20 times. At least 5 ticks shows the event
    // loop keeps running during the send.
    int ticks = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] { ++ticks; });
    tick.start(10);
    QTest::qWait(200);
    EXPECT_GE(ticks, 5) << "the event loop goes on";
    // A plain Close while the mail program runs leaves the sheet visible.
    sheet->Close();
    QCoreApplication::processEvents();
    EXPECT_TRUE(sheet && sheet->isVisible()) << "a plain close waits for the mail program";

    // A quit is obeyed within a few seconds, and the user learns the
    // suggestion did not go.
    clock.restart();
    // CloseAllForQuit returns true and ends the wait where Close did not. Sending the posted
    // DeferredDelete events lets windows scheduled for deletion actually go, so the QPointer may
    // become null.
    EXPECT_TRUE(Window::CloseAllForQuit());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_LT(clock.elapsed(), 5000) << "a quit waits a few seconds at most";
    EXPECT_FALSE(sheet && sheet->isVisible());
    // Exactly one alert is expected, the one reporting the quit; the timeout never fired.
    ASSERT_EQ(desktop.alerts.size(), 1);
    EXPECT_EQ(desktop.alerts[0].message, "Your suggestion could not be sent.");
    EXPECT_EQ(desktop.alerts[0].explanation,
              QStringLiteral("The program was quit before the mail program \u201C%1\u201D finished handing it over.")
                  .arg(slow.program()));
}

TEST_F(ModifyEntryWDTest, AQuitLetsAMailProgramAboutToFinishHandItOver)
{
    // The Slow behaviour finishes on its own, and quitGraceMs bounds how long a quit waits for it.
    testsupport::MailStandIn slow(testsupport::MailStandIn::Behaviour::Slow);
    useMailProgram(slow.program());
    // A grace far beyond the stand-in's second, so a slow machine still
    // sees it finish within it.
    SuggestContext::current().quitGraceMs = 30000;
    QPointer<ModifyEntryWD> sheet = OpenSheet();
    sheet->emailWiki = "wiki";
    sheet->SendEmail();
    ASSERT_TRUE(QTest::qWaitFor([&] { return slow.ran(); }, 10000));
    // The quit waits within quitGraceMs for the program to finish. So no alert is raised, and the
    // program received the mail text.
    EXPECT_TRUE(Window::CloseAllForQuit());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(sheet && sheet->isVisible());
    EXPECT_TRUE(desktop.alerts.isEmpty()) << "it was sent";
    EXPECT_FALSE(slow.input().isEmpty());
}

} // namespace
