// App: the object itself, its activation, menu enabling, Apple events,
// shut-down, the application-wide commands and the standard alert.
#include "app/App.h"

#include "app/AboutBox.h"
#include "app/AboutBoxNOTourDict.h"
#include "app/AppTypeConst.h"
#include "app/Globals.h"
#include "mainwindow/IconizeFunction.h"
#include "mainwindow/MainWindow.h"
#include "app/AppLog.h"
#include "platform/core/GuardedCall.h"
#include "platform/database/Valentina.h"
#include "platform/desktop/Desktop.h"
#include "platform/desktop/QuitSignals.h"
#include "platform/menus/MenuBar.h"
#include "platform/menus/MenuDispatch.h"
#include "platform/menus/ModalQuitShortcut.h"
#include "platform/menus/MenuHandlers.h"
#include "platform/speech/SpeechPlayback.h"
#include "platform/window/Window.h"
#include "preferences/Cron.h"
#include "preferences/MenuVersionChecker.h"
#include "preferences/PreferencesWD.h"
#include "preferences/UpdateCheckContext.h"
#include "prefs/PrefKeys.h"
#include "prefs/TolvekPrefs.h"
#include "suggest/SuggestContext.h"
#include "ui/AppearanceModule.h"
#include "ui/Locales.h"
#include "ui/OpenAddress.h"
#include "ui/ProjectResources.h"
#include "ui/WindowMenuItem.h"

#include <QClipboard>
#include <QEvent>
#include <QApplication>
#include <QIcon>
#include <QTimer>

namespace {

App* s_instance = nullptr;

} // namespace

const char* const App::kDatabaseFileName = "database_01.vdb";
const char* const App::kPrefsFileName = "Preferences_02";
const char* const App::kPrefsVersion = "685";

App::App() : App(Options()) {}

App::App(Options options) : m_options(std::move(options))
{
    s_instance = this;
    testoClipboard = false;
    // Alerts carry the program's name, from the first one on.
    Desktop::setAlertTitle(AppTypeConst().ApplicationName);
    Window::SetProgramName(AppTypeConst().ApplicationName);
    // Taskbars and window switchers show the program's own picture, and may
    // match the windows to the installed desktop entry.
    QApplication::setWindowIcon(QIcon(ProjectResources::ProgramIcon(AppTypeConst::buildEdition())));
    QGuiApplication::setDesktopFileName(QStringLiteral("english-spanish-dictionary"));
    // A corrupt preferences file ends the run through the application's own
    // quit, so a start-up in progress stops there too.
    TolvekPrefs::setCorruptFileHandler([](const QString& why) {
        Desktop::alert(Locales::kErrorPref(), why, 3, QString());
        if (s_instance)
            s_instance->Quit();
    });
    if (QCoreApplication* application = QCoreApplication::instance())
        application->installEventFilter(this);
}

App::~App()
{
    TolvekPrefs::setCorruptFileHandler(nullptr);
    SpeechPlayback::SetFailureHandler(nullptr);
    Desktop::setAlertTitle(QString());
    Window::SetProgramName(QString());
    QApplication::setWindowIcon(QIcon());
    Window::SetApplicationMenuBar(nullptr);
    MenuDispatch::SetQuitAction(nullptr);
    // The handlers on the application (which lives on) capture this object.
    if (QObject* application = QCoreApplication::instance()) {
        for (const QString& item : std::as_const(m_boundItems))
            MenuHandlers::Remove(application, item);
        MenuHandlers::SetEnabler(application, nullptr);
    }
    // The module's objects end with the run (the store's arrays with the store).
    Globals::seldict2.reset();
    Globals::unfoundWord.reset();
    Globals::tCheckplugins.reset();
    SuggestContext::current() = SuggestContext();
    PreferencesWD::SetRunContext(PreferencesContext());
    UpdateCheckContext::current() = UpdateCheckContext();
    CheckTimer.reset();
    prefs.reset();
    if (s_instance == this)
        s_instance = nullptr;
}

