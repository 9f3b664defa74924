// App.Event_Open: the start-up, from locating the dictionary database to the
// update timer, with the early exits of its failure paths.
#include "app/App.h"

#include "app/AppLog.h"
#include "app/AppTypeConst.h"
#include "app/Globals.h"
#include "app/Menu.h"
#include "app/QuitReport.h"
#include "lookup/CheckPlugins.h"
#include "lookup/EIdb.h"
#include "mainwindow/MainWindow.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/GuardedCall.h"
#include "platform/core/RuntimeException.h"
#include "platform/database/VException.h"
#include "platform/database/Valentina.h"
#include "platform/desktop/Desktop.h"
#include "platform/desktop/Folders.h"
#include "platform/menus/MenuBar.h"
#include "platform/speech/SpeechChannelMBS.h"
#include "platform/speech/SpeechPlayback.h"
#include "platform/speech/VoiceMBS.h"
#include "preferences/Cron.h"
#include "preferences/PreferencesWD.h"
#include "preferences/UpdateCheckContext.h"
#include "prefs/PrefKeys.h"
#include "prefs/PrefsFileChoices.h"
#include "prefs/TolvekPrefs.h"
#include "suggest/SuggestContext.h"
#include "suggest/UnfoundWordsList.h"
#include "ui/AppearanceModule.h"
#include "ui/Locales.h"
#include "ui/ProjectResources.h"
#include "ui/SelectAllEditField.h"
#include "ui/SpeechFailedAlert.h"

#include <QBitmap>
#include <QPointer>
#include <QComboBox>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <utility>

namespace {

const QString kMakerFolder = QStringLiteral("Tolvek");
const QString kDataFolderSuffix = QStringLiteral(" Dict");
const QString kStartupFileName = QStringLiteral("Application Startup Settings PPC");
const QString kDraftsFileName = QStringLiteral("Suggestion Drafts");

QString folderNotCreatedText()
{
    return Locales::translated("App", "kFolderNotCreatedTEXT", u"The folder \u201c%1\u201d could not be created.");
}

QString startupFailedText()
{
    return Locales::translated("App", "kStartupFailedTEXT", u"The program could not start.");
}

} // namespace

QString App::prefsNotSavedText()
{
    return Locales::translated("App", "kPrefsNotSavedTEXT", u"Your settings could not be saved.");
}

