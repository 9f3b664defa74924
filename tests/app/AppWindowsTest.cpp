// The program's windows as a Linux desktop shows them: each titled for what it
// is, so a task bar and Alt+Tab tell them apart (never the executable's name
// or a placeholder), and with the program's icon; with a window without a menu bar
// in front, the application's shortcuts still work.
#include "app/AboutBox.h"
#include "app/AppTypeConst.h"
#include "app/Globals.h"
#include "app/Menu.h"
#include "app/CreditsWindow.h"
#include "app/EISplashScreenWD.h"
#include "mainwindow/MainWindow.h"
#include "platform/desktop/Desktop.h"
#include "platform/menus/MenuDispatch.h"
#include "platform/window/Window.h"
#include "prefs/TolvekPrefs.h"
#include "preferences/VersionCheckResultsWD.h"
#include "suggest/ExampleWD.h"
#include "suggest/ModifyEntryWD.h"
#include "suggest/NewEntryWD.h"
#include "suggest/UnfoundWD.h"
#include "tests/app/AppRun.h"
#include "ui/ProjectResources.h"
#include "ui/WindowMenuItem.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>
#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QWindow>
#include <functional>

namespace {

using AppWindows = AppRun;

const QString kProgram = QStringLiteral("English-Spanish Dictionary");

void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(AppWindows, EveryWindowIsTitledForWhatItIsAndCarriesTheIcon)
{
    start();
    const QImage icon = ProjectResources::ProgramIcon(AppTypeConst::buildEdition()).toImage();
    ASSERT_FALSE(icon.isNull());
    const struct
    {
        const char* name;
        std::function<Window*()> open;
        QString title;
    } rows[] = {
        {"main", [] { return MainWindow::Instance(); }, kProgram},
        {"about", [] { Window* w = AboutBox::Instance(); w->Show(); return w; }, "About " + kProgram},
        {"credits", [] { Window* w = CreditsWindow::Instance(); w->Show(); return w; }, QStringLiteral("Credits")},
        {"splash", [] { Window* w = EISplashScreenWD::Instance(); w->Show(); return w; }, kProgram},
        {"new version",
         [] {
             auto* w = Window::New<VersionCheckResultsWD>();
             w->Fill(QStringLiteral("https://example.org/dl"), QStringLiteral("Version 903"), QStringLiteral("New"));
             w->Show();
             return w;
         },
         QStringLiteral("Software Update")},
        {"modify entry",
         [] {
             ModifyEntryWD* w = ModifyEntryWD::Instance();
             w->ShowWithin(MainWindow::Instance());
             return w;
         },
         QStringLiteral("Suggest a Change \u2014 ") + kProgram},
        {"new entry", [] { Window* w = NewEntryWD::Instance(); w->Show(); return w; },
         QStringLiteral("New Entry \u2014 ") + kProgram},
        {"example", [] { return ExampleWD::Instance(); }, QStringLiteral("Example")},
        {"unfound words", [] { Window* w = UnfoundWD::Instance(); w->Show(); return w; },
         QStringLiteral("Words Not Found")},
    };
    QStringList titles;
    for (const auto& row : rows) {
        // The splash stands for the program as it starts.
        if (std::string(row.name) != "splash") {
            EXPECT_FALSE(titles.contains(row.title)) << row.name << ": told apart from the others";
            titles << row.title;
        }
        QPointer<Window> window = row.open();
        ASSERT_TRUE(window) << row.name;
        EXPECT_EQ(window->windowTitle(), row.title) << row.name;
        EXPECT_EQ(window->windowIcon().pixmap(icon.size()).toImage().convertToFormat(icon.format()), icon) << row.name;
        if (window != MainWindow::Instance())
            window->Close();
        flushDeletes();
    }
    discard();
}

// A window with no cancel button closes on Escape as by its close box (its
// close handling runs: the example gives Example back, the list stores its
// place), wherever its keys are; the main window stays.
TEST_F(AppWindows, EscapeClosesEveryWindowWithoutACancelButton)
{
    start();
    NewEntryWD* entry = NewEntryWD::Instance();
    entry->Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(entry)) << "the keys settle where the example left them";
    const struct
    {
        const char* name;
        std::function<Window*()> open;
        bool closes;
    } rows[] = {
        {"about", [] { Window* w = AboutBox::Instance(); w->Show(); return w; }, true},
        {"credits", [] { Window* w = CreditsWindow::Instance(); w->Show(); return w; }, true},
        {"unfound words", [] { Window* w = UnfoundWD::Instance(); w->Show(); return w; }, true},
        {"example", [] { return ExampleWD::Instance(); }, true},
        {"main", [] { return MainWindow::Instance(); }, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QPointer<Window> window = row.open();
        ASSERT_TRUE(window);
        // The example opens without the keys: Escape as the user turns to it.
        if (!qobject_cast<ExampleWD*>(window)) {
            window->activateWindow();
            QApplication::setActiveWindow(window);
            ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        }
        QWidget* keys = window->focusWidget() ? window->focusWidget() : window.data();
        QTest::keyClick(keys, Qt::Key_Escape);
        EXPECT_EQ(!window || !window->isVisible(), row.closes);
        flushDeletes();
    }
    EXPECT_TRUE(entry->ExampleBTN()->isEnabled()) << "the example's own close handling ran";
    EXPECT_GT(app->prefs->getIntValue("UnfoundedWordsWIDTH"), 0)
        << "the list stored its place";
    discard();
}

TEST_F(AppWindows, ShortcutsWorkWithAWindowWithoutAMenuBarInFront)
{
    start();
    auto frontAbout = [] {
        AboutBox* about = AboutBox::Instance();
        about->Show();
        about->activateWindow();
        return QTest::qWaitForWindowActive(about) ? about : nullptr;
    };
    QPointer<AboutBox> about = frontAbout();
    ASSERT_TRUE(about);
    ASSERT_EQ(about->MenuBar(), nullptr);

    QTest::keyClick(about, Qt::Key_W, Qt::ControlModifier);
    EXPECT_TRUE(!about || !about->isVisible()) << "Ctrl+W closes the window in front";
    flushDeletes();

    about = frontAbout();
    ASSERT_TRUE(about);
    EXPECT_EQ(quits, 0);
    QTest::keyClick(about, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(quits, 1) << "Ctrl+Q quits";
    if (about)
        about->Close();
    flushDeletes();
    discard();
}

// Window › the main window while the modify-entry sheet blocks it brings
// the sheet forward with the keys in it, whichever window was in front; the
// keys typed then reach the sheet, and Ctrl+Q there quits.
TEST_F(AppWindows, ChoosingAWindowItsSheetBlocksBringsTheSheetWithTheKeys)
{
    start();
    MainWindow* main = MainWindow::Instance();
    MenuItem* mainEntry = Menu::Instance()->Lookup(WindowMenuItem::EntryName(main));
    ASSERT_NE(mainEntry, nullptr);
    QPointer<Window> about;
    QWindow otherProgram;   // a window the program does not know
    const struct {
        const char* name;
        std::function<void()> before;   // where the keys are as the item is chosen
    } cases[] = {
        {"from the sheet", [] {}},
        {"from another window", [&about] {
             about = AboutBox::Instance();
             about->Show();
             QApplication::setActiveWindow(about);
         }},
        {"from another program", [&otherProgram] {
             otherProgram.show();
             otherProgram.requestActivate();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QPointer<ModifyEntryWD> sheet = ModifyEntryWD::Instance();
        sheet->ShowWithin(main);
        ASSERT_TRUE(QTest::qWaitForWindowActive(sheet));
        c.before();
        QCoreApplication::processEvents();

        MenuDispatch::Run(mainEntry);
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::activeWindow(), sheet.data());
        EXPECT_EQ(QGuiApplication::focusWindow(), sheet->windowHandle());
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->window(), sheet.data());

        // Typed as the desktop delivers it: to the window with the keys.
        const int before = quits;
        QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Q, Qt::ControlModifier);
        EXPECT_EQ(quits, before + 1) << "Ctrl+Q quits";
        if (sheet)
            sheet->Close();
        flushDeletes();
        if (about)
            about->Close();
        otherProgram.hide();
        flushDeletes();
    }
    discard();
}

// Quit works from every window: with Preferences or an alert in front,
// Ctrl+Q ends the run as the Quit item does, and the settings are saved.
TEST_F(AppWindows, CtrlQQuitsWithAModalWindowInFront)
{
    const struct
    {
        const char* name;
        std::function<void()> open;  // returns once the modal window has gone
    } cases[] = {
        {"preferences", [] { MenuDispatch::Run(Menu::Instance()->Lookup("MENUEditPreferences")); }},
        {"alert",
         [] {
             // The real alert, with its own modal loop.
             Desktop::setForTesting(nullptr);
             Desktop::alert("Something to tell.", QString(), 2, QString());
         }},
    };
    int dictionary = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ++dictionary;
        QString inFront;
        const int status = runLoop([&] {
            Globals::seldict2->arr = {dictionary};
            QTimer::singleShot(50, [&] {
                QWidget* modal = QApplication::activeModalWidget();
                inFront = modal ? QString::fromLatin1(modal->metaObject()->className()) : QStringLiteral("nothing");
                if (modal)
                    QTest::keyClick(modal->focusWidget() ? modal->focusWidget() : modal, Qt::Key_Q, Qt::ControlModifier);
            });
            c.open();
        });
        Desktop::setForTesting(&desktop);
        EXPECT_NE(inFront, "nothing");
        ASSERT_EQ(status, 0) << "the loop ended by the quit, not by the guard";
        EXPECT_TRUE(app->quitRequested());
        EXPECT_EQ(Window::WindowCount(), 0);
        app.reset();
        TolvekPrefs stored(FolderItem(prefsFile()), "685");
        EXPECT_EQ(stored.getIntArrValue("selectedDictionaries")->arr, QList<qint32>({dictionary}));
    }
}

