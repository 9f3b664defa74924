// kill -9 at each file-changing step of a run. The program, told to end with
// SIGKILL at its n-th step (DICT_FAULT_KILL_AT=n), is followed by a normal
// start that finds the last good settings, shows no alert and leaves no
// stray file: once for every step of a first run (folders, settings, the
// links tree, the quit) and of a later run (backup, settings, the quit).
#include "prefs/TolvekPrefs.h"
#include "tests/app/ProgramFixture.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <atomic>
#include <csignal>
#include <memory>
#include <thread>
#include <vector>

namespace {

// What one round did: the run killed at step n (0: never), then a normal start.
struct Round
{
    int n = 0;
    std::unique_ptr<QTemporaryDir> dir;  // the runtime folder, with the home inside
    ProgramHome program{{}, {}, {}};
    QStringList steps;  // the file steps the killed run told, in order
    bool killed = false;
    QString fault;      // what went wrong outside the checks on the files
};

// Each round starts from a copy of the same folders.
bool copyTree(const QString& from, const QString& to)
{
    if (!QDir().mkpath(to))
        return false;
    QDirIterator it(from, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo item(it.next());
        const QString target = to + item.absoluteFilePath().mid(from.size());
        if (item.isDir() ? !QDir().mkpath(target) : !QFile::copy(item.absoluteFilePath(), target))
            return false;
    }
    return true;
}

// A step as every round takes it: the round's folder and the random parts
// of temporary names left out.
QString normalized(QString step, const QString& home)
{
    static const QRegularExpression random(QStringLiteral("\\.[0-9a-f]{32}\\.tmp"));
    step.replace(home, QStringLiteral("~"));
    return step.replace(random, QStringLiteral("<random>"));
}

// The quit is asked for once the run's file work has begun: the start-up
// then runs to its end first, so every run takes the same steps.
void runKilledAt(Round& round, const QString& baseline, const QString& resources)
{
    round.dir = std::make_unique<QTemporaryDir>();
    const QString home = round.dir->filePath(QStringLiteral("home"));
    round.program = ProgramHome(home, round.dir->path(), resources);
    if (!copyTree(baseline, home)) {
        round.fault = QStringLiteral("cannot copy the baseline folders");
        return;
    }
    QProcessEnvironment env = round.program.environment();
    env.insert("DICT_FAULT_KILL_AT", QString::number(round.n));
    QProcess program;
    program.setReadChannel(QProcess::StandardError);
    if (!round.program.start(program, {.readErrors = true, .env = env})) {
        round.fault = QStringLiteral("the program did not start");
        return;
    }
    QByteArray errors;
    bool asked = false;
    QElapsedTimer clock;
    clock.start();
    while (program.state() != QProcess::NotRunning && clock.elapsed() < 30000) {
        program.waitForReadyRead(20);
        errors += program.readAllStandardError();
        if (!asked && errors.contains("file step 1:") && program.state() == QProcess::Running) {
            ::kill(pid_t(program.processId()), SIGTERM);
            asked = true;
        }
    }
    if (!program.waitForFinished(1000) && program.state() != QProcess::NotRunning) {
        round.fault = QStringLiteral("the run did not end");
        return;
    }
    errors += program.readAllStandardError();
    round.killed = program.exitStatus() == QProcess::CrashExit;
    if (!round.killed && program.exitCode() != 0)
        round.fault = QStringLiteral("the run ended with status %1: %2").arg(program.exitCode()).arg(QString::fromLocal8Bit(errors));
    for (const QByteArray& line : errors.split('\n'))
        if (line.startsWith("file step "))
            round.steps << normalized(QString::fromUtf8(line.mid(line.indexOf(':') + 2)), home);
    if (round.fault.isEmpty() && round.n > 0)
        round.fault = round.program.normalRun(!QFile::exists(round.program.prefsFile()));
}

class ProgramKillTest : public ProgramFixture
{
protected:
    QString baseline() const { return root.filePath(QStringLiteral("baseline")); }

    void killAtEveryStep(const QString& font)
    {
        Round traced;
        runKilledAt(traced, baseline(), resourcesFolder());
        ASSERT_EQ(traced.fault, QString());
        ASSERT_FALSE(traced.killed);
        ASSERT_FALSE(traced.steps.isEmpty());

        // The runs mostly wait (the splash shows for a second), so a few go at once.
        std::vector<Round> rounds(size_t(traced.steps.size()));
        std::atomic<size_t> next{0};
        std::vector<std::thread> workers;
        for (int w = 0; w < 8; ++w)
            workers.emplace_back([&] {
                for (size_t i = next++; i < rounds.size(); i = next++) {
                    rounds[i].n = int(i) + 1;
                    runKilledAt(rounds[i], baseline(), resourcesFolder());
                }
            });
        for (std::thread& worker : workers)
            worker.join();

        for (const Round& round : rounds) {
            SCOPED_TRACE(QStringLiteral("killed at step %1: %2").arg(round.n).arg(traced.steps[round.n - 1]).toStdString());
            EXPECT_EQ(round.fault, QString());
            EXPECT_TRUE(round.killed);
            EXPECT_EQ(round.steps.join('\n'), traced.steps.mid(0, round.n).join('\n')) << "the killed run took other steps";
            expectGoodSettings(round.program, font);
            for (const QString& entry : entries(round.program.dataFolder()))
                EXPECT_TRUE(entry == "Links" || entry == "Application Startup Settings PPC") << entry.toStdString();
            EXPECT_EQ(entries(round.program.dataFolder() + "/Links/English").size(), 12);
        }
    }
};

TEST_F(ProgramKillTest, KillAtEachStepOfAFirstRunLosesNothing)
{
    ASSERT_TRUE(QDir(baseline()).mkpath("config"));
    ASSERT_TRUE(QDir(baseline()).mkpath("data"));
    killAtEveryStep(QStringLiteral("Baskerville"));
}

TEST_F(ProgramKillTest, KillAtEachStepOfALaterRunKeepsTheLastGoodSettings)
{
    folders = ProgramHome(baseline(), root.path(), resourcesFolder());
    ASSERT_TRUE(QDir(baseline()).mkpath("config"));
    ASSERT_TRUE(QDir(baseline()).mkpath("data"));
    normalRun(true);
    {
        TolvekPrefs stored(FolderItem(prefsFile()), "685");
        stored.setValue("MainWDTextFont", PrefValue(QStringLiteral("Courier")));
        stored.writeToFile();
    }
    killAtEveryStep(QStringLiteral("Courier"));
}

} // namespace