App* App::instance()
{
    return s_instance;
}

void App::SetMenuBar(::MenuBar* bar)
{
    m_menuBar = bar;
    Window::SetApplicationMenuBar(bar);
}

MenuItem* App::menuItem(const char* name) const
{
    return m_menuBar ? m_menuBar->Lookup(QLatin1String(name)) : nullptr;
}

bool App::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != QCoreApplication::instance())
        return QObject::eventFilter(watched, event);
    auto appearance = [this](const char* code) {
        GuardedCall(lcApp(), QStringLiteral("App.Event_HandleAppleEvent"),
                    [&] { Event_HandleAppleEvent(QStringLiteral("appr"), QLatin1String(code)); });
    };
    switch (event->type()) {
    case QEvent::ApplicationStateChange: {
        const bool active = QGuiApplication::applicationState() == Qt::ApplicationActive;
        GuardedCall(lcApp(), active ? QStringLiteral("App.Event_Activate") : QStringLiteral("App.Event_Deactivate"),
                    [&] { active ? Event_Activate() : Event_Deactivate(); });
        break;
    }
    case QEvent::ApplicationFontChange:
        appearance("sysf");
        appearance("ssfn");
        appearance("vfnt");
        break;
    case QEvent::ApplicationPaletteChange:
        appearance("thme");
        break;
    case QEvent::Quit:
        // Qt's own quit (the session's end, the platform's): the run's state
        // is stored as at any end, before Qt closes the windows its own way.
        GuardedCall(lcApp(), QStringLiteral("App.End"), [this] { storeAndClose(Presence::NobodyAtHand); });
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void App::Event_Activate()
{
    if (!percorsoDB.isNull())
        testoClipboard = false;
}

// The clipboard cut the old program carried here only ever ran before the
// database was located, when nothing had offered a long selection: it never
// changed the clipboard, and neither does this.
void App::Event_Deactivate() {}

void App::Event_EnableMenuItems()
{
    auto setEnabled = [this](const char* name, bool on) {
        if (MenuItem* item = menuItem(name))
            item->SetEnabled(on);
    };
    setEnabled("MENUAppleAboutThisApplication", true);
    setEnabled("MENUFileChiudiProgramma", true);
    setEnabled("MENUEditPreferences", true);
    setEnabled("MenuFileCheckUpdates", !updateCheckInProgress());
}

bool App::Event_HandleAppleEvent(const QString& eventClass, const QString& eventID)
{
    if (eventClass == QLatin1String("appr")) {
        AppearanceModule::SetThemeProperties(eventID);
        return false;
    }
    if (eventClass == QLatin1String("aevt") && eventID == QLatin1String("rapp")) {
        MainWindow::Instance()->Show();
        if (chiusura) {
            if (m_miniWindow)
                m_miniWindow->Close();
            return true;
        }
        return false;
    }
    return false;
}

bool App::_MENUAppleAboutThisApplication_Action()
{
    if (AppTypeConst::buildEdition().startsWith(QLatin1String("je")))
        AboutBoxNOTourDict::Instance()->Show();
    else
        AboutBox::Instance()->Show();
    return false;
}

bool App::_MENUEditPreferences_Action()
{
    PreferencesWD::Instance()->ShowModal();
    return false;
}

bool App::_MenuFileCheckUpdates_Action()
{
    // The checker lives until it has reported, then deletes itself.
    auto* checker = new MenuVersionChecker(this);
    checker->setProduct({.name = AppType->ApplicationName,
                         .version = AppType->version,
                         .localization = QStringLiteral("english"),
                         .tag = AppType->versionCheckingTag});
    checker->setUnderWay(CheckUnderWay::begin());
    checker->CallCheckForUpdate();
    return false;
}

bool App::_MENUFileQuit_Action()
{
    Quit();
    return false;
}

bool App::_MENUHelp_Action()
{
    const QString url = helpPageURL(QStringLiteral(DICT_EDITION));
    if (!url.isEmpty())
        OpenAddress(url);
    return false;
}

QString App::helpPageURL(const QString& editionCode)
{
    static const struct
    {
        const char* edition;
        const char* path;
    } pages[] = {
        {"ei", "english-italian_dictionary/manual"},
        {"eg", "english-german_dictionary/manual"},
        {"es", "english-spanish_dictionary/manual"},
        {"je", "japanese-english_dictionary/help/"},
    };
    const QString pair = editionCode.left(2);
    for (const auto& page : pages) {
        if (pair == QLatin1String(page.edition))
            return Locales::OurSiteURL() + QLatin1String(page.path);
    }
    return QString();
}

void App::AddMenuHandlers()
{
    QObject* application = QCoreApplication::instance();
    const std::pair<const char*, std::function<bool()>> handlers[] = {
        {"MENUAppleAboutThisApplication", [this] { return _MENUAppleAboutThisApplication_Action(); }},
        {"MENUEditPreferences", [this] { return _MENUEditPreferences_Action(); }},
        {"MenuFileCheckUpdates", [this] { return _MenuFileCheckUpdates_Action(); }},
        {"MENUHelp", [this] { return _MENUHelp_Action(); }},
        {"MENUFileQuit", [this] { return _MENUFileQuit_Action(); }},
    };
    for (const auto& [item, handler] : handlers) {
        MenuHandlers::Add(application, QLatin1String(item), handler);
        m_boundItems << QLatin1String(item);
    }
    MenuHandlers::SetEnabler(application, [this] { Event_EnableMenuItems(); });
    MenuDispatch::SetQuitAction([this] { Quit(); });
    // Quit works from every window, an alert or Preferences in front included.
    ModalQuitShortcut::Install(MenuBar(), QStringLiteral("MENUFileChiudiProgramma"));
    MenuDispatch::SetApplicationLogCategory(lcApp());
    // Window > Iconize acts through the main window's iconize handler.
    WindowMenuItem::SetIconizeHandlerFactory([] { return std::make_shared<IconizeFunction>(); });
}

void App::updateClipBoardContent()
{
    QGuiApplication::clipboard()->setText(MainWindow::Instance()->MainFLD_Text());
}

void App::showMessageBox(const QString& message, const QString& explanation, int kind,
                         const QString& buttonCaption)
{
    // An empty caption gives the desktop's default button.
    Desktop::alert(message, explanation, kind, buttonCaption);
}

int App::Run()
{
    // Closing the main window only hides it; the run ends with Quit.
    QApplication::setQuitOnLastWindowClosed(false);
    QMetaObject::Connection closing = connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this,
                                              [this] { GuardedCall(lcApp(), QStringLiteral("App.Event_Close"), [this] { Event_Close(); }); });
    // `kill`, Ctrl+C or a lost terminal end the run at once, asking nothing
    // and waiting for nobody, with the state stored as any end stores it.
    QuitSignals ending;
    connect(&ending, &QuitSignals::Requested, this,
            [this] { GuardedCall(lcApp(), QStringLiteral("App.End"), [this] { End(Presence::NobodyAtHand); }); });
    ending.setSessionCommitHandler([this](SessionCommit& commit) {
        GuardedCall(lcApp(), QStringLiteral("App.sessionCommit"), [&] { sessionCommit(commit); });
    });
    // From inside the loop, so a quit during start-up has a loop to end.
    QTimer::singleShot(0, this, [this] { GuardedCall(lcApp(), QStringLiteral("App.Event_Open"), [this] { Event_Open(); }); });
    const int status = QCoreApplication::exec();
    disconnect(closing);
    return status;
}

void App::miniWindowOpened(Window* miniWindow)
{
    m_miniWindow = miniWindow;
    chiusura = true;
}

void App::miniWindowClosed()
{
    m_miniWindow = nullptr;
    chiusura = false;
}
