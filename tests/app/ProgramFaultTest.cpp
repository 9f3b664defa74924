// The real program as a child process on its own settings folders: ended by
// SIGTERM, run on a full disk, killed during its quit. After each, a normal
// start finds the settings of the last good write, no alert and no strays.
#include "tests/app/ProgramFixture.h"

#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

#include <csignal>

namespace {

using ProgramFaultTest = ProgramFixture;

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
        start(program, {.fullDisk = true});
        // Nothing can be written, so there is no sign of the start-up's end.
        EXPECT_FALSE(program.waitForFinished(4000)) << "a failed write ended the program";
        ::kill(pid_t(program.processId()), SIGTERM);
        ASSERT_TRUE(program.waitForFinished(20000)) << "the program did not end on SIGTERM";
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << "ended by signal " << program.exitCode();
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
