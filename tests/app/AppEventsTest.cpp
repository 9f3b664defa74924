// The application object's events and commands: re-open, appearance changes,
// activation, Help, the standard alert and a close event with nothing to save.
#include "tests/app/AppRun.h"

#include "app/Menu.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/Select_Clicked_Word.h"
#include "platform/menus/MenuDispatch.h"
#include "platform/menus/MenuItem.h"
#include "platform/window/ThemeService.h"
#include "platform/window/Window.h"
#include "ui/AppearanceModule.h"
#include "ui/SelectAllEditField.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <QCoreApplication>
#include <QEvent>
#include <QPalette>

namespace {

using AppEvents = AppRun;

TEST_F(AppEvents, ReopenShowsTheMainWindowAndClosesTheMiniWindow)
{
    start();
    MainWindow* main = MainWindow::Instance();
    // The main window is hidden first, so a re-open has something to show again.
    main->Hide();
    ASSERT_FALSE(main->isVisible());

    // Never iconized: shown again, not reported as handled.
    EXPECT_FALSE(app->Event_HandleAppleEvent("aevt", "rapp"));
    EXPECT_TRUE(main->isVisible());

    // Iconized: the mini window goes and the event is handled.
    QPointer<Window> mini = Window::New<Window>();
    mini->Show();
    // Connecting Closed to miniWindowClosed() lets the app forget the mini window once it closes;
    // the plain re-open at the end depends on this.
    QObject::connect(mini, &Window::Closed, app.get(), [this] { app->miniWindowClosed(); });
    app->miniWindowOpened(mini);
    main->Hide();
    // With a mini window registered, hiding the main window leaves chiusura set, and the handled
    // re-open must clear it again.
    EXPECT_TRUE(app->chiusura);
    EXPECT_TRUE(app->Event_HandleAppleEvent("aevt", "rapp"));
    EXPECT_TRUE(main->isVisible());
    // Closing the mini window may also delete it, so a null QPointer counts as gone.
    EXPECT_TRUE(!mini || !mini->isVisible());
    EXPECT_FALSE(app->chiusura);

    // Once the mini window has closed, a re-open is the plain one again.
    EXPECT_FALSE(app->Event_HandleAppleEvent("aevt", "rapp"));
    // An open-application event is not reported as handled either.
    EXPECT_FALSE(app->Event_HandleAppleEvent("aevt", "oapp"));
}

// Fixed answers make the colours and font that a reread produces predictable.
class FixedTheme : public ThemeService
{
public:
    std::optional<int> Version() const override { return 0x110; }
    // Each font is named after the id it was asked for, so "Fixed 3" below shows which id the font
    // change used.
    std::optional<Font> ThemeFont(int id) const override { return Font{QStringLiteral("Fixed %1").arg(id), 11}; }
    std::array<quint16, 3> ThemeTextColor(int id) const override
    {
        // For id 1 this gives 0x0100, 0x8080 and 0xFFFF, whose high bytes are the expected
        // QColor(1, 128, 255).
        return {quint16(id * 0x0100), 0x8080, 0xFFFF};
    }
};

TEST_F(AppEvents, AppearanceChangesRereadTheTheme)
{
    FixedTheme theme;
    ThemeService::setForTesting(&theme);
    // Black and an empty font name are values the fixed theme never returns, so any change proves
    // a reread.
    AppearanceModule::ThemeTextColorActive = Qt::black;
    AppearanceModule::ThemeViewsFont.clear();

    // The appearance event is not reported as handled, yet it rereads the text colours.
    EXPECT_FALSE(App().Event_HandleAppleEvent("appr", "thme"));
    EXPECT_EQ(AppearanceModule::ThemeTextColorActive, QColor(1, 128, 255));
    EXPECT_TRUE(AppearanceModule::ThemeViewsFont.isEmpty()) << "only the colours were asked for";

    // The desktop's own notifications take the same path.
    App watcher;
    // Reset again, so the palette change alone must bring the colour back.
    AppearanceModule::ThemeTextColorActive = Qt::black;
    QEvent palette(QEvent::ApplicationPaletteChange);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &palette);
    EXPECT_EQ(AppearanceModule::ThemeTextColorActive, QColor(1, 128, 255));
    QEvent font(QEvent::ApplicationFontChange);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &font);
    // The font change rereads the views font, which the appearance event left alone.
    EXPECT_EQ(AppearanceModule::ThemeViewsFont, "Fixed 3");
    // Restores the real theme service for the tests that follow.
    ThemeService::setForTesting(nullptr);
}