// Ctrl+Q with a suggestion typed asks before any window closes: Cancel
// keeps every window (the main one too) and the text, Discard quits.
TEST_F(AppWindows, CtrlQWithTypedTextAsksBeforeAnyWindowCloses)
{
    QStringList seen;
    const int status = runLoop([&] {
        NewEntryWD* entry = NewEntryWD::Instance();
        entry->Show();
        QApplication::setActiveWindow(entry);
        entry->WordtoTranslate()->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(entry->WordtoTranslate(), "dusk");
        desktop.discards = false;
        QTest::keyClick(entry->focusWidget(), Qt::Key_Q, Qt::ControlModifier);
        seen << QStringLiteral("questions %1").arg(desktop.discardQuestions.size());
        seen << QStringLiteral("entry %1 \"%2\"")
                    .arg(entry->isVisible() ? "open" : "closed",
                         qobject_cast<QLineEdit*>(entry->WordtoTranslate())->text());
        seen << QStringLiteral("main %1").arg(MainWindow::Instance()->isVisible() ? "open" : "closed");
        desktop.discards = true;
        QTest::keyClick(entry->focusWidget(), Qt::Key_Q, Qt::ControlModifier);
    });
    EXPECT_EQ(seen.join(", ").toStdString(), "questions 1, entry open \"dusk\", main open");
    EXPECT_EQ(desktop.discardQuestions.size(), 2);
    ASSERT_EQ(status, 0) << "Discard quit";
    EXPECT_EQ(Window::WindowCount(), 0);
    app.reset();
}

} // namespace
