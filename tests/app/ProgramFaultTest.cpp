// The real program as a child process on its own settings folders: ended by
// SIGTERM, run on a full disk, killed during its quit. After each, a normal
// start finds the settings of the last good write, no alert and no strays.
#include "prefs/TolvekPrefs.h"
#include "tests/support/FixtureDatabase.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace {

class ProgramFaultTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        for (const char* dir : {"config", "data", "resources"})
            ASSERT_TRUE(QDir(root.path()).mkpath(dir));
        QTemporaryDir fixtureDir;
        const QString built = buildFixtureDatabase(fixtureDir, QStringLiteral("apple\tmanzana\t\tMain Dictionary\n"));
        ASSERT_FALSE(built.isEmpty());
        ASSERT_TRUE(QFile::copy(built, root.filePath("resources/database_01.vdb")));
    }

    QString prefsFolder() const { return root.filePath("config/Tolvek/English-Spanish Dict"); }
    QString prefsFile() const { return prefsFolder() + "/Preferences_02"; }
    QString backupFile() const { return prefsFile() + " 2"; }

    // Starts the program; `limited` runs it on a full disk (no file may grow).
    void start(QProcess& program, bool limited = false)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_CONFIG_HOME", root.filePath("config"));
        env.insert("XDG_DATA_HOME", root.filePath("data"));
        env.insert("DICT_RESOURCES_DIR", root.filePath("resources"));
        env.insert("XDG_RUNTIME_DIR", root.path());
        env.insert("QT_QPA_PLATFORM", "offscreen");
        program.setProcessEnvironment(env);
        if (limited) {
            program.setChildProcessModifier([] {
                std::signal(SIGXFSZ, SIG_IGN);
                rlimit none{0, 0};
                setrlimit(RLIMIT_FSIZE, &none);
            });
        }
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(QStringLiteral(DICT_PROGRAM_PATH), {});
        ASSERT_TRUE(program.waitForStarted(10000));
    }

    // Until the start-up has read and written the settings (the backup is
    // made on a good read; a first run has none), or the program ended.
    bool waitUntilStarted(QProcess& program, bool firstRun)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 30000) {
            if (program.state() == QProcess::NotRunning)
                return false;
            if (firstRun ? QFile::exists(prefsFile()) : QFile::exists(backupFile()))
                return true;
            program.waitForFinished(20);
        }
        return false;
    }

    // One whole run ended by SIGTERM; the exit must be clean and prompt.
    void normalRun(bool firstRun = false)
    {
        if (!firstRun)
            QFile::remove(backupFile());
        QProcess program;
        start(program);
        ASSERT_TRUE(waitUntilStarted(program, firstRun));
        ::kill(pid_t(program.processId()), SIGTERM);
        ASSERT_TRUE(program.waitForFinished(20000)) << "the program did not end on SIGTERM";
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0);
    }

    void expectGoodSettings()
    {
        int corrupt = 0;
        TolvekPrefs::setCorruptFileHandler([&corrupt] { ++corrupt; });
        {
            TolvekPrefs stored(FolderItem(prefsFile()), "685");
            EXPECT_EQ(stored.getStrValue("MainWDTextFont"), "Baskerville");
            EXPECT_GT(stored.getIntValue("WINwidth"), 0);
        }
        TolvekPrefs::setCorruptFileHandler(nullptr);
        EXPECT_EQ(corrupt, 0);
        EXPECT_EQ(QDir(prefsFolder()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
                  (QStringList{"Preferences_02", "Preferences_02 2"}));
    }

    QTemporaryDir root;
};

TEST_F(ProgramFaultTest, SigtermEndsTheRunLikeQuitAndSavesTheSettings)
{
    normalRun(true);
    expectGoodSettings();
}

TEST_F(ProgramFaultTest, FullDiskRunKeepsTheLastGoodSettings)
{
    normalRun(true);
    const QByteArray good = [this] {
        QFile f(prefsFile());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    {
        QProcess program;
        start(program, true);
        // Nothing can be written, so there is no sign of the start-up's end.
        program.waitForFinished(4000);
        ::kill(pid_t(program.processId()), SIGTERM);
        ASSERT_TRUE(program.waitForFinished(20000)) << "the program did not end on SIGTERM";
    }
    QFile f(prefsFile());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), good);
    normalRun();
    expectGoodSettings();
}

TEST_F(ProgramFaultTest, KillDuringQuitLeavesAWholeFile)
{
    normalRun(true);
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        QFile::remove(backupFile());
        QProcess program;
        start(program);
        ASSERT_TRUE(waitUntilStarted(program, false));
        ::kill(pid_t(program.processId()), SIGTERM);
        QThread::msleep(QRandomGenerator::global()->bounded(40));
        ::kill(pid_t(program.processId()), SIGKILL);
        program.waitForFinished(20000);
    }
    normalRun();
    expectGoodSettings();
}

} // namespace
