/*
 * Builds one named opener for each window the tests check, each opening its window as the
 * program's command does and returning it for inspection. Most openers take the window's
 * Instance() and call Show(). The new-version window is made fresh with Window::New and filled
 * before showing. The modify-entry window and the selection sheet are shown against
 * MainWindow::Instance(), and the new-entry and example windows are returned without a Show call.
 * forEachPage then walks a window's pages for a check, and closeOpened shuts what an opener opened
 * so the next opener starts from nothing open.
 */
#include "tests/app/WindowOpeners.h"

#include "app/AboutBox.h"
#include "app/CreditsWindow.h"
#include "mainwindow/FindFieldWindow.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/SelectDictionariesWD.h"
#include "preferences/PreferencesWD.h"
#include "preferences/VersionCheckResultsWD.h"
#include "suggest/ExampleWD.h"
#include "suggest/ModifyEntryWD.h"
#include "suggest/NewEntryWD.h"
#include "suggest/UnfoundWD.h"

#include "platform/window/PagePanel.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

std::vector<WindowOpener> everyWindowOpener()
{
    return {
        {"about", [] { Window* w = AboutBox::Instance(); w->Show(); return w; }},
        {"credits", [] { Window* w = CreditsWindow::Instance(); w->Show(); return w; }},
        {"preferences", [] { Window* w = PreferencesWD::Instance(); w->Show(); return w; }},
        {"new version",
         [] {
             // A fresh object, not an Instance(), so Fill must run before Show to give the window
             // its address, version and note text.
             auto* w = Window::New<VersionCheckResultsWD>();
             w->Fill(QStringLiteral("https://example.org/dl"), QStringLiteral("Version 903"), QStringLiteral("New"));
             w->Show();
             return w;
         }},
        {"modify entry",
         [] {
             ModifyEntryWD* w = ModifyEntryWD::Instance();
             w->ShowWithin(MainWindow::Instance());
             return w;
         }},
        {"new entry", [] { return NewEntryWD::Instance(); }},
        {"example", [] { return ExampleWD::Instance(); }},
        {"selection sheet",
         [] {
             SelectDictionariesWD* w = SelectDictionariesWD::Instance();
             w->prompt(MainWindow::Instance());
             return w;
         }},
        {"find in field", [] { Window* w = FindFieldWindow::Instance(); w->Show(); return w; }},
        {"unfound words", [] { Window* w = UnfoundWD::Instance(); w->Show(); return w; }},
    };
}

void forEachPage(Window* window, const std::function<void(int page)>& check)
{
    // findChild searches every descendant and returns the first PagePanel found, or null; with
    // none the window is checked once, as page 0.
    auto* pages = window->findChild<PagePanel*>();
    if (!pages) {
        check(0);
        return;
    }
    for (int page = 0; page < pages->count(); ++page) {
        // The page is switched before the check, so the check measures the page actually shown.
        pages->SetValue(page);
        check(page);
    }
}

void closeOpened(Window* window)
{
    window->Close();
    if (ExampleWD* example = ExampleWD::OpenInstance())
        example->Close();
    QCoreApplication::processEvents();
    // processEvents alone does not run deleteLater requests, so DeferredDelete events are sent
    // explicitly and the closed windows are destroyed before the next opener runs.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QRect availableArea()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}
