// A logout's commit when the session manager lets the program ask: typed
// text is asked about once; Cancel stops the logout (cancel()) and keeps the
// window and its text; Discard lets it go on with the settings stored and no
// draft of what the user threw away.
#include "mainwindow/MainWindow.h"
#include "platform/desktop/SessionCommit.h"
#include "platform/window/Window.h"
#include "prefs/TolvekPrefs.h"
#include "suggest/NewEntryWD.h"
#include "tests/app/AppRun.h"
#include "tests/support/FileBytes.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace {

using testsupport::readAll;

// The session manager's side, recorded.
struct RecordedCommit : SessionCommit
{
    bool interaction = true;
    int asked = 0;
    int released = 0;
    int cancelled = 0;
    bool allowsInteraction() override
    {
        ++asked;
        return interaction;
    }
    void release() override { ++released; }
    void cancel() override { ++cancelled; }
};

using AppSessionCommit = AppRun;

TEST_F(AppSessionCommit, CancelStopsTheLogoutAndDiscardLetsItGoOn)
{
    const QString drafts = dataFolder() + QStringLiteral("/Suggestion Drafts");
    App* a = start();
    MainWindow::Instance()->kindOfSearchPOP()->setCurrentIndex(2);
    NewEntryWD* entry = NewEntryWD::Instance();
    QApplication::setActiveWindow(entry);
    entry->WordtoTranslate()->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(entry->WordtoTranslate(), "dusk");

    desktop.discards = false;
    RecordedCommit stay;
    a->sessionCommit(stay);
    EXPECT_EQ(desktop.discardQuestions.size(), 1);
    EXPECT_EQ(stay.cancelled, 1) << "Cancel stops the logout";
    EXPECT_EQ(stay.released, 1);
    EXPECT_TRUE(entry->isVisible());
    EXPECT_EQ(qobject_cast<QLineEdit*>(entry->WordtoTranslate())->text(), "dusk");
    EXPECT_FALSE(QFile::exists(drafts));
    EXPECT_FALSE(a->quitRequested());

    desktop.discards = true;
    RecordedCommit go;
    a->sessionCommit(go);
    EXPECT_EQ(desktop.discardQuestions.size(), 2);
    EXPECT_EQ(go.cancelled, 0);
    EXPECT_EQ(go.released, 1);
    EXPECT_EQ(TolvekPrefs(FolderItem(prefsFile()), "685").getIntValue("WINkindOfSearch"), 2);
    EXPECT_TRUE(entry->isVisible()) << "the session, not the commit, ends the run";

    // The session's end then: nothing asked again, nothing kept of the text.
    ASSERT_TRUE(a->End(App::Presence::NobodyAtHand));
    EXPECT_FALSE(a->End(App::Presence::NobodyAtHand)) << "a second end while one is under way";
    EXPECT_EQ(desktop.discardQuestions.size(), 2);
    EXPECT_FALSE(readAll(drafts).contains("dusk"));
    EXPECT_EQ(Window::WindowCount(), 0);
    app->Event_Close();
    app.reset();
}

} // namespace
