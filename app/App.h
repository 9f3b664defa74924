// App: the one application object. It owns what lives for the whole run
// (preferences store, edition constants, speech, update timer, data folders,
// database path), answers the application's events and carries the
// application-wide menu commands.
#pragma once

#include "platform/core/FolderItem.h"
#include "platform/speech/SpeechMBS.h"
#include "preferences/CheckUnderWay.h"
#include "ui/AppFlags.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class AppTypeConst;
class Cron;
class MainWindow;
class MenuBar;
class MenuItem;
class SessionCommit;
class TolvekPrefs;
class Window;

class App : public QObject
{
    Q_OBJECT
public:
    // What a run may change about start-up and quitting; tests use it to run
    // the start-up in-process.
    struct Options
    {
        // Shows the splash window and returns once it has closed; empty = no splash.
        std::function<void()> showSplash;
        // Quit's own end of the run; empty = ask about typed text, then End().
        // False when the user kept the run.
        std::function<bool()> quit;
        // The synthesizer's engine set-up (tests speak into memory).
        SpeechMBS::Options speech;
        // A word given on the command line: looked up once the start-up has finished.
        QString lookUpWord;
    };

    App();
    explicit App(Options options);
    ~App() override;
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // The application object; null before it is made and after it is gone.
    static App* instance();

    // Properties, in their declared order; nil, false or 0 at creation.
    FolderItem EIFolder;
    std::unique_ptr<Cron> CheckTimer;
    // Any update check under way, its results window included.
    static bool updateCheckInProgress() { return CheckUnderWay::any(); }
    std::unique_ptr<SpeechMBS> theSpeech;
    std::unique_ptr<AppTypeConst> AppType;
    std::unique_ptr<TolvekPrefs> prefs;
    FolderItem EIFolder2;
    // The controls set it before the application object exists; one flag for both.
    bool& testoClipboard = AppFlags::testoClipboard;
    bool chiusura = false;
    FolderItem percorsoDB;

    // The application's menu bar (the shared one); its items' captions and
    // enabling are the application's.
    ::MenuBar* MenuBar() const { return m_menuBar; }
    // The program's menu bar; windows without one of their own answer its shortcuts.
    void SetMenuBar(::MenuBar* bar);

    // Application events.
    void Event_Activate();
    void Event_Close();
    void Event_Deactivate();
    void Event_EnableMenuItems();
    // eventClass/eventID as four-character codes: "appr" + a theme code is an
    // appearance change, "aevt"/"rapp" a re-open. True when handled.
    bool Event_HandleAppleEvent(const QString& eventClass, const QString& eventID);
    // The start-up; runs once a run. An exception escaping it ends in an
    // alert naming what failed and a quit that stores nothing.
    void Event_Open();

    // A later launch asked to re-open: done now when the start-up has
    // finished, held until it has, dropped when it ends in a quit.
    void reopenRequested();

    // Menu commands, bound by item name.
    bool _MENUAppleAboutThisApplication_Action();
    bool _MENUEditPreferences_Action();
    bool _MenuFileCheckUpdates_Action();
    bool _MENUFileQuit_Action();
    bool _MENUHelp_Action();
    // Binds the commands above to their item names, the enabling pass, and Quit.
    void AddMenuHandlers();

    void updateClipBoardContent();
    void showMessageBox(const QString& message, const QString& explanation, int kind,
                        const QString& buttonCaption);

    // The event loop: Event_Open runs first, inside it; a quit ends it and
    // raises Event_Close. A signal (SIGTERM, SIGINT, SIGHUP) ends the run
    // as End(NobodyAtHand) does; a logout's commit goes to sessionCommit.
    // Returns the loop's exit status.
    int Run();
    // The user's Quit: typed text is asked about first (Cancel keeps the
    // run), then End(UserAtHand). A quit during start-up also ends the start-up.
    bool Quit();
    bool quitRequested() const { return m_quitRequested; }