TEST_F(AppEvents, PaletteChangeReReadsTheTextColours)
{
    using namespace AppearanceModule;
    App watcher;
    SetThemeProperties("");
    // The saved palette is put back at the end, and the colours must follow that change too, so
    // the global palette is left as it was found.
    const QPalette saved = QApplication::palette();
    QPalette changed = saved;
    changed.setColor(QPalette::Active, QPalette::WindowText, QColor(200, 10, 20));
    QApplication::setPalette(changed);
    EXPECT_EQ(ThemeTextColorActive, QColor(200, 10, 20));
    QApplication::setPalette(saved);
    EXPECT_EQ(ThemeTextColorActive, saved.color(QPalette::Active, QPalette::WindowText));
}

TEST_F(AppEvents, ActivationClearsTheClipboardOfferOnceTheDatabaseIsKnown)
{
    App early;
    early.testoClipboard = true;
    // Before start() the database is unknown, so activation must leave the clipboard offer set.
    early.Event_Activate();
    EXPECT_TRUE(early.testoClipboard) << "before start-up located the database";

    start();
    app->testoClipboard = true;
    app->Event_Activate();
    EXPECT_FALSE(app->testoClipboard);
}

TEST_F(AppEvents, HelpOpensTheEditionsPageOnly)
{
    // Each row pairs an edition code with the end of its help page; a null page means that edition
    // has no help URL.
    const struct
    {
        const char* edition;
        const char* page;
    } cases[] = {
        {"es902", "english-spanish_dictionary/manual"},
        {"ei800", "english-italian_dictionary/manual"},
        {"eg1", "english-german_dictionary/manual"},
        {"je2", "japanese-english_dictionary/help/"},
        {"fr902", nullptr},
        {"", nullptr},
    };
    for (const auto& c : cases) {
        const QString url = App::helpPageURL(c.edition);
        if (!c.page) {
            EXPECT_TRUE(url.isEmpty()) << c.edition;
            continue;
        }
        EXPECT_TRUE(url.endsWith(c.page)) << url.toStdString();
        // Only the suffix and the scheme are checked, so the host may change.
        EXPECT_TRUE(url.startsWith("https://") || url.startsWith("http://")) << url.toStdString();
    }

    App a;
    // The Help action returns false and opens exactly one URL through the recording desktop: the
    // page for the edition this build was made for.
    EXPECT_FALSE(a._MENUHelp_Action());
    ASSERT_EQ(desktop.urls.size(), 1);
    EXPECT_EQ(desktop.urls[0].toString(), App::helpPageURL(QStringLiteral(DICT_EDITION)));
}

TEST_F(AppEvents, MenuCaptionsCarryTheApplicationsName)
{
    start();
    const struct
    {
        const char* item;
        const char* caption;
    } cases[] = {
        {"MENUAppleAboutThisApplication", "About English-Spanish Dictionary"},
        {"MENUFileChiudiProgramma", "Quit English-Spanish Dictionary"},
        {"MENUHelp", "English-Spanish Dictionary Help"},
    };
    for (const auto& c : cases) {
        MenuItem* item = Menu::Instance()->Lookup(c.item);
        // ASSERT stops the test before a missing item would be dereferenced.
        ASSERT_TRUE(item) << c.item;
        EXPECT_EQ(item->Text(), c.caption);
    }
}

TEST_F(AppEvents, EnablingPassAndCommandsGoThroughTheMenuBar)
{
    start();
    Menu* bar = Menu::Instance();
    // Without a target window, the application-level items are on.
    MenuDispatch::RunEnablingPass(bar, nullptr);
    for (const char* on : {"MENUAppleAboutThisApplication", "MENUFileChiudiProgramma", "MENUHelp",
                           "MENUEditPreferences", "MenuFileCheckUpdates"})
        EXPECT_TRUE(bar->Lookup(on)->Enabled()) << on;
    // While a check runs, Check for Updates waits for it.
    {
        // The check counts as running only while this object lives; the braces end it before the
        // next pass.
        const CheckUnderWay check = CheckUnderWay::begin();
        MenuDispatch::RunEnablingPass(bar, nullptr);
        EXPECT_FALSE(bar->Lookup("MenuFileCheckUpdates")->Enabled());
    }
    MenuDispatch::RunEnablingPass(bar, nullptr);
    EXPECT_TRUE(bar->Lookup("MenuFileCheckUpdates")->Enabled()) << "on again once the check has ended";

    // Run dispatches the item as a user's pick would, so it reaches the same handler and records
    // one URL.
    MenuDispatch::Run(bar->Lookup("MENUHelp"));
    ASSERT_EQ(desktop.urls.size(), 1);
    EXPECT_EQ(desktop.urls[0].toString(), App::helpPageURL(QStringLiteral(DICT_EDITION)));
}