void App::Event_Open()
{
    // Once a run: a re-open arriving meanwhile must not open the window a
    // second way, before the window has what it needs.
    if (m_startup != Startup::NotStarted)
        return;
    m_startup = Startup::Running;
    try {
        startUp();
    } catch (const RuntimeException& e) {
        startupFailed(e.Message());
    } catch (const std::exception& e) {
        startupFailed(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        startupFailed(QStringLiteral("unknown error"));
    }
    m_startup = m_quitRequested ? Startup::EndedInQuit : Startup::Finished;
    if (m_startup == Startup::Finished)
        GuardedCall(lcApp(), QStringLiteral("App.afterStartUp"), [this] { afterStartUp(); });
    if (std::exchange(m_reopenPending, false))
        reopenRequested();
}

void App::reopenRequested()
{
    switch (m_startup) {
    case Startup::NotStarted:
    case Startup::Running:
        m_reopenPending = true;
        break;
    case Startup::Finished:
        GuardedCall(lcApp(), QStringLiteral("App.Event_HandleAppleEvent"),
                    [this] { Event_HandleAppleEvent(QStringLiteral("aevt"), QStringLiteral("rapp")); });
        break;
    case Startup::EndedInQuit:
        break;
    }
}

void App::startupFailed(const QString& what)
{
    qCWarning(lcApp).noquote() << "App.Event_Open:" << what;
    // Whatever the windows hold now is not a state worth keeping.
    if (prefs)
        prefs->keepFileAsIs();
    Desktop::alert(startupFailedText(), what, 0, Locales::kSorryNoAvailableDictsQuitBTN());
    Quit();
}

void App::startUp()
{
    AppType = std::make_unique<AppTypeConst>();
    if (!locateDatabase())
        return;
    setMenuCaptions();

    if (m_options.showSplash)
        m_options.showSplash();
    if (m_quitRequested)
        return;

    Globals::setBaseColors();
    if (!startEngine())
        return;
    applyIconMask();
    startSpeech();
    if (!makeDataFolders())
        return;
    if (!openPreferences())
        return;

    const bool firstRun = prefs->isEmpty();
    Globals::seldict2 = std::make_shared<PrefsIntArray>();
    Globals::unfoundWord = std::make_shared<PrefStringArray>();
    Globals::kStartupFileNAME = kStartupFileName;

    showMainWindow();
    if (m_quitRequested)
        return;
    if (firstRun)
        writeFirstRunValues();
    else
        applySavedSettings();

    startRefresh();
    startUpdateTimer();
    setPreferencesContext();
    tellQuitReport();
}

// A database that is missing, is not a file, or cannot be opened and asked
// for its "books" table gives the same alert; a "books" table without rows
// passes. Nothing is created in the resources folder.
bool App::locateDatabase()
{
    percorsoDB = Folders::BundleResourceFolder().Child(QLatin1String(kDatabaseFileName));
    bool usable = percorsoDB.Exists() && !percorsoDB.Directory();
    if (usable) {
        try {
            EIdb probe;
            probe.Open(percorsoDB.AbsolutePath());
            probe.SqlSelect(QStringLiteral("SELECT RecID FROM books WHERE fileName='Main Dictionary'"));
        } catch (const VException&) {
            usable = false;
        }
    }
    if (usable)
        return true;
    // The message is the one fixed text of the program; the note icon (the
    // dialog's icon 0) is the desktop's kind 1.
    Desktop::alert(QStringLiteral("No Dict available!"), QString(), 1, Locales::kSorryNoAvailableDictsQuitBTN());
    Quit();
    return false;
}

void App::setMenuCaptions()
{
    const struct
    {
        const char* item;
        QString caption;
    } captions[] = {
        {"MENUAppleAboutThisApplication", Locales::kMENUApple()},
        {"MENUFileChiudiProgramma", Locales::kMENUFileQuit()},
        {"MENUHelp", Locales::kMENUHelpManual2()},
    };
    for (const auto& c : captions) {
        if (MenuItem* item = menuItem(c.item))
            item->SetText(AppType->addAppName(c.caption));
    }
}

bool App::startEngine()
{
    Valentina::Init(kEngineCacheSize);
    if (Valentina::CacheSize() != 0) {
        m_engineStarted = true;
        return true;
    }
    showMessageBox(Locales::kSorryValentinaWasNotInitializedTEXT(),
                   Locales::kSorryValentinaWasNotInitializedTEXT2() + QStringLiteral(" (0)"), 0,
                   Locales::kSorryValentinaWasNotInitializedBTN());
    Quit();
    return false;
}

// The mini window's icon: the mask picture becomes the icon's transparency.
void App::applyIconMask()
{
    QPixmap* mask = ProjectResources::AppIconMask();
    QPixmap* icon = ProjectResources::Icona_Italiano();
    if (!mask || !icon || icon->isNull())
        return;
    QImage drawn(icon->size(), QImage::Format_RGB32);
    drawn.fill(Qt::white);
    QPainter painter(&drawn);
    painter.drawPixmap(0, 0, *mask);
    painter.end();
    icon->setMask(QBitmap::fromImage(drawn.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither)));
}

void App::startSpeech()
{
    theSpeech = std::make_unique<SpeechMBS>(m_options.speech);
    if (!theSpeech->Available()) {
        theSpeech.reset();
        return;
    }
    // A sound output that fails while speaking is told as a refused Speak is.
    SpeechPlayback::SetFailureHandler(TellSpeechFailed);
}

bool App::ensureFolder(const FolderItem& folder)
{
    if (folder.Directory() || folder.CreateAsFolder())
        return true;
    Desktop::alert(folderNotCreatedText().arg(folder.AbsolutePath()), QString(), 0,
                   Locales::kSorryNoAvailableDictsQuitBTN());
    Quit();
    return false;
}

FolderItem App::settingsFolder(const AppTypeConst& type)
{
    return Folders::PreferencesFolder().Child(kMakerFolder).Child(type.DictTypeE + kDataFolderSuffix);
}