    // Who is there as the run ends: the user who quit, who may be told of a
    // failure now, or nobody (a signal, a logout, Qt's own quit), for whom
    // nothing may wait: a failure is logged and told at the next start.
    enum class Presence { UserAtHand, NobodyAtHand };
    // The end of the run, asking nothing: what the next run takes back is
    // stored in one step (storeForNextRun), every window closes and the
    // event loop, when one runs, ends. False when an end is already under
    // way (a second signal starts no second end).
    bool End(Presence presence);
    // A logout begins: the user is asked about typed text only when the
    // session manager allows it, and Cancel stops the logout; otherwise
    // the text is kept as a draft. The state is stored as at an end, and
    // the run goes on until the session ends it.
    void sessionCommit(SessionCommit& commit);

    // The mini window reports its opening and closing, so `chiusura` tells
    // whether the main window is iconized right now.
    void miniWindowOpened(Window* miniWindow);
    void miniWindowClosed();

    // The folder of the settings file ("~/.config/Tolvek/<languages> Dict"),
    // also where a launch takes its lock when no other place does.
    static FolderItem settingsFolder(const AppTypeConst& type);

    // The help page of an edition on the maker's site; empty for an edition without one.
    static QString helpPageURL(const QString& editionCode);

    // Start-up constants.
    static constexpr qint64 kEngineCacheSize = 10485760;
    static constexpr int kUpdateTimerPeriod = 60000;
    static const char* const kDatabaseFileName;
    static const char* const kPrefsFileName;
    static const char* const kPrefsVersion;

protected:
    // The desktop's activation and appearance changes become the application's events.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Startup { NotStarted, Running, Finished, EndedInQuit };

    // The one step every end takes, whoever ends the run: mails under way
    // finished, unsent suggestions kept as drafts, the main window's state
    // and start-up snapshot, the windows' places (they close, when
    // `closeWindows`), the dictionaries and words not found, then the
    // settings file. Failures are told as `presence` allows.
    void storeForNextRun(Presence presence, bool closeWindows);
    // End's first part: the step above with the windows closing; false when
    // an end is already under way.
    bool storeAndClose(Presence presence);
    // What the last end that nobody watched could not store, told once.
    void tellQuitReport();
    // Where that report is kept: the settings folder, else the data folder.
    QStringList quitReportFolders() const;

    // The open event's steps in order, with their early exits.
    void startUp();
    // An exception escaped the start-up: alert, then quit.
    void startupFailed(const QString& what);
    // Steps of the open event that have a failure path of their own; false ends the start-up.
    bool locateDatabase();
    bool startEngine();
    bool makeDataFolders();
    bool openPreferences();
    // Writes the store; a failure is told to the user once a run.
    void writePreferences();
    // "Your settings could not be saved." with why, once a run.
    void tellPrefsNotSaved(const QString& why);
    static QString prefsNotSavedText();
    // The backup copy alone failed: told as such, once a run, apart from the
    // settings' own saves so that a later failed save is still told.
    void tellPrefsBackupNotMade(const QString& why);
    void setMenuCaptions();
    void applyIconMask();
    void startSpeech();
    void showMainWindow();
    // Gives the suggestion windows what they take from the application.
    void connectSuggestions();
    void writeFirstRunValues();
    void applySavedSettings();
    void startRefresh();
    void startUpdateTimer();
    // What the preferences window takes from the application from now on.
    void setPreferencesContext();
    // The command line's word looked up, and the readiness line when asked for.
    void afterStartUp();
    // An item of the menu bar by name; null without a bar.
    MenuItem* menuItem(const char* name) const;
    // A folder made when missing; an alert and false when it cannot be.
    bool ensureFolder(const FolderItem& folder);

    Options m_options;
    ::MenuBar* m_menuBar = nullptr;
    bool m_quitRequested = false;
    bool m_ending = false;
    QPointer<MainWindow> m_mainWindow;
    Startup m_startup = Startup::NotStarted;
    bool m_reopenPending = false;
    bool m_engineStarted = false;
    bool m_toldPrefsNotSaved = false;
    bool m_toldPrefsBackupNotMade = false;
    QStringList m_boundItems;
    QPointer<Window> m_miniWindow;
};