// Cut, Paste and Clear are on only where they can act: in the search field,
// never on the read-only result, whatever the clipboard and the selection.
TEST_F(AppEvents, EditCommandsAreOnOnlyWhereTheyCanAct)
{
    start();
    MainWindow* window = MainWindow::Instance();
    window->activateWindow();
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QGuiApplication::clipboard()->setText(QStringLiteral("casa"));
    Menu* bar = Menu::Instance();
    // Reruns the enabling pass with the main window as target and lists the enabled edit items in
    // a fixed order, joined by spaces, such as "EditCut EditCopy".
    const auto enabled = [bar, window] {
        MenuDispatch::RunEnablingPass(bar, window);
        QStringList on;
        for (const char* name : {"EditCut", "EditCopy", "EditPaste", "EditClear"})
            if (bar->Lookup(QLatin1String(name))->Enabled())
                on << QLatin1String(name);
        return on.join(QLatin1Char(' ')).toStdString();
    };

    window->MainFLD()->setText(QStringLiteral("casa: house"));
    QTextEdit* result = window->MainFLD()->textEditor();
    result->setFocus(Qt::TabFocusReason);
    QTextCursor cursor = result->textCursor();
    cursor.movePosition(QTextCursor::Start);
    // Selects the first word of the read-only result, so Copy has something to act on.
    cursor.movePosition(QTextCursor::NextWord, QTextCursor::KeepAnchor);
    result->setTextCursor(cursor);
    ASSERT_TRUE(result->textCursor().hasSelection());
    EXPECT_EQ(enabled(), "EditCopy") << "the result: copy alone";

    QLineEdit* search = window->FindWordFLD()->lineEditor();
    search->setFocus(Qt::TabFocusReason);
    search->setText(QStringLiteral("big house"));
    // Characters 4 to 8 of "big house" select "house".
    search->setSelection(4, 5);
    EXPECT_EQ(enabled(), "EditCut EditCopy EditPaste EditClear") << "the search field with a selection";
    search->deselect();
    EXPECT_EQ(enabled(), "EditPaste") << "the search field without one";
    // With an empty clipboard and no selection, none of the four items is left on.
    QGuiApplication::clipboard()->clear();
    EXPECT_EQ(enabled(), "") << "nothing to paste";
    discard();
}

TEST_F(AppEvents, StandardAlertPassesItsTextsKindAndButton)
{
    // The arguments are message, explanation, kind and button caption; the recording desktop keeps
    // each alert in the order it arrived.
    App a;
    a.showMessageBox("Sorry, Valentina was not initialized.", "Please try to open the application again. (0)", 0,
                     "Quit");
    // An empty caption must reach the desktop empty, not replaced by a default.
    a.showMessageBox("An error occured trying to speak the text.", "", 0, "");
    ASSERT_EQ(desktop.alerts.size(), 2);
    EXPECT_EQ(desktop.alerts[0].explanation, "Please try to open the application again. (0)");
    EXPECT_EQ(desktop.alerts[0].buttonCaption, "Quit");
    EXPECT_EQ(desktop.alerts[1].kind, 0);
    EXPECT_TRUE(desktop.alerts[1].buttonCaption.isEmpty());
}

TEST_F(AppEvents, CloseBeforeStartUpSavesNothing)
{
    {
        // The scope destroys the App, so its destructor has also run before the checks.
        App a;
        a.Event_Close();
    }
    // Nothing at all is written under the config folder.
    EXPECT_TRUE(entriesBelow(configDir()).isEmpty());
    EXPECT_TRUE(desktop.alerts.isEmpty());
}

} // namespace
