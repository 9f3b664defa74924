// The end of a run, whichever way it comes — Quit, a signal, a logout, Qt's
// own quit — through one step, storeForNextRun, so every way stores the same.
#include "app/App.h"

#include "app/AppLog.h"
#include "app/Globals.h"
#include "app/QuitReport.h"
#include "mainwindow/MainWindow.h"
#include "platform/core/RuntimeException.h"
#include "platform/database/Valentina.h"
#include "platform/desktop/Desktop.h"
#include "platform/desktop/SessionCommit.h"
#include "platform/window/Window.h"
#include "prefs/PrefKeys.h"
#include "prefs/TolvekPrefs.h"
#include "suggest/SuggestContext.h"
#include "suggest/SuggestionDraft.h"
#include "suggest/SuggestionWindow.h"
#include "ui/Locales.h"

#include <QCoreApplication>
#include <QThread>

namespace {

QString draftsNotKeptText()
{
    return Locales::translated("App", "kDraftsNotKeptTEXT", u"Your unsent suggestion could not be kept.");
}

QString quitReportText()
{
    return Locales::translated("App", "kQuitReportTEXT",
                               u"When the program last ended, not everything could be saved.");
}

// The suggestion windows open now.
QList<QPointer<SuggestionWindow>> openSuggestionWindows()
{
    QList<QPointer<SuggestionWindow>> found;
    for (int i = 0; Window* window = Window::WindowAt(i); ++i) {
        if (auto* suggestion = qobject_cast<SuggestionWindow*>(window))
            found << suggestion;
    }
    return found;
}

} // namespace

bool App::Quit()
{
    if (m_options.quit) {
        const bool quitting = m_options.quit();
        if (quitting)
            m_quitRequested = true;
        return quitting;
    }
    if (m_ending)
        return true;
    // A signal while a question is up ends the run meanwhile: the question
    // then returns as if cancelled, and this quit has nothing left to do.
    if (!Window::ConfirmQuitAll())
        return m_ending;
    End(Presence::UserAtHand);
    return true;
}

bool App::End(Presence presence)
{
    if (!storeAndClose(presence))
        return false;
    // Every loop ends, a question or alert's among them; outside a loop
    // (a test's own calls) there is none to end.
    if (QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(0);
    return true;
}

bool App::storeAndClose(Presence presence)
{
    if (m_ending)
        return false;
    m_ending = true;
    m_quitRequested = true;
    storeForNextRun(presence, true);
    return true;
}

void App::sessionCommit(SessionCommit& commit)
{
    if (m_ending)
        return;
    if (commit.allowsInteraction()) {
        const bool goOn = Window::ConfirmQuitAll();
        commit.release();
        if (!goOn) {
            commit.cancel();
            return;
        }
    }
    // The session ends the run later (or carries on, when another program
    // stopped the logout): the windows stay until then.
    storeForNextRun(Presence::NobodyAtHand, false);
}

void App::storeForNextRun(Presence presence, bool closeWindows)
{
    const bool userAtHand = presence == Presence::UserAtHand;
    QStringList notStored;
    const auto failed = [&](const QString& what, const QString& why) {
        qCWarning(lcApp).noquote() << what << why;
        if (userAtHand)
            Desktop::alert(what, why, 2, QString());
        else
            notStored << what + QLatin1Char(' ') + why;
    };

    // A suggestion the mail program has not taken stays in its window, and
    // what the user typed and did not send is kept for that window's next opening.
    // A logout's commit lets a mail under way go on: the run may go on too.
    const QList<QPointer<SuggestionWindow>> suggestions = openSuggestionWindows();
    for (const QPointer<SuggestionWindow>& window : suggestions) {
        if (window && closeWindows)
            window->FinishMailForQuit(userAtHand);
    }
    QMap<QString, SuggestionDraft> drafts;
    for (const QPointer<SuggestionWindow>& window : suggestions) {
        if (!window)
            continue;
        if (const std::optional<SuggestionDraft> draft = window->Draft())
            drafts.insert(window->DraftKind(), *draft);
    }
    const QString draftsPath = SuggestContext::current().draftsPath;
    if (!drafts.isEmpty() && !draftsPath.isEmpty()) {
        try {
            SuggestionDrafts::keep(draftsPath, drafts);
        } catch (const IOException& e) {
            failed(draftsNotKeptText(), e.Message());
        }
    }

    // A start-up that stopped early has no window state or settings to keep.
    const bool started = !percorsoDB.isNull() && prefs;
    if (started && m_mainWindow) {
        const QString why = m_mainWindow->StoreForNextRun();
        if (!why.isEmpty()) {
            if (userAtHand)
                m_mainWindow->TellSnapshotNotSaved(why);
            else
                failed(MainWindow::SnapshotNotSavedText(), why);
        }
    }
    // Each window puts its place into the settings as it closes.
    if (closeWindows)
        Window::CloseAllForQuit(false);
    if (started) {
        if (Globals::seldict2)
            prefs->setValue(PrefKeys::selectedDictionaries, PrefValue(Globals::seldict2));
        if (Globals::unfoundWord)
            prefs->setValue(PrefKeys::UnfoundedWords, PrefValue(Globals::unfoundWord));
        try {
            prefs->writeToFile();
        } catch (const IOException& e) {
            if (userAtHand)
                tellPrefsNotSaved(e.Message());
            else
                failed(prefsNotSavedText(), e.Message());
        }
    }
    if (!notStored.isEmpty() && !QuitReport::keep(quitReportFolders(), notStored))
        qCWarning(lcApp) << "what was not saved could not be kept to tell at the next start either";
}

void App::Event_Close()
{
    // A quit the program did not start itself stores as a signal's does.
    if (!m_ending && !percorsoDB.isNull())
        storeAndClose(Presence::NobodyAtHand);
    if (m_engineStarted) {
        Valentina::ShutDown();
        m_engineStarted = false;
    }
}

QStringList App::quitReportFolders() const
{
    return {EIFolder.AbsolutePath(), EIFolder2.AbsolutePath()};
}

void App::tellQuitReport()
{
    const QStringList lines = QuitReport::take(quitReportFolders());
    if (!lines.isEmpty())
        Desktop::alert(quitReportText(), lines.join(QLatin1Char('\n')), 2, QString());
}