bool App::makeDataFolders()
{
    const FolderItem makerPrefs = Folders::PreferencesFolder().Child(kMakerFolder);
    const FolderItem makerData = Folders::ApplicationSupportFolder().Child(kMakerFolder);
    const QString dictFolder = AppType->DictTypeE + kDataFolderSuffix;
    if (!ensureFolder(makerPrefs) || !ensureFolder(makerData))
        return false;
    EIFolder = settingsFolder(*AppType);
    if (!ensureFolder(EIFolder))
        return false;
    EIFolder2 = makerData.Child(dictFolder);
    if (!ensureFolder(EIFolder2))
        return false;
    // What a crash in the middle of a write left; one instance runs per
    // settings folder, so no write of ours is under way now.
    const QString prefsName = QLatin1String(kPrefsFileName);
    AtomicFile::removeLeftovers(EIFolder.AbsolutePath(),
                                {prefsName, TolvekPrefs::backupPath(prefsName), QuitReport::kFileName});
    AtomicFile::removeLeftovers(EIFolder2.AbsolutePath(), {kStartupFileName, kDraftsFileName, QuitReport::kFileName});
    return true;
}

bool App::openPreferences()
{
    const FolderItem file = EIFolder.Child(QLatin1String(kPrefsFileName));
    if (file.isNull())
        throw RuntimeException(QStringLiteral("no preferences file in %1").arg(EIFolder.AbsolutePath()));
    prefs = std::make_unique<TolvekPrefs>(file, QLatin1String(kPrefsVersion));
    // A corrupt file has been dealt with and the quit requested by now.
    if (m_quitRequested || prefs->foundCorruptFile())
        return false;
    if (!prefs->backupError().isEmpty())
        tellPrefsBackupNotMade(prefs->backupError());
    // The run goes on, on defaults; the user hears once why they stay unsaved.
    if (!prefs->savingHeldReason().isEmpty())
        Desktop::alert(prefsNotSavedText(), prefs->savingHeldReason(), 2, QString());
    writePreferences();
    return true;
}

void App::writePreferences()
{
    // A failed write (a full disk, a read-only folder, an unreadable file)
    // leaves the last good file in place; the run goes on.
    try {
        prefs->writeToFile();
    } catch (const IOException& e) {
        tellPrefsNotSaved(e.Message());
    }
}

void App::tellPrefsNotSaved(const QString& why)
{
    // Once a run: the same failure would come back at every write.
    if (m_toldPrefsNotSaved)
        return;
    m_toldPrefsNotSaved = true;
    Desktop::alert(prefsNotSavedText(), why, 2, QString());
}

void App::tellPrefsBackupNotMade(const QString& why)
{
    if (m_toldPrefsBackupNotMade)
        return;
    m_toldPrefsBackupNotMade = true;
    Desktop::alert(Locales::kPrefsBackupNotMadeTEXT(), why, 2, QString());
}

void App::showMainWindow()
{
    // Made here, after the splash shows: building it is most of the start.
    MainWindow* window = MainWindow::Instance();
    m_mainWindow = window;
    // The mini window's coming and going tells whether the window is iconized.
    connect(window, &MainWindow::miniWindowOpened, this, &App::miniWindowOpened, Qt::UniqueConnection);
    connect(window, &MainWindow::miniWindowClosed, this, &App::miniWindowClosed, Qt::UniqueConnection);
    MainWindowContext& context = window->context;
    context.prefs = prefs.get();
    context.percorsoDB = percorsoDB;
    context.EIFolder2 = EIFolder2;
    context.ApplicationName = AppType->ApplicationName;
    context.kStartupFileNAME = Globals::kStartupFileNAME;
    context.hasSpeech = theSpeech != nullptr;
    connectSuggestions();
    SuggestContext::current().draftsPath = EIFolder2.Child(kDraftsFileName).AbsolutePath();
    context.menuBar = Menu::Instance();
    context.colBlue = Globals::colBlue;
    context.colGreen = Globals::colGreen;
    context.seldict2 = []() -> std::shared_ptr<PrefsIntArray>& { return Globals::seldict2; };
    context.wordNotFound = [](const QString& word) {
        if (Globals::unfoundWord)
            UnfoundWordsList::add(Globals::unfoundWord->arr, word);
    };
    // Its open event opens the database, binds the look-up, shows the start-up
    // snapshot and restores the window's place.
    window->Show();
    // That event runs under the window's guard: a database it could not open
    // would leave a window that finds nothing.
    if (!window->theDatabase || !window->theDatabase->IsOpen())
        throw IOException(QStringLiteral("The dictionary database could not be opened: %1").arg(percorsoDB.AbsolutePath()));
}

