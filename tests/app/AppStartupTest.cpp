// Start-up and shut-down of the application object on real folders and a real
// fixture database: first run, later run, and the failure paths.
#include "tests/app/AppRun.h"
#include "tests/support/FileBytes.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/PermissionsApply.h"
#include "tests/support/ReadOnlyFolder.h"

#include "app/Globals.h"
#include "app/Menu.h"
#include "lookup/CheckPlugins.h"
#include "lookup/SearchThread.h"
#include "mainwindow/MainWindow.h"
#include "platform/core/Collection.h"
#include "platform/menus/MenuDispatch.h"
#include "platform/menus/MenuHandlers.h"
#include "platform/menus/MenuItem.h"
#include "platform/speech/SpeechChannelMBS.h"
#include "platform/window/Timer.h"
#include "platform/window/Window.h"
#include "preferences/Cron.h"
#include "prefs/PrefsFileChoices.h"
#include "prefs/TolvekPrefs.h"
#include "tests/support/FindAndWait.h"
#include "tests/support/MainWindowProbe.h"
#include "ui/Locales.h"
#include "ui/SafePopupMenu.h"
#include "ui/SelectAllEditField.h"

#include <QComboBox>
#include <csignal>
#include <cstring>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <sys/stat.h>

namespace {

using testsupport::readAll;
using testsupport::writeAll;

// Calls MainWindow::Instance() on every use instead of keeping a pointer, so a call made after a
// restart looks at the window of whichever run is current.
SelectAllEditField* searchField()
{
    return MainWindow::Instance()->ControlAs<SelectAllEditField>(QStringLiteral("FindWordFLD"));
}

// Index 0 is the popup's first entry, which is the search kind a first run is expected to leave
// selected.
int searchKind()
{
    return MainWindow::Instance()->ControlAs<QComboBox>(QStringLiteral("kindOfSearchPOP"))->currentIndex();
}

using AppStartup = AppRun;

TEST_F(AppStartup, FirstRunMakesTheFoldersShowsAppleAndStoresTheFirstRunValues)
{
    QStringList atSplash;
    // Lists everything under both folders at the moment the splash runs; the empty list checked
    // below shows that the start-up makes no folder or file before its splash.
    duringSplash = [&] { atSplash = entriesBelow(configDir()) + entriesBelow(dataDir()); };
    // Plain start() leaves the run without speech, so theSpeech is checked to be null below.
    App* a = start();

    EXPECT_EQ(splashes, 1);
    EXPECT_TRUE(atSplash.isEmpty()) << atSplash.join(", ").toStdString();
    EXPECT_EQ(quits, 0);
    EXPECT_TRUE(desktop.alerts.isEmpty());
    EXPECT_EQ(a->EIFolder.AbsolutePath(), prefsFolder());
    EXPECT_EQ(a->EIFolder2.AbsolutePath(), dataFolder());
    EXPECT_EQ(a->percorsoDB.AbsolutePath(), resourcesDir() + "/database_01.vdb");
    // The whole config tree is exactly three entries: the maker's folder, the program's folder and
    // the settings file. Any other entry, such as a temporary file or a backup, fails this check.
    EXPECT_EQ(entriesBelow(configDir()),
              QStringList({"Tolvek", "Tolvek/English-Spanish Dict", "Tolvek/English-Spanish Dict/Preferences_02"}));
    EXPECT_TRUE(QFileInfo(dataFolder()).isDir());
    EXPECT_EQ(Globals::kStartupFileNAME, "Application Startup Settings PPC");
    EXPECT_EQ(a->theSpeech, nullptr);

    EXPECT_TRUE(MainWindow::Instance()->isVisible());
    // The first run preselects the whole word: the selection starts at 0 and has length 5, which
    // is the length of "apple".
    EXPECT_EQ(searchField()->Text(), "apple");
    EXPECT_EQ(searchField()->SelStart(), 0);
    EXPECT_EQ(searchField()->SelLength(), 5);
    EXPECT_EQ(searchKind(), 0);

    // The update check timer repeats every 60000 ms when automatic checking is on, which is its
    // first-run value.
    ASSERT_TRUE(a->CheckTimer);
    EXPECT_EQ(a->CheckTimer->Period(), 60000);
    EXPECT_EQ(a->CheckTimer->Mode(), Timer::ModeMultiple);
    EXPECT_TRUE(Globals::tCheckplugins);

    // The first-run values are read from the file only after quit(), because quit() is what writes
    // them.
    quit();
    TolvekPrefs stored(FolderItem(prefsFile()), "685");
    EXPECT_EQ(stored.getStrValue("MainWDTextFont"), "Baskerville");
    EXPECT_EQ(stored.getIntValue("MainWDTextSize"), 16);
    ASSERT_TRUE(stored.getDateValue("LastUpdateCheck"));
    // The first-run date of the last update check has 0 total seconds, so it is not the time of
    // this run.
    EXPECT_EQ(PrefsFileChoices::dateToTotalSeconds(*stored.getDateValue("LastUpdateCheck")), 0.0);
    EXPECT_TRUE(stored.getBoolValue("AutoCheckForUpdates"));
    // No speech: no voice keys.
    EXPECT_FALSE(std::holds_alternative<qint32>(stored.getVariantValue("VOICEindex")));
    EXPECT_FALSE(std::holds_alternative<double>(stored.getVariantValue("VOICErate")));
    // The arrays are dereferenced, so their keys are expected to exist even though they hold no
    // items.
    EXPECT_TRUE(stored.getIntArrValue("selectedDictionaries")->arr.isEmpty());
    EXPECT_TRUE(stored.getStringArrValue("UnfoundedWords")->arr.isEmpty());
}

TEST_F(AppStartup, FirstRunWithSpeechStoresTheDefaultVoiceAndItsRate)
{
    App* a = start(true);
    // A skip here ends the test when no espeak-ng voice is installed.
    if (!a->theSpeech)
        GTEST_SKIP() << "no espeak-ng voices";
    ASSERT_TRUE(MainWindow::Instance()->SpeechVoice);
    const double rate = MainWindow::Instance()->SpeechVoice->Rate();
    // The index is taken while the speech object still lives, which is before quit().
    const qint32 index = Globals::getVoiceIndex(a->theSpeech.get(), a->theSpeech->DefaultVoice());
    quit();

    TolvekPrefs stored(FolderItem(prefsFile()), "685");
    // A real voice has an index above 0. The fallback test below treats index 0 as naming no
    // voice.
    EXPECT_GT(index, 0);
    EXPECT_EQ(stored.getIntValue("VOICEindex"), index);
    // The stored rate is compared exactly against the channel's rate as a double.
    EXPECT_EQ(stored.getDblValue("VOICErate"), rate);
}

TEST_F(AppStartup, LaterRunTakesTheStoredArraysAndSettings)
{
    start();
    // These edits are made in the first run, and the quit that follows stores them for the second
    // run to read.
    Globals::seldict2->arr.append(2);
    Globals::unfoundWord->arr.append("zzyzx");
    app->prefs->setValue("AutoCheckForUpdates", PrefValue(false));
    quit();

    App* a = start();
    EXPECT_TRUE(desktop.alerts.isEmpty());
    // The counters add up across the test's runs, so two starts give 2 splashes.
    EXPECT_EQ(splashes, 2);
    // The module's arrays are the store's own objects.
    EXPECT_EQ(Globals::seldict2, a->prefs->getIntArrValue("selectedDictionaries"));
    EXPECT_EQ(Globals::unfoundWord, a->prefs->getStringArrValue("UnfoundedWords"));
    EXPECT_EQ(Globals::seldict2->arr, QList<qint32>({2}));
    EXPECT_EQ(Globals::unfoundWord->arr, QStringList({"zzyzx"}));
    // "apple" is only filled in on a first run, so a later run shows something else in the search
    // field.
    EXPECT_NE(searchField()->Text(), "apple");
    // AutoCheckForUpdates was stored as false in the first run, so the timer exists but is off.
    EXPECT_EQ(a->CheckTimer->Mode(), Timer::ModeOff);

    // Emptying the array is what the close event saves.
    Globals::seldict2->arr.clear();
    quit();
    TolvekPrefs stored(FolderItem(prefsFile()), "685");
    EXPECT_TRUE(stored.getIntArrValue("selectedDictionaries")->arr.isEmpty());
}

TEST_F(AppStartup, LaterRunShowsTheLastResultWithItsCountsAndRecords)
{
    start();
    MainWindow* window = MainWindow::Instance();
    ASSERT_TRUE(FindAndWait(window, "apple"));
    // The search thread must have finished before the text, label and records are captured;
    // otherwise a result still being filled could be taken for the final one.
    ASSERT_FALSE(probe(window).theSearchTHREAD()->isRunning());
    const QString text = window->MainFLD_Text();
    const QString label = window->AbbreviationsTEXTAt(0)->text();
    ASSERT_TRUE(probe(window).cParallela());
    QStringList records;
    // The cParallela collection is indexed from 1 to Count() inclusive.
    for (int i = 1; i <= probe(window).cParallela()->Count(); ++i)
        records << probe(window).cParallela()->Item(i);
    ASSERT_TRUE(text.contains("manzana")) << text.toStdString();
    // More than one record is required so that comparing the restored records proves the whole
    // list came back, not just its first item.
    ASSERT_GT(records.size(), 1);
    quit();

    // The second run must bring back the first run's last result from what the first run saved,
    // without a new search.
    start();
    window = MainWindow::Instance();
    EXPECT_EQ(window->MainFLD_Text(), text);
    EXPECT_EQ(window->AbbreviationsTEXTAt(0)->text(), label);
    EXPECT_EQ(searchField()->Text(), "apple");
    ASSERT_TRUE(probe(window).cParallela());
    QStringList restored;
    for (int i = 1; i <= probe(window).cParallela()->Count(); ++i)
        restored << probe(window).cParallela()->Item(i);
    EXPECT_EQ(restored, records);
}

TEST_F(AppStartup, UpdateTimerFollowsAutomaticChecking)
{
    // The true that follows false shows the timer comes back on after being off, not just that
    // each setting works from scratch.
    for (bool automatic : {true, false, true}) {
        start();
        // Each pass takes two runs: the first stores the setting and the second reads it at
        // start-up.
        app->prefs->setValue("AutoCheckForUpdates", PrefValue(automatic));
        quit();
        App* a = start();
        ASSERT_TRUE(a->CheckTimer);
        // The period stays 60000 ms even when the mode is off; only the mode and the running state
        // follow the setting.
        EXPECT_EQ(a->CheckTimer->Period(), 60000);
        EXPECT_EQ(a->CheckTimer->Mode(), automatic ? Timer::ModeMultiple : Timer::ModeOff) << automatic;
        EXPECT_EQ(a->CheckTimer->IsRunning(), automatic);
        quit();
    }
}

TEST_F(AppStartup, StoredVoiceThatNamesNoVoiceFallsBackToTheDefaultVoice)
{
    struct Case
    {
        const char* what;
        bool storeIndex;
        qint32 index;
        double rate;
        double expectedRate;
    } cases[] = {
        {"index past the voices", true, 100000, 210.0, 210.0},
        {"index 0, rate kept", true, 0, 150.0, 150.0},
        {"no voice keys (no speech on the first run)", false, 0, 0.0, SpeechChannelMBS::kNormalRate},
    };
    for (const Case& c : cases) {
        start();
        // Both keys are removed first, so the third case really starts with no voice keys even
        // after earlier cases stored some.
        app->prefs->removeValue("VOICEindex");
        app->prefs->removeValue("VOICErate");
        if (c.storeIndex) {
            app->prefs->setValue("VOICEindex", PrefValue(c.index));
            app->prefs->setValue("VOICErate", PrefValue(c.rate));
        }
        quit();
        // Only this second run has speech, so it is the one that reads the stored keys.
        App* a = start(true);
        // A skip here also drops the cases that have not run yet.
        if (!a->theSpeech)
            GTEST_SKIP() << "no espeak-ng voices";
        const auto& channel = MainWindow::Instance()->SpeechVoice;
        ASSERT_TRUE(channel) << c.what;
        // For an index past the voices and for index 0, the stored rate is still taken; with no
        // keys at all, the channel's normal rate is used.
        EXPECT_EQ(channel->Rate(), c.expectedRate) << c.what;
        quit();
    }
}

TEST_F(AppStartup, MissingOrUnopenableDatabaseOnlyShowsNoDictAvailable)
{
    struct Case
    {
        const char* what;
        std::function<void(const QString&)> make;
    } cases[] = {
        {"missing", [](const QString&) {}},
        {"not a database", [](const QString& path) { writeAll(path, "this is no database\n"); }},
        {"empty file", [](const QString& path) { writeAll(path, ""); }},
        {"a folder", [](const QString& path) { QDir().mkpath(path); }},
    };
    const QString db = resourcesDir() + "/database_01.vdb";
    for (const Case& c : cases) {
        // Both calls are needed because the previous case may have left either a file or a folder
        // at the database's path.
        QFile::remove(db);
        QDir(db).removeRecursively();
        c.make(db);
        // The loop reuses one fixture, so the alerts and counters are reset before each case's
        // run.
        desktop.alerts.clear();
        quits = splashes = 0;

        App* a = start();
        ASSERT_EQ(desktop.alerts.size(), 1) << c.what;
        EXPECT_EQ(desktop.alerts[0].message, "No Dict available!");
        EXPECT_EQ(desktop.alerts[0].buttonCaption, "Quit");
        EXPECT_EQ(quits, 1) << c.what;
        // The database is checked before the splash, so a failure here shows no splash.
        EXPECT_EQ(splashes, 0) << c.what;
        // No settings store is made when there is no dictionary.
        EXPECT_FALSE(a->prefs);
        EXPECT_FALSE(MainWindow::Instance()->isVisible());
        quit();
        EXPECT_TRUE(entriesBelow(configDir()).isEmpty()) << c.what;
        EXPECT_TRUE(entriesBelow(dataDir()).isEmpty()) << c.what;
        // After the run, the database path exists only when the case put something there: the
        // start-up neither creates it nor removes it.
        EXPECT_EQ(QFileInfo::exists(db), QString(c.what) != "missing") << "nothing is created: " << c.what;
        // The quit adds no second alert.
        EXPECT_EQ(desktop.alerts.size(), 1) << c.what;
    }
}

TEST_F(AppStartup, CorruptPreferencesFileIsReplacedByItsBackupAndTheRunEnds)
{
    start();
    quit();
    start(); // a good read leaves the backup copy
    quit();
    const QByteArray good = readAll(prefsFile());
    // The backup copy sits beside the file, with " 2" added to its name, and holds the same bytes.
    ASSERT_EQ(readAll(prefsFile() + " 2"), good);
    // Dropping the last byte damages the file while its backup stays good.
    writeAll(prefsFile(), good.left(good.size() - 1));

    // A later launch while the alert is up: its re-open goes with the run.
    desktop.whileAlertShown = [this] { app->reopenRequested(); };
    App* a = start();
    ASSERT_EQ(desktop.alerts.size(), 1);
    // The damaged file gives the settings error alert, and the run ends in a quit.
    EXPECT_EQ(desktop.alerts[0].message, Locales::kErrorPref());
    EXPECT_TRUE(desktop.alerts[0].title.endsWith("\u2014 English-Spanish Dictionary")) << desktop.alerts[0].title.toStdString();
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(a->quitRequested());
    EXPECT_FALSE(MainWindow::Instance()->isVisible());
    EXPECT_FALSE(a->CheckTimer);
    // A re-open after the run has been told to quit shows nothing.
    a->reopenRequested();
    EXPECT_FALSE(MainWindow::Instance()->isVisible()) << "too late to bring anything back";
    quit();
    // The damaged file has been replaced by the backup's bytes.
    EXPECT_EQ(readAll(prefsFile()), good);
    EXPECT_EQ(desktop.alerts.size(), 1);
}

// A damaged file beside a backup the user cannot read: the file is moved
// aside and the alert says why; the next run is no first run, says once why
// nothing is saved and saves nothing, so the backup's values come back as
// soon as it can be read.
TEST_F(AppStartup, ACorruptFileBesideAnUnreadableBackupLosesNothing)
{
    start();
    // A value that differs from the defaults, so values that come back from the backup can be told
    // apart from defaults.
    app->prefs->setValue("MainWDTextFont", "Palatino");
    quit();
    start();  // a good read leaves the backup
    quit();
    const QByteArray good = readAll(prefsFile());
    const QString backup = prefsFile() + " 2";
    ASSERT_EQ(readAll(backup), good);
    writeAll(prefsFile(), good.left(good.size() - 1));
    // Mode 0 makes the backup unreadable for its owner.
    ASSERT_EQ(::chmod(QFile::encodeName(backup).constData(), 0), 0);
    desktop.alerts.clear();
    {
        // Root reads any file unless its overrides are lowered.
        testsupport::PermissionsApply apply;
        // If the backup can still be opened, permissions do not hold in this environment and the
        // checks that follow would mean nothing.
        if (QFile(backup).open(QIODevice::ReadOnly))
            GTEST_SKIP() << "file permissions do not hold here (root without capset)";
        App* a = start();
        EXPECT_TRUE(a->quitRequested());
        quit();
        ASSERT_EQ(desktop.alerts.size(), 1);
        EXPECT_EQ(desktop.alerts[0].message, Locales::kErrorPref());
        // One explanation names both problems: why the backup could not be read and where the
        // damaged file was moved.
        EXPECT_TRUE(desktop.alerts[0].explanation.contains(backup + " cannot be read: Permission denied"))
            << desktop.alerts[0].explanation.toStdString();
        EXPECT_TRUE(desktop.alerts[0].explanation.contains(prefsFile() + " (moved aside)"));

        // Two more runs, to show that the "cannot be saved" alert comes back on every run rather
        // than once only, and that no run writes defaults over the lost settings.
        for (int run = 0; run < 2; ++run) {
            desktop.alerts.clear();
            a = start();
            EXPECT_FALSE(a->quitRequested()) << "the run goes on";
            quit();
            ASSERT_EQ(desktop.alerts.size(), 1) << run;
            EXPECT_EQ(desktop.alerts[0].message, "Your settings could not be saved.");
            EXPECT_TRUE(desktop.alerts[0].explanation.contains(backup)) << desktop.alerts[0].explanation.toStdString();
            EXPECT_FALSE(QFileInfo::exists(prefsFile())) << "defaults were saved as the settings, run " << run;
        }
    }
    // With the backup readable again, its bytes are unchanged and the next run takes its values.
    ASSERT_EQ(::chmod(QFile::encodeName(backup).constData(), 0600), 0);
    EXPECT_EQ(readAll(backup), good);
    desktop.alerts.clear();
    App* a = start();
    EXPECT_EQ(a->prefs->getStrValue("MainWDTextFont"), "Palatino");
    quit();
    EXPECT_TRUE(desktop.alerts.isEmpty());
    // The moved-aside file still holds the damaged bytes.
    EXPECT_EQ(readAll(prefsFile() + " (moved aside)"), good.left(good.size() - 1));
}

TEST_F(AppStartup, PreferencesThatCannotBeWrittenAreReportedOnceAndTheRunGoesOn)
{
    {
        // While fullDisk lives, writes past its limit fail, so neither the settings nor the link
        // files can be written during this run.
        testsupport::FileSizeLimit fullDisk(4);
        App* a = start();
        EXPECT_EQ(quits, 0);
        EXPECT_FALSE(a->quitRequested());
        EXPECT_TRUE(MainWindow::Instance()->isVisible());
        quit();
    }
    // Told at the first failed write, not again at the second (the close);
    // the links panel's files, which the full disk kept out too, apart.
    ASSERT_EQ(desktop.alerts.size(), 2);
    EXPECT_EQ(desktop.alerts[0].message, "Your settings could not be saved.");
    EXPECT_FALSE(desktop.alerts[0].explanation.isEmpty());
    EXPECT_EQ(desktop.alerts[1].message,
              "The links under the result could not be made: the panel stays empty until they can be.");
    // A failed write leaves no partial or temporary file in the prefs folder.
    EXPECT_TRUE(entriesBelow(prefsFolder()).isEmpty());

    // With room again, the next run is a first run that saves.
    start();
    quit();
    // The run with room again adds no alert and stores the first-run default font.
    EXPECT_EQ(desktop.alerts.size(), 2);
    EXPECT_EQ(TolvekPrefs(FolderItem(prefsFile()), "685").getStrValue("MainWDTextFont"), "Baskerville");
}

// Settings that cannot be read are not a first run: the backup's values come
// back, the user is told once why the settings cannot be saved, and the
// file (or the link) is left as it is.
TEST_F(AppStartup, UnreadableSettingsBringBackTheBackupsValues)
{
    const QString closed = dataDir() + "/closed";
    const struct
    {
        const char* name;
        bool link;
        QString linkTo;
        const char* reason;
    } cases[] = {
        {"mode_000", false, {}, "Permission denied"},
        {"link_to_nothing", true, dataDir() + "/unmounted/Preferences_02", "is a link to nothing"},
        {"link_into_a_closed_folder", true, closed + "/Preferences_02", "Permission denied"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both files are removed so each case starts from a first run.
        QFile::remove(prefsFile());
        QFile::remove(prefsFile() + " 2");
        // Two runs: the first stores Palatino and the second, a good read, makes the backup.
        start();
        app->prefs->setValue("MainWDTextFont", "Palatino");
        quit();
        start();  // a good read leaves the backup
        quit();
        ASSERT_EQ(readAll(prefsFile() + " 2"), readAll(prefsFile()));
        const QByteArray mine = readAll(prefsFile());
        if (c.link) {
            // The closed folder gets a copy of the good settings before its permissions are
            // cleared, so the third case's link points at a real but unreadable file. The second
            // case links elsewhere.
            ASSERT_TRUE(QDir().mkpath(closed));
            writeAll(closed + "/Preferences_02", mine);
            ASSERT_TRUE(QFile::setPermissions(closed, {}));
            ASSERT_TRUE(QFile::remove(prefsFile()));
            ASSERT_TRUE(QFile::link(c.linkTo, prefsFile()));
        } else {
            ASSERT_TRUE(QFile::setPermissions(prefsFile(), {}));
        }
        desktop.alerts.clear();
        {
            // Root reads any file unless its overrides are lowered.
            testsupport::PermissionsApply apply;
            // The root check applies only to the permission cases. The closed folder's permissions
            // are given back before the skip so that it can be cleaned up.
            if (std::strcmp(c.reason, "Permission denied") == 0 && QFile(prefsFile()).open(QIODevice::ReadOnly)) {
                QFile::setPermissions(closed, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
                GTEST_SKIP() << "file permissions do not hold here (root without capset)";
            }
            App* a = start();
            EXPECT_FALSE(a->quitRequested());
            // The value comes from the backup even though the file itself cannot be read.
            EXPECT_EQ(a->prefs->getStrValue("MainWDTextFont"), "Palatino");
            quit();
        }
        ASSERT_EQ(desktop.alerts.size(), 1);
        EXPECT_EQ(desktop.alerts[0].message, "Your settings could not be saved.");
        EXPECT_TRUE(desktop.alerts[0].explanation.contains(c.reason)) << desktop.alerts[0].explanation.toStdString();
        if (c.link) {
            // The closed folder is opened again so that the link's target can be inspected.
            ASSERT_TRUE(QFile::setPermissions(closed, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                          | QFileDevice::ExeOwner));
            EXPECT_TRUE(QFileInfo(prefsFile()).isSymLink());
            EXPECT_EQ(QFileInfo(prefsFile()).symLinkTarget(), c.linkTo);
            // The start-up did not create the missing folder the link points into.
            EXPECT_FALSE(QFileInfo::exists(dataDir() + "/unmounted"));
            EXPECT_EQ(readAll(closed + "/Preferences_02"), mine);
            // The link is removed so the next case starts with no settings file.
            QFile::remove(prefsFile());
        } else {
            struct stat info {};
            ASSERT_EQ(::stat(QFile::encodeName(prefsFile()).constData(), &info), 0);
            // The mode is still 0, so the start-up did not change it in order to read the file.
            EXPECT_EQ(info.st_mode & 07777, 0u) << "its mode was changed";
            ASSERT_TRUE(QFile::setPermissions(prefsFile(), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
            EXPECT_EQ(readAll(prefsFile()), mine);
        }
    }
}

// Only what an interrupted write of this program leaves goes; the user's own
// copies, SQLite's side files and folders named nearly like a build stay,
// through a start and a quit.
TEST_F(AppStartup, OnlyLeftoversOfOurOwnInterruptedWritesAreRemoved)
{
    ASSERT_TRUE(QDir().mkpath(prefsFolder()));
    ASSERT_TRUE(QDir().mkpath(dataFolder()));
    // Leftovers are dot-prefixed names of this program's files, followed by 32 hex digits and
    // ".tmp", inside this program's folders.
    const QString hex = "00112233445566778899aabbccddeeff";
    const QStringList leftovers{
        prefsFolder() + "/.Preferences_02." + hex + ".tmp",
        prefsFolder() + "/.Preferences_02 2." + hex + ".tmp",
        dataFolder() + "/.Application Startup Settings PPC." + hex + ".tmp",
    };
    // A leftover folder from building the link files, named the same way.
    const QString leftoverBuild = dataFolder() + "/.Links." + hex + ".tmp";
    // Names close to the leftover pattern, and one file in another program's folder; none of them
    // may be touched.
    const QStringList userFiles{
        prefsFolder() + "/Preferences_02.backup",
        prefsFolder() + "/Preferences_02 2.backup",
        prefsFolder() + "/Preferences_02.Ab12Cd",
        prefsFolder() + "/notes.Ab12Cd",
        dataFolder() + "/Application Startup Settings PPC.myCopy",
        dataFolder() + "/Application Startup Settings PPC-journal",
        dataFolder() + "/Application Startup Settings PPC-wal",
        dataFolder() + "/Application Startup Settings PPC-shm",
        dataFolder() + "/.Other." + hex + ".tmp",
        dataFolder() + "/.Links-backup/English/01.txt",
        dataFolder() + "/.Links-mine01/English/01.txt",
        dataFolder() + "/.Links-a1B2c3/notes.txt",
        configDir() + "/.Preferences_02." + hex + ".tmp",  // not our folder
    };
    // Every file gets contents derived from its own name, so any rewrite or swap of a file shows
    // up below.
    for (const QString& path : userFiles + leftovers + QStringList{leftoverBuild + "/English/01.txt"}) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        writeAll(path, "the user's " + QFileInfo(path).fileName().toUtf8());
    }
    start();
    // The link files were built during this run, while a leftover of an earlier build was in the
    // data folder.
    EXPECT_TRUE(QFileInfo(dataFolder() + "/Links").isDir()) << "the link files were made";
    quit();
    // The leftover build folder goes as a whole, together with the file inside it.
    for (const QString& path : leftovers + QStringList{leftoverBuild})
        EXPECT_FALSE(QFileInfo::exists(path)) << path.toStdString();
    for (const QString& path : userFiles)
        EXPECT_EQ(readAll(path), "the user's " + QFileInfo(path).fileName().toUtf8()) << path.toStdString();
}

// A folder where the snapshot or the settings backup should be written: the
// user hears of it once a run, with the path, and the run goes on.
TEST_F(AppStartup, AFolderWhereAFileIsWrittenIsToldOnceARunNamingIt)
{
    const struct
    {
        const char* name;
        QString path;
        QString alert;
    } cases[] = {
        {"snapshot", dataFolder() + "/Application Startup Settings PPC",
         "The last result could not be saved for the next start."},
        {"backup", prefsFile() + " 2", "Your settings were saved, but their backup copy could not be made."},
    };
    // A first run before the cases, so the runs below are not first runs and read the settings
    // with a good read.
    start();
    quit();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(c.path);
        // The file is replaced by a folder with an entry inside it, so it is not an empty folder.
        ASSERT_TRUE(QDir().mkpath(c.path + "/inside"));
        for (int run = 0; run < 2; ++run) {
            desktop.alerts.clear();
            start();
            MainWindow* window = MainWindow::Instance();
            ASSERT_TRUE(FindAndWait(window, "apple"));
            // Each run writes the snapshot twice, here and at quit, yet the alert below is given
            // only once per run.
            window->close();  // hides it, writing the snapshot
            QCoreApplication::processEvents();
            quit();           // and writes it again
            ASSERT_EQ(desktop.alerts.size(), 1) << "run " << run;
            EXPECT_EQ(desktop.alerts[0].message, c.alert);
            EXPECT_TRUE(desktop.alerts[0].explanation.contains(c.path)) << desktop.alerts[0].explanation.toStdString();
            EXPECT_TRUE(QFileInfo(c.path + "/inside").isDir()) << "what is in the way stays";
        }
        // The folder is removed so the next case starts with nothing in the way.
        ASSERT_TRUE(QDir(c.path).removeRecursively());
    }
}

// A data folder that takes no file: the last result's failure is told in
// the program's words with the system's reason, not SQLite's.
TEST_F(AppStartup, AReadOnlyDataFolderIsToldWithItsReason)
{
    const QString snapshot = dataFolder() + "/Application Startup Settings PPC";
    start();
    MainWindow* window = MainWindow::Instance();
    ASSERT_TRUE(FindAndWait(window, "apple"));
    desktop.alerts.clear();
    // The original permissions are kept so they can be put back afterwards.
    const QFileDevice::Permissions writable = QFile::permissions(dataFolder());
    if (!testsupport::makeReadOnly(dataFolder()))
        GTEST_SKIP() << testsupport::kReadOnlyCannotHold;
    {
        testsupport::PermissionsApply apply;
        window->close();  // hides it, writing the snapshot
        QCoreApplication::processEvents();
    }
    // Permissions are put back before the assertions, so a failed check does not leave a read-only
    // folder for cleanup.
    ASSERT_TRUE(QFile::setPermissions(dataFolder(), writable));
    ASSERT_EQ(desktop.alerts.size(), 1);
    EXPECT_EQ(desktop.alerts[0].message, "The last result could not be saved for the next start.");
    const QString why = desktop.alerts[0].explanation;
    EXPECT_TRUE(why.contains(snapshot)) << why.toStdString();
    EXPECT_TRUE(why.contains("Permission denied")) << why.toStdString();
    // The explanation does not carry SQLite's wording.
    EXPECT_FALSE(why.contains("database")) << why.toStdString();
    quit();
}

// The backup's failure is not the settings': it has its own alert, and a
// real failure to save later in the run is still told.
TEST_F(AppStartup, BackupThatCannotBeMadeLeavesALaterSaveFailureTold)
{
    const QString backup = prefsFile() + " 2";
    start();
    quit();
    // A folder with an entry is put where the backup goes. The backup is made at the good read
    // during start-up, so the alert comes before any quit.
    QFile::remove(backup);
    ASSERT_TRUE(QDir().mkpath(backup + "/inside"));
    desktop.alerts.clear();
    App* a = start();
    ASSERT_EQ(desktop.alerts.size(), 1);
    EXPECT_EQ(desktop.alerts[0].message, "Your settings were saved, but their backup copy could not be made.");
    EXPECT_TRUE(desktop.alerts[0].explanation.contains(backup)) << desktop.alerts[0].explanation.toStdString();

    // A changed value, so the close has something new to write.
    a->prefs->setValue("MainWDTextFont", "Palatino");
    const QFileDevice::Permissions writable = QFile::permissions(prefsFolder());
    if (!testsupport::makeReadOnly(prefsFolder()))
        GTEST_SKIP() << testsupport::kReadOnlyCannotHold;
    {
        testsupport::PermissionsApply apply;
        // The quit happens while the folder is read-only, so its write of the settings fails.
        quit();
    }
    ASSERT_TRUE(QFile::setPermissions(prefsFolder(), writable));
    // The earlier backup alert did not silence the alert for the failed save.
    ASSERT_EQ(desktop.alerts.size(), 2);
    EXPECT_EQ(desktop.alerts[1].message, "Your settings could not be saved.");
    EXPECT_TRUE(desktop.alerts[1].explanation.contains(prefsFolder())) << desktop.alerts[1].explanation.toStdString();
    EXPECT_TRUE(QFileInfo(backup + "/inside").isDir());
}

TEST_F(AppStartup, DataFolderThatCannotBeMadeGivesAnAlertAndEndsTheRun)
{
    // A file where the maker's folder should go.
    writeAll(dataDir() + "/Tolvek", "in the way");
    App* a = start();
    ASSERT_EQ(desktop.alerts.size(), 1);
    EXPECT_TRUE(desktop.alerts[0].message.contains(dataDir() + "/Tolvek")) << desktop.alerts[0].message.toStdString();
    EXPECT_EQ(quits, 1);
    // No settings store is made, and nothing is written afterwards.
    EXPECT_FALSE(a->prefs);
    EXPECT_FALSE(MainWindow::Instance()->isVisible());
    quit();
    EXPECT_FALSE(QFileInfo::exists(prefsFile()));
}

TEST_F(AppStartup, QuitDuringTheSplashEndsTheStartUpAndSavesNothing)
{
    // Quit() is called from inside the splash, in the middle of the start-up.
    duringSplash = [this] { app->Quit(); };
    App* a = start();
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(desktop.alerts.isEmpty());
    EXPECT_FALSE(a->prefs);
    EXPECT_FALSE(a->CheckTimer);
    EXPECT_FALSE(MainWindow::Instance()->isVisible());
    quit();
    // Nothing is created in either folder when the start-up is cut short this way.
    EXPECT_TRUE(entriesBelow(configDir()).isEmpty());
    EXPECT_TRUE(entriesBelow(dataDir()).isEmpty());
}

TEST_F(AppStartup, QuitItemClosesTheWindowsThenTheCloseEventSaves)
{
    bool windowOpenAtQuit = false;
    // runLoop runs the event loop with the callback inside it; a status of 0 means the loop ended
    // through the quit.
    const int status = runLoop([&] {
        // The arrays are set inside the running loop, just before the menu item runs, so only the
        // close event can have stored them.
        Globals::seldict2->arr = {1, 2};
        Globals::unfoundWord->arr = {"zzyzx"};
        windowOpenAtQuit = MainWindow::Instance()->isVisible();
        // Runs the quit menu item by name, the way a user choosing it would.
        MenuDispatch::Run(Menu::Instance()->Lookup("MENUFileChiudiProgramma"));
    });
    ASSERT_EQ(status, 0) << "the loop ended by the quit, not by the guard";
    EXPECT_TRUE(windowOpenAtQuit);
    EXPECT_TRUE(app->quitRequested());
    // Every window was closed before the loop ended.
    EXPECT_EQ(Window::WindowCount(), 0);
    EXPECT_TRUE(desktop.alerts.isEmpty());

    TolvekPrefs stored(FolderItem(prefsFile()), "685");
    EXPECT_EQ(stored.getIntArrValue("selectedDictionaries")->arr, QList<qint32>({1, 2}));
    EXPECT_EQ(stored.getStringArrValue("UnfoundedWords")->arr, QStringList({"zzyzx"}));
    // The window stored its own state as it closed, before the file was written.
    EXPECT_GT(stored.getIntValue("WINwidth"), 0);
    EXPECT_EQ(stored.getStrValue("MainWDTextFont"), "Baskerville");
}

TEST_F(AppStartup, TerminationSignalsQuitAndSaveLikeTheQuitCommand)
{
    // Each run stores another of the fixture's dictionaries.
    for (const auto& [signalNumber, dictionary] : {std::pair{SIGTERM, 1}, std::pair{SIGINT, 2}}) {
        SCOPED_TRACE(signalNumber);
        // Named copies: clang before 16 cannot capture structured bindings.
        const int status = runLoop([signalNumber = signalNumber, dictionary = dictionary] {
            Globals::seldict2->arr = {dictionary};
            // The signal is raised from inside the running loop.
            std::raise(signalNumber);
        });
        ASSERT_EQ(status, 0) << "the loop ended by the quit, not by the guard";
        EXPECT_TRUE(app->quitRequested());
        // The app object is destroyed before the stored file is read and before the next signal's
        // run starts.
        app.reset();
        TolvekPrefs stored(FolderItem(prefsFile()), "685");
        EXPECT_EQ(stored.getIntArrValue("selectedDictionaries")->arr, QList<qint32>({dictionary}));
        EXPECT_GT(stored.getIntValue("WINwidth"), 0);
    }
}

TEST_F(AppStartup, ApplicationHandlersGoWithTheApplicationObject)
{
    start();
    // Menu items handled by the application object rather than by the window.
    const QStringList items{"MENUAppleAboutThisApplication", "MENUEditPreferences", "MenuFileCheckUpdates",
                            "MENUHelp", "MENUFileQuit"};
    for (const QString& item : items)
        EXPECT_TRUE(MenuHandlers::Find(QCoreApplication::instance(), item)) << item.toStdString();
    quit();
    // After quit() no handler for these items is left on the application instance, and no enabler
    // is left either.
    for (const QString& item : items)
        EXPECT_FALSE(MenuHandlers::Find(QCoreApplication::instance(), item)) << item.toStdString();
    EXPECT_FALSE(MenuHandlers::FindEnabler(QCoreApplication::instance()));
}

TEST_F(AppStartup, MissingDatabaseEndsTheEventLoopWithoutSaving)
{
    QFile::remove(resourcesDir() + "/database_01.vdb");
    // An empty callback: the loop ends only through the start-up's own quit.
    const int status = runLoop([] {});
    ASSERT_EQ(status, 0) << "the start-up's quit ended the loop";
    ASSERT_EQ(desktop.alerts.size(), 1);
    EXPECT_EQ(desktop.alerts[0].message, "No Dict available!");
    // The database is checked before the splash, so no splash is shown.
    EXPECT_EQ(splashes, 0);
    EXPECT_TRUE(entriesBelow(configDir()).isEmpty());
    EXPECT_TRUE(entriesBelow(dataDir()).isEmpty());
}

TEST_F(AppStartup, RefreshFillsTheDictionaryChooserAfterStartUp)
{
    start();
    auto* chooser = MainWindow::Instance()->ControlAs<QComboBox>(QStringLiteral("chooseDictFilePOP"));
    QStringList rows;
    for (int i = 0; i < chooser->count(); ++i)
        rows << chooser->itemText(i);
    // The empty strings are separator rows between the chooser's groups.
    const QStringList expected = {Locales::kMainWDchooseDictFilePOP1(), "", Locales::kMainWDchooseDictFilePOP4(), "",
                                  Locales::kMainWDchooseDictFilePOP2(), Locales::kMainWDchooseDictFilePOP3(), "",
                                  "Slang"};
    // Joined into one string so a failure prints the whole list of rows.
    EXPECT_EQ(rows.join("|"), expected.join("|"));
}

} // namespace
