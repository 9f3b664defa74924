// The real program told to end while a write of its quit fails (the
// start-up snapshot's path a link to nothing): it ends at once with no alert
// holding it, the settings saved and the link left as it is; the next start
// tells what could not be saved, once.
#include "tests/app/ProgramFixture.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <csignal>

namespace {

// Far inside what a shutdown allows before SIGKILL; an alert that holds the
// quit waits far longer (it answers itself only after a minute here).
constexpr int kProgramPromptMs = 2500;

using ProgramQuit = ProgramFixture;

TEST_F(ProgramQuit, SigtermWithAFailedWriteEndsAtOnceAndTellsItAtTheNextStart)
{
    normalRun(true);
    const QString snapshot = dataFolder() + QStringLiteral("/Application Startup Settings PPC");
    const QString nowhere = dataFolder() + QStringLiteral("/unmounted/snapshot");
    QFile::remove(snapshot);
    ASSERT_TRUE(QFile::link(nowhere, snapshot));
    {
        QProcessEnvironment env = folders.environment();
        env.insert("DICT_REPORT_READY", "1");
        env.insert("DICT_ALERT_ANSWER_MS", "60000");
        QProcess program;
        // A look-up, so the quit has a result to write.
        start(program, {.readErrors = true, .env = env, .arguments = {QStringLiteral("apple")}});
        ASSERT_TRUE(waitForErrorOutput(program, "ready: ")) << errorOutput(program).constData();
        QElapsedTimer clock;
        clock.start();
        ::kill(pid_t(program.processId()), SIGTERM);
        const bool ended = program.waitForFinished(kProgramPromptMs);
        const qint64 took = clock.elapsed();
        if (!ended) {
            program.kill();
            program.waitForFinished(5000);
        }
        const QByteArray told = errorOutput(program);
        EXPECT_TRUE(ended) << "still running " << took << " ms after SIGTERM: " << told.constData();
        EXPECT_FALSE(told.contains("alert:")) << told.constData();
        if (ended) {
            EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(program.exitCode(), 0);
        }
    }
    EXPECT_TRUE(QFileInfo(snapshot).isSymLink());
    EXPECT_EQ(QFileInfo(snapshot).symLinkTarget(), nowhere);
    EXPECT_FALSE(QFileInfo::exists(dataFolder() + QStringLiteral("/unmounted")));
    EXPECT_TRUE(QFile::exists(prefsFolder() + QStringLiteral("/Not Saved at Last Quit")));

    QProcessEnvironment env = folders.environment();
    env.insert("DICT_ALERT_ANSWER_MS", "50");
    env.insert("DICT_REPORT_READY", "1");
    QProcess next;
    start(next, {.readErrors = true, .env = env});
    ASSERT_TRUE(waitForErrorOutput(next, "ready: ")) << errorOutput(next).constData();
    const QByteArray told = errorOutput(next);
    EXPECT_EQ(told.count("alert: When the program last ended, not everything could be saved."), 1) << told.constData();
    EXPECT_TRUE(told.contains("The last result could not be saved for the next start.")) << told.constData();
    EXPECT_TRUE(told.contains(nowhere.toUtf8()) || told.contains(snapshot.toUtf8())) << told.constData();
    QFile::remove(snapshot);
    terminate(next);
    // Told once: the report is gone, the settings whole.
    expectGoodSettings();
}

} // namespace
