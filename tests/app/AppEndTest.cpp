// Told to end, the run ends at once: a signal neither asks nor waits — not
// for the discard question already up, not for a mail command that hangs —
// and a logout's commit asks nothing the session manager has not allowed.
// Either way the text typed in a suggestion window is kept as a draft and
// the settings are stored, as any end stores them.
#include "app/Globals.h"
#include "mainwindow/MainWindow.h"
#include "platform/desktop/Desktop.h"
#include "platform/net/ServerConfig.h"
#include "platform/window/Window.h"
#include "prefs/TolvekPrefs.h"
#include "suggest/NewEntryWD.h"
#include "tests/app/AppRun.h"
#include "tests/support/FileBytes.h"
#include "tests/support/MailStandIn.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QSessionManager>
#include <QTest>
#include <QTimer>

#include <csignal>

namespace {

using testsupport::readAll;

// Far inside what a shutdown allows before SIGKILL, and far from the faults
// it tells apart: the 3 s a quit gives the mail command, a question that
// waits for ever.
constexpr qint64 kPromptMs = 2000;

class AppEnd : public AppRun
{
protected:
    QString draftsFile() const { return dataFolder() + QStringLiteral("/Suggestion Drafts"); }

    // The new-entry window with "dusk" typed as its headword; a changed
    // "find words that" beside it.
    static NewEntryWD* typeASuggestion()
    {
        MainWindow::Instance()->kindOfSearchPOP()->setCurrentIndex(2);
        NewEntryWD* entry = NewEntryWD::Instance();
        QApplication::setActiveWindow(entry);
        entry->WordtoTranslate()->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(entry->WordtoTranslate(), "dusk");
        return entry;
    }

    static int questionsUp()
    {
        int up = 0;
        for (QWidget* widget : QApplication::topLevelWidgets())
            up += qobject_cast<QMessageBox*>(widget) && widget->isVisible() ? 1 : 0;
        return up;
    }

    void expectStored(bool draftKept)
    {
        TolvekPrefs stored(FolderItem(prefsFile()), "685");
        EXPECT_EQ(stored.getIntValue("WINkindOfSearch"), 2) << "the changed setting";
        EXPECT_GT(stored.getIntValue("WINwidth"), 0);
        if (draftKept)
            EXPECT_TRUE(readAll(draftsFile()).contains("dusk")) << "the draft: " << readAll(draftsFile()).constData();
        else
            EXPECT_FALSE(readAll(draftsFile()).contains("dusk")) << "a discarded text came back as a draft";
    }
};

TEST_F(AppEnd, SigtermWhileTheDiscardQuestionIsUpEndsTheRunAndKeepsTheDraft)
{
    QElapsedTimer sinceSignal;
    int upAtSignal = 0;
    int upAfterSignal = -1;
    const int status = runLoop([&] {
        NewEntryWD* entry = typeASuggestion();
        // The real question, with its own modal loop.
        Desktop::setForTesting(nullptr);
        QTimer::singleShot(100, [&] {
            upAtSignal = questionsUp();
            QTimer::singleShot(0, [&] { upAfterSignal = questionsUp(); });
            sinceSignal.start();
            std::raise(SIGTERM);
        });
        QTest::keyClick(entry->focusWidget(), Qt::Key_Q, Qt::ControlModifier);
    });
    const qint64 ended = sinceSignal.elapsed();
    Desktop::setForTesting(&desktop);
    ASSERT_EQ(status, 0) << "the loop ended by the signal, not by the guard";
    EXPECT_EQ(upAtSignal, 1) << "Ctrl+Q's question was up";
    EXPECT_LE(upAfterSignal, 1) << "the signal asked again";
    EXPECT_LT(ended, kPromptMs);
    EXPECT_EQ(Window::WindowCount(), 0);
    app.reset();
    expectStored(true);
}

TEST_F(AppEnd, SigtermWhileTheMailCommandHangsEndsTheRunUntoldAndKeepsTheDraft)
{
    testsupport::MailStandIn hangs(testsupport::MailStandIn::Behaviour::Hangs);
    ServerConfig config = ServerConfig::current();
    config.mailProgram = hangs.program();
    ServerConfig::setCurrent(config);
    QElapsedTimer sinceSignal;
    const int status = runLoop([&] {
        NewEntryWD* entry = typeASuggestion();
        QTest::keyClicks(entry->WordTranslate(), "anochecer");
        entry->emailWiki = QStringLiteral("wiki");
        entry->SendEmail();
        if (!QTest::qWaitFor([&] { return hangs.ran(); }, 10000))
            return;
        sinceSignal.start();
        std::raise(SIGTERM);
        std::raise(SIGTERM);  // a second one while the first is under way
    });
    const qint64 ended = sinceSignal.elapsed();
    ServerConfig::resetCurrent();
    ASSERT_TRUE(hangs.ran());
    ASSERT_EQ(status, 0) << "the loop ended by the signal, not by the guard";
    EXPECT_LT(ended, kPromptMs) << "the quit waited for the mail command";
    for (const RecordingDesktop::Alert& alert : desktop.alerts)
        ADD_FAILURE() << "an alert at the quit: " << alert.message.toStdString();
    app.reset();
    expectStored(true);
    EXPECT_TRUE(readAll(draftsFile()).contains("anochecer"));
}

// The session manager of the offscreen desktop lets nothing be asked: its
// commit keeps the draft and stores the settings while the windows stay;
// the session's end (Qt's own quit) then ends the run, storing again.
TEST_F(AppEnd, LogoutKeepsTheDraftAndTheChangedSettingUnasked)
{
    QString atCommit;
    const int status = runLoop([&] {
        NewEntryWD* entry = typeASuggestion();
        auto* manager = qApp->findChild<QSessionManager*>();
        if (!manager) {
            atCommit = "no session manager";
            return;
        }
        emit qApp->commitDataRequest(*manager);
        TolvekPrefs stored(FolderItem(prefsFile()), "685");
        atCommit = QStringLiteral("kind %1, draft %2, entry %3")
                       .arg(stored.getIntValue("WINkindOfSearch"))
                       .arg(readAll(draftsFile()).contains("dusk") ? "kept" : "missing")
                       .arg(entry->isVisible() ? "open" : "closed");
        QCoreApplication::postEvent(qApp, new QEvent(QEvent::Quit));
    });
    ASSERT_EQ(status, 0) << "the session's end ended the loop, not the guard";
    EXPECT_EQ(atCommit, "kind 2, draft kept, entry open");
    EXPECT_TRUE(desktop.discardQuestions.isEmpty()) << "asked although the session manager allowed no question";
    app.reset();
    expectStored(true);
}

} // namespace
