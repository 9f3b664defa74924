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

class ModifyEntryWDTest : public SuggestFixture
{
protected:
    ModifyEntryWD* OpenSheet()
    {
        parent = std::make_unique<QWidget>();
        parent->resize(680, 520);
        parent->show();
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

    std::unique_ptr<QWidget> parent;
};

TEST_F(ModifyEntryWDTest, FormHasItsDesignAndLegend)
{
    ModifyEntryWD* sheet = OpenSheet();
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
    EXPECT_EQ(sheet->ControlAs<QLabel>("Abbreviation", 0)->text(), "(n) noun\n(v) verb\n(a) adjective");
    EXPECT_EQ(sheet->ControlAs<QLabel>("Abbreviation", 1)->text(), "(av) adverb\n\n");
    EXPECT_EQ(sheet->ControlAs<QLabel>("Abbreviation", 3)->text(), "\n\n");
    EXPECT_EQ(sheet->ControlAs<QLabel>("Abbreviation", 2)->geometry(), QRect(312, 282, 140, 55));
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(sheet->ControlAs<QLabel>("Abbreviation", k)->palette().color(QPalette::WindowText), grey);
    EXPECT_EQ(sheet->ControlAs<QLabel>("AbbreviationsLabel")->palette().color(QPalette::WindowText), grey);
    EXPECT_EQ(sheet->ControlAs<QLabel>("InfokeysLabel")->palette().color(QPalette::WindowText), grey);
    EXPECT_EQ(sheet->ControlAs<QLabel>("KeysLabel")->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    EXPECT_EQ(sheet->theAbbreviations, "");
}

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
    for (int way = 0; way < 3; ++way) {
        QPointer<ModifyEntryWD> sheet = OpenSheet();
        if (way == 0) {
            sheet->activateWindow();
            sheet->ControlAs<QLineEdit>("Keys")->setFocus();
            QTest::keyClick(sheet->ControlAs<QLineEdit>("Keys"), Qt::Key_Escape);
        } else if (way == 1) {
            sheet->ControlAs<QPushButton>("CancelButton")->click();
        } else {
            EXPECT_FALSE(sheet->_MenuFileClose_Action());
        }
        EXPECT_FALSE(sheet && sheet->isVisible()) << "way " << way;
        CloseAll();
    }
}

TEST_F(ModifyEntryWDTest, SuggestNewEntryOpensTheNewEntryWindowAndCloses)
{
    QPointer<ModifyEntryWD> sheet = OpenSheet();
    sheet->ControlAs<QPushButton>("OtherActionButton")->click();
    EXPECT_FALSE(sheet && sheet->isVisible());
    ASSERT_NE(NewEntryWD::OpenInstance(), nullptr);
    EXPECT_EQ(NewEntryWD::OpenInstance()->ControlAs<QLineEdit>("WordtoTranslate")->text(), "")
        << "nothing typed is carried over";
}

TEST_F(ModifyEntryWDTest, ChangeMailReachesTheMailProgramAndTheSheetCloses)
{
    QPointer<ModifyEntryWD> sheet = OpenSheet();
    sheet->ControlAs<QLineEdit>("WordtoTranslate")->setText("back's \"$HOME\" \\ \u00F1");
    sheet->emailWiki = "wiki";
    sheet->SendEmail();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !sheet || !sheet->isVisible(); }, 15000));
    EXPECT_EQ(mail->arguments(),
              (QList<QByteArray>{"-s", "Entry Modify for ES - Main Dictionary", "wiki@example.org"}));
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
        CloseAll();
    }
    EXPECT_EQ(desktop.alerts.size(), 2);
}

TEST_F(ModifyEntryWDTest, WhileASlowMailProgramRunsTheRestWorksAndAQuitEndsIt)
{
    testsupport::MailStandIn slow(testsupport::MailStandIn::Behaviour::Hangs);
    useMailProgram(slow.program());
    SuggestContext::current().mailTimeoutMs = 30000;
    QPointer<ModifyEntryWD> sheet = OpenSheet();
    sheet->emailWiki = "wiki";
    Window* other = ExampleWD::Instance();
    other->Show();

    QElapsedTimer clock;
    clock.start();
    sheet->SendEmail();
    EXPECT_LT(clock.elapsed(), 1000) << "the window waits, the program does not";
    ASSERT_TRUE(QTest::qWaitFor([&] { return slow.ran(); }, 10000));
    EXPECT_FALSE(sheet->isEnabled()) << "nothing to change while the mail goes out";
    EXPECT_EQ(sheet->cursor().shape(), Qt::BusyCursor);
    EXPECT_TRUE(other->isEnabled());
    int ticks = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] { ++ticks; });
    tick.start(10);
    QTest::qWait(200);
    EXPECT_GE(ticks, 5) << "the event loop goes on";
    sheet->Close();
    QCoreApplication::processEvents();
    EXPECT_TRUE(sheet && sheet->isVisible()) << "a plain close waits for the mail program";

    clock.restart();
    EXPECT_TRUE(Window::CloseAllForQuit());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_LT(clock.elapsed(), 2000) << "a quit does not wait for the mail program";
    EXPECT_FALSE(sheet && sheet->isVisible());
    EXPECT_TRUE(desktop.alerts.isEmpty());
}

} // namespace
