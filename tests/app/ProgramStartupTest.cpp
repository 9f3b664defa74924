// The real program's start-up under faults and a second launch: a start-up
// failure is an alert and an exit that leaves the next launch free; a launch
// made while the first is still starting hands over without breaking it.
// Alerts are answered on their own and written on stderr (DICT_ALERT_ANSWER_MS).
#include "tests/app/ProgramFixture.h"
#include "tests/support/PermissionsApply.h"
#include "tests/support/ReadOnlyFolder.h"

#include "platform/database/VirtualVolume.h"
#include "prefs/TolvekPrefs.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <csignal>
#include <cstdio>
#include <functional>
#include <sys/stat.h>
#include <utility>

namespace {

class ProgramStartup : public ProgramFixture
{
protected:
    // A launch that keeps its stderr and has its alerts answered after alertMs.
    void launch(QProcess& child, int alertMs = 200, std::function<void()> inChild = {})
    {
        QProcessEnvironment env = folders.environment();
        env.insert("DICT_ALERT_ANSWER_MS", QString::number(alertMs));
        start(child, {.readErrors = true, .env = env, .inChild = std::move(inChild)});
    }

    // Ends within the hand-over time, having given its request to the running copy.
    static void expectHandedOver(QProcess& later)
    {
        // (Waiting on a process already seen ending answers false.)
        ASSERT_TRUE(later.state() == QProcess::NotRunning || later.waitForFinished(15000))
            << "the later launch did not end";
        EXPECT_EQ(later.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(later.exitCode(), 0) << errorOutput(later).constData();
    }

    // What a window opened without its database and name leaves on stderr.
    static void expectNoBrokenWindow(QProcess& child)
    {
        const QByteArray written = errorOutput(child);
        EXPECT_FALSE(written.contains("No database file at")) << written.constData();
        EXPECT_FALSE(written.contains("database is not open")) << written.constData();
        EXPECT_FALSE(written.contains("Event_Open")) << written.constData();
    }
};

TEST_F(ProgramStartup, TwoLaunchesAMomentApartMakeOneWorkingWindow)
{
    normalRun(true);
    // A place the window takes only when its start-up ran in full.
    {
        TolvekPrefs prefs(FolderItem(prefsFile()), "685");
        prefs.setValue("WINleft", PrefValue(qint32(61)));
        prefs.setValue("WINtop", PrefValue(qint32(97)));
        prefs.setValue("WINwidth", PrefValue(qint32(702)));
        prefs.setValue("WINheight", PrefValue(qint32(431)));
        prefs.writeToFile();
    }
    QFile::remove(backupFile());
    QProcess launches[2];
    launch(launches[0]);
    QThread::msleep(100);
    launch(launches[1]);
    // Whichever took the lock runs (on a busy machine that may be the
    // second); the other hands over to it and ends.
    QElapsedTimer clock;
    clock.start();
    while (launches[0].state() != QProcess::NotRunning && launches[1].state() != QProcess::NotRunning
           && clock.elapsed() < 20000) {
        // A process learns of its own end only while waited on.
        launches[0].waitForFinished(25);
        launches[1].waitForFinished(25);
    }
    const bool firstEnded = launches[0].state() == QProcess::NotRunning;
    QProcess& ended = launches[firstEnded ? 0 : 1];
    QProcess& running = launches[firstEnded ? 1 : 0];
    expectHandedOver(ended);
    ASSERT_TRUE(waitUntilStarted(running, false)) << errorOutput(running).constData();
    terminate(running);
    expectNoBrokenWindow(running);
    EXPECT_FALSE(errorOutput(running).contains("alert:")) << errorOutput(running).constData();

    TolvekPrefs stored(FolderItem(prefsFile()), "685");
    EXPECT_EQ(stored.getIntValue("WINleft"), 61);
    EXPECT_EQ(stored.getIntValue("WINtop"), 97);
    EXPECT_EQ(stored.getIntValue("WINwidth"), 702);
    EXPECT_EQ(stored.getIntValue("WINheight"), 431);
    EXPECT_EQ(stored.getStrValue("MainWDTextFont"), "Baskerville");
}

TEST_F(ProgramStartup, ALaunchWhileTheCorruptPreferencesAlertIsUpIsDropped)
{
    normalRun(true);
    normalRun(); // leaves the backup of a good read
    const QByteArray good = prefsBytes();
    ASSERT_FALSE(good.isEmpty());
    {
        QFile damaged(prefsFile());
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
        damaged.write(good.left(good.size() - 1));
    }

    QProcess first;
    // Up long enough for the second launch to arrive, even on a busy machine.
    launch(first, 6000);
    ASSERT_TRUE(waitForErrorOutput(first, "alert: An error occured reading the preferences file."))
        << errorOutput(first).constData();
    QProcess second;
    launch(second);
    expectHandedOver(second);
    // The alert's quit ends the first; the request it took goes with it.
    ASSERT_TRUE(first.waitForFinished(20000));
    EXPECT_EQ(first.exitCode(), 0);
    expectNoBrokenWindow(first);
    EXPECT_EQ(prefsBytes(), good) << "the backup restored, nothing stored over it";

    // The lock went with the first: the next launch runs on its own.
    normalRun();
    expectGoodSettings();
}

// A FIFO would hang the read, a link to /dev/zero would fill memory: each is
// a damaged file, told at once, with the last good file back in its place.
TEST_F(ProgramStartup, APreferencesFileThatIsNotAFileIsTheDamagedFilePath)
{
    normalRun(true);
    normalRun(); // leaves the backup of a good read
    const QByteArray good = prefsBytes();
    ASSERT_FALSE(good.isEmpty());
    const std::pair<const char*, std::function<bool(const QString&)>> kinds[] = {
        {"fifo", [](const QString& path) { return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0; }},
        {"link to /dev/zero", [](const QString& path) { return QFile::link("/dev/zero", path); }},
        {"folder", [](const QString& path) { return QDir().mkdir(path); }},
    };
    for (const auto& [name, make] : kinds) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(QFile::remove(prefsFile()));
        ASSERT_TRUE(make(prefsFile()));
        QProcess program;
        QElapsedTimer clock;
        clock.start();
        launch(program);
        ASSERT_TRUE(waitForErrorOutput(program, "alert: An error occured reading the preferences file.", 15000))
            << errorOutput(program).constData();
        EXPECT_LT(clock.elapsed(), 10000);
        ASSERT_TRUE(program.waitForFinished(20000));
        EXPECT_EQ(program.exitCode(), 0);
        EXPECT_FALSE(QFileInfo(prefsFile()).isSymLink());
        EXPECT_EQ(prefsBytes(), good) << "the backup restored";
    }
    normalRun();
    expectGoodSettings();
}

// A snapshot whose text is one line of a megabyte kept the window away for a
// minute; now it is damaged and the run goes on at once. Files beside it
// named as the engine names its own are the engine's business: they stay,
// and reading makes none.
TEST_F(ProgramStartup, AHostileSnapshotNeitherHoldsTheWindowNorLeavesSideFiles)
{
    normalRun(true);
    const QString snapshot = dataFolder() + "/Application Startup Settings PPC";
    VirtualVolume v;
    v.addFile("Found", QByteArray("\0\0\0\x02\0\0\0\0", 8));
    v.addFile("MainFLD/text", QByteArray(1024 * 1024, 'x'));
    v.addFile("MainFLD/style", "");
    v.addFile("MainFLD/stylecP", "word\n");
    ASSERT_TRUE(v.save(snapshot));
    for (const char* suffix : {"-wal", "-shm"}) {
        QFile side(snapshot + suffix);
        ASSERT_TRUE(side.open(QIODevice::WriteOnly));
    }

    QProcess program;
    QElapsedTimer clock;
    clock.start();
    launch(program);
    ASSERT_TRUE(waitUntilStarted(program, false));
    QThread::msleep(1000);  // the window opens with the snapshot meanwhile
    terminate(program);
    EXPECT_LT(clock.elapsed(), 15000);
    EXPECT_FALSE(errorOutput(program).contains("alert:")) << errorOutput(program).constData();
    EXPECT_TRUE(QFile::exists(snapshot + "-wal"));
    EXPECT_TRUE(QFile::exists(snapshot + "-shm"));
    EXPECT_FALSE(QFile::exists(snapshot + "-journal"));
    expectGoodSettings();
}

TEST_F(ProgramStartup, BackupPathThatIsAFolderDoesNotStopTheStartUp)
{
    normalRun(true);
    ASSERT_TRUE(QDir().mkpath(backupFile()));
    QProcess program;
    launch(program);
    ASSERT_TRUE(waitForErrorOutput(program, "preferences backup not made")) << errorOutput(program).constData();
    EXPECT_TRUE(errorOutput(program).contains(backupFile().toUtf8())) << errorOutput(program).constData();
    QThread::msleep(500);
    EXPECT_EQ(program.state(), QProcess::Running);
    terminate(program);
    // The user hears of it once, with the path.
    EXPECT_EQ(errorOutput(program).count("alert:"), 1) << errorOutput(program).constData();
    EXPECT_TRUE(errorOutput(program).contains("alert: Your settings were saved, but their backup copy could not be made."))
        << errorOutput(program).constData();

    ASSERT_TRUE(QDir(backupFile()).removeRecursively());
    normalRun();
    expectGoodSettings();
}

TEST_F(ProgramStartup, DataFolderThatCannotBeWrittenIsAnAlertAndAnExit)
{
    const QString dataHome = root.filePath("data");
    const QString makerFolder = dataHome + "/Tolvek";
    const QFileDevice::Permissions writable = QFile::permissions(dataHome);
    const struct
    {
        const char* name;
        std::function<bool()> fault; // false: it cannot be made to hold here
        std::function<void()> mend;
    } cases[] = {
        {"file_in_the_way",
         [&] {
             QFile f(makerFolder);
             return f.open(QIODevice::WriteOnly);
         },
         [&] { QFile::remove(makerFolder); }},
        {"read_only_data_folder",
         [&] {
             QFile::setPermissions(dataHome, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
             testsupport::PermissionsApply apply;
             return !QDir().mkdir(makerFolder);
         },
         [&] {
             QDir().rmdir(makerFolder);
             QFile::setPermissions(dataHome, writable);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.fault()) {
            // Root whose overrides cannot be lowered here: the other case still runs.
            c.mend();
            std::fprintf(stderr, "%s: skipped, folder permissions cannot be made to hold here\n", c.name);
            continue;
        }
        QProcess program;
        launch(program, 200, testsupport::dropPermissionOverridesForExec);
        ASSERT_TRUE(program.waitForFinished(20000)) << "the program stayed without a window";
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        const QByteArray written = errorOutput(program);
        EXPECT_TRUE(written.contains("alert: The folder \u201c" + makerFolder.toUtf8() + "\u201d could not be created."))
            << written.constData();
        EXPECT_FALSE(QFile::exists(prefsFile()));

        // The next launch starts on its own, not as a re-open of the one that ended.
        c.mend();
        normalRun(true);
        expectGoodSettings();
        QDir(root.filePath("config/Tolvek")).removeRecursively();
        QDir(makerFolder).removeRecursively();
    }
}

TEST_F(ProgramStartup, ReadOnlySettingsFolderKeepsTheLastGoodFileAndSaysSo)
{
    normalRun(true);
    normalRun();
    {
        // Another version's section behind ours: the start-up's write has
        // something to change (it puts ours last again).
        TolvekPrefs other(FolderItem(prefsFile()), "684");
        other.setValue("x", true);
        other.writeToFile();
    }
    const QByteArray good = prefsBytes();
    const QFileDevice::Permissions writable = QFile::permissions(prefsFolder());
    if (!testsupport::makeReadOnly(prefsFolder()))
        GTEST_SKIP() << testsupport::kReadOnlyCannotHold;

    QProcess program;
    launch(program, 200, testsupport::dropPermissionOverridesForExec);
    ASSERT_TRUE(waitForErrorOutput(program, "alert: Your settings could not be saved."))
        << errorOutput(program).constData();
    QThread::msleep(500);
    EXPECT_EQ(program.state(), QProcess::Running) << "the run goes on";
    terminate(program);
    // Told once, not again at the quit's write.
    EXPECT_EQ(errorOutput(program).count("alert:"), 1) << errorOutput(program).constData();
    ASSERT_TRUE(QFile::setPermissions(prefsFolder(), writable));

    EXPECT_EQ(prefsBytes(), good);
    EXPECT_EQ(entries(prefsFolder()), (QStringList{"Preferences_02", "Preferences_02 2"}));
    normalRun();
    expectGoodSettings();
}

// A copy that is stopped cannot take the request: a launch from the desktop
// has no terminal, so the user is told in an alert.
// A settings file linked into a folder the user cannot enter is told once by
// its real reason, the folder named, not as a link to nothing; the file and
// the link stay.
TEST_F(ProgramStartup, ASettingsLinkIntoAClosedFolderIsToldByItsReason)
{
    normalRun(true);
    const QString closed = root.filePath("closed");
    ASSERT_TRUE(QDir().mkpath(closed));
    const QByteArray mine = prefsBytes();
    ASSERT_TRUE(QFile::rename(prefsFile(), closed + "/Preferences_02"));
    ASSERT_TRUE(QFile::link(closed + "/Preferences_02", prefsFile()));
    ASSERT_TRUE(QFile::setPermissions(closed, {}));
    {
        // Root enters any folder unless its overrides are lowered.
        testsupport::PermissionsApply apply;
        if (QFile(prefsFile()).open(QIODevice::ReadOnly)) {
            QFile::setPermissions(closed, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            GTEST_SKIP() << "folder permissions cannot be made to hold here";
        }
    }
    QProcess program;
    launch(program, 200, testsupport::dropPermissionOverridesForExec);
    ASSERT_TRUE(waitForErrorOutput(program, "alert: Your settings could not be saved.")) << errorOutput(program).constData();
    QThread::msleep(300);
    terminate(program);
    ASSERT_TRUE(QFile::setPermissions(closed, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    const QByteArray written = errorOutput(program);
    EXPECT_TRUE(written.contains("Permission denied")) << written.constData();
    // The folder to open, not only the link that leads there.
    EXPECT_TRUE(written.contains(("the folder " + closed + " cannot be entered").toUtf8())) << written.constData();
    EXPECT_EQ(written.count("alert:"), 1) << written.constData();
    EXPECT_FALSE(written.contains("link to nothing")) << written.constData();
    EXPECT_TRUE(QFileInfo(prefsFile()).isSymLink());
    QFile stored(closed + "/Preferences_02");
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    EXPECT_EQ(stored.readAll(), mine);
}

TEST_F(ProgramStartup, ALaunchBesideAStoppedCopySaysSoInAnAlert)
{
    normalRun(true);
    QFile::remove(backupFile());
    QProcess first;
    launch(first);
    ASSERT_TRUE(waitUntilStarted(first, false));
    ::kill(pid_t(first.processId()), SIGSTOP);
    QProcess second;
    launch(second);
    const bool ended = second.waitForFinished(30000);
    ::kill(pid_t(first.processId()), SIGCONT);
    ASSERT_TRUE(ended);
    EXPECT_EQ(second.exitCode(), 1);
    EXPECT_TRUE(errorOutput(second).contains("alert: English-Spanish Dictionary is already running but does not answer."))
        << errorOutput(second).constData();
    terminate(first);
}

} // namespace