void App::writeFirstRunValues()
{
    MainWindow* window = MainWindow::Instance();
    SelectAllEditField* field = window->FindWordFLD();
    field->setText(QStringLiteral("apple"));
    window->kindOfSearchPOP()->setCurrentIndex(0);
    field->selectAll();

    AppearanceModule::SetThemeProperties(QString());
    prefs->setValue(PrefKeys::MainWDTextFont, "Baskerville");
    prefs->setValue(PrefKeys::MainWDTextSize, PrefValue(qint32(16)));
    prefs->setValue(PrefKeys::LastUpdateCheck,
                    PrefValue(std::make_shared<QDateTime>(PrefsFileChoices::dateFromTotalSeconds(0))));
    if (theSpeech) {
        const std::shared_ptr<VoiceMBS> voice = theSpeech->DefaultVoice();
        prefs->setValue(PrefKeys::VOICEindex, PrefValue(Globals::getVoiceIndex(theSpeech.get(), voice)));
        window->SpeechVoice = voice->NewChannel();
        prefs->setValue(PrefKeys::VOICErate, PrefValue(window->SpeechVoice->Rate()));
    }
    prefs->setValue(PrefKeys::AutoCheckForUpdates, PrefValue(true));
}

void App::applySavedSettings()
{
    if (theSpeech) {
        MainWindow* window = MainWindow::Instance();
        std::shared_ptr<VoiceMBS> voice = theSpeech->Voice(prefs->getIntValue(PrefKeys::VOICEindex));
        const bool stored = voice != nullptr;
        // A stored index that names no voice (none was stored, or the voice
        // has gone from the system) takes the default voice.
        if (!stored)
            voice = theSpeech->DefaultVoice();
        window->SpeechVoice = voice->NewChannel();
        const double rate = prefs->getDblValue(PrefKeys::VOICErate);
        if (stored || rate > 0)
            window->SpeechVoice->SetRate(rate);
    }
    Globals::seldict2 = prefs->getIntArrValue(PrefKeys::selectedDictionaries);
    // Before any look-up: an id of a damaged file, such as -1, would make every
    // one fail (the chooser's refresh drops them only later).
    MainWindow::Instance()->keepListedDictionaries();
    Globals::unfoundWord = prefs->getStringArrValue(PrefKeys::UnfoundedWords);
}

void App::startRefresh()
{
    // Queued on the GUI thread (it fills a widget), so no priority to set.
    Globals::tCheckplugins = std::make_shared<CheckPlugins>([window = QPointer<MainWindow>(MainWindow::Instance())] {
        if (window)
            window->updateChooseDictFilePOP();
    });
    Globals::tCheckplugins->Run();
}

void App::startUpdateTimer()
{
    CheckTimer = std::make_unique<Cron>(kUpdateTimerPeriod);
    UpdateCheckContext& context = UpdateCheckContext::current();
    context.prefs = prefs.get();
    context.CheckTimer = CheckTimer.get();
    context.ApplicationName = AppType->ApplicationName;
    context.versionCheckingTag = AppType->versionCheckingTag;
    context.version = AppType->version;
    context.picture = [](const QString& name) -> QPixmap* {
        // The results window's product picture, in this edition's colours.
        if (name == QLatin1String("Icona_Italiano"))
            return ProjectResources::EditionPicture(QStringLiteral(DICT_EDITION));
        if (name == QLatin1String("AppIconMask"))
            return ProjectResources::AppIconMask();
        if (name == QLatin1String("UpdateIcon1"))
            return ProjectResources::UpdateIcon1();
        if (name == QLatin1String("UpdateIcon2"))
            return ProjectResources::UpdateIcon2();
        return nullptr;
    };
    CheckTimer->SetMode(prefs->getBoolValue(PrefKeys::AutoCheckForUpdates) ? Timer::ModeMultiple
                                                                                   : Timer::ModeOff);
}

void App::setPreferencesContext()
{
    PreferencesContext context;
    context.prefs = prefs.get();
    context.theSpeech = theSpeech.get();
    context.mainSpeechVoice = [] { return MainWindow::Instance()->SpeechVoice; };
    context.setMainSpeechVoice = [](std::shared_ptr<SpeechChannelMBS> channel) {
        MainWindow::Instance()->SpeechVoice = std::move(channel);
    };
    context.resultFontChanged = [] { MainWindow::Instance()->updatedPrefs(); };
    context.writePreferences = [this] { writePreferences(); };
    PreferencesWD::SetRunContext(context);
}
