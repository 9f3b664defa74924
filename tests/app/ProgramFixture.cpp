// ProgramFixture: starting, waiting for and checking the real program.
#include "tests/app/ProgramFixture.h"

#include "prefs/TolvekPrefs.h"
#include "tests/support/FixtureDatabase.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <csignal>
#include <sys/resource.h>

ProgramHome::ProgramHome(QString home, QString runtime, QString resources)
    : m_home(std::move(home)), m_runtime(std::move(runtime)), m_resources(std::move(resources))
{
}

QProcessEnvironment ProgramHome::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", m_home + "/config");
    env.insert("XDG_DATA_HOME", m_home + "/data");
    env.insert("XDG_RUNTIME_DIR", m_runtime);
    env.insert("DICT_RESOURCES_DIR", m_resources);
    env.insert("QT_QPA_PLATFORM", "offscreen");
    // An update check, should one start, goes nowhere.
    env.insert("DICT_VERSIONS_URL", "http://127.0.0.1:9/versions.txt");
    env.remove("DICT_FAULT_KILL_AT");
    // The test process's own unattended answers are not the program's.
    env.remove("DICT_MODAL_CLOSE_MS");
    env.remove("DICT_ALERT_ANSWER_MS");
    return env;
}

bool ProgramHome::start(QProcess& program, const StartOptions& options) const
{
    // An empty `env` falls back to environment(); a caller that passes its own, as the kill rounds
    // do, must start from environment() to keep the folder settings.
    program.setProcessEnvironment(options.env.isEmpty() ? environment() : options.env);
    if (options.fullDisk || options.inChild) {
        // The modifier runs in the forked child before exec, so the limit and `inChild` affect
        // only the program, never the test process.
        program.setChildProcessModifier([fullDisk = options.fullDisk, inChild = options.inChild] {
            if (fullDisk) {
                // SIGXFSZ as a desktop start leaves it: the program must
                // turn a file-size limit into a failed write itself.
                std::signal(SIGXFSZ, SIG_DFL);
                // Soft and hard limits of zero: no file may grow past zero bytes, and the child
                // cannot raise a hard limit back.
                rlimit none{0, 0};
                setrlimit(RLIMIT_FSIZE, &none);
            }
            if (inChild)
                inChild();
        });
    }
    // With readErrors, stderr stays in the QProcess buffer for errorOutput; otherwise it goes
    // straight to the test's own stderr.
    program.setProcessChannelMode(options.readErrors ? QProcess::SeparateChannels : QProcess::ForwardedErrorChannel);
    if (options.readErrors)
        program.setReadChannel(QProcess::StandardError);
    program.start(QStringLiteral(DICT_PROGRAM_PATH), options.arguments);
    return program.waitForStarted(10000);
}

bool ProgramHome::start(QProcess& program) const
{
    return start(program, StartOptions{});
}

bool ProgramHome::waitUntilStarted(QProcess& program, bool firstRun) const
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 30000) {
        if (program.state() == QProcess::NotRunning)
            return false;
        // A first run has no settings to back up, so it waits for the settings file; a later run
        // waits for the backup, which normalRun removes first so a stale one cannot count.
        if (firstRun ? QFile::exists(prefsFile()) : QFile::exists(backupFile()))
            return true;
        // Waiting on finish rather than sleeping wakes at once if the program exits, so the loop
        // sees NotRunning on its next pass.
        program.waitForFinished(20);
    }
    return false;
}

QString ProgramHome::normalRun(bool firstRun) const
{
    // Without this, the backup from the previous run would satisfy waitUntilStarted before this
    // run had read anything.
    if (!firstRun)
        QFile::remove(backupFile());
    QProcess program;
    if (!start(program))
        return QStringLiteral("the program did not start");
    if (!waitUntilStarted(program, firstRun))
        return QStringLiteral("the start-up did not reach the settings");
    ::kill(pid_t(program.processId()), SIGTERM);
    if (!program.waitForFinished(20000))
        return QStringLiteral("the program did not end on SIGTERM");
    // Exit code 0 is also required, so a run that handled SIGTERM but reported an error still
    // fails.
    if (program.exitStatus() != QProcess::NormalExit || program.exitCode() != 0)
        return QStringLiteral("the program ended with status %1").arg(program.exitCode());
    return {};
}

void ProgramFixture::SetUp()
{
    ASSERT_TRUE(root.isValid());
    // Home and runtime are both the temporary root; QTemporaryDir creates it private to the user.
    folders = ProgramHome(root.path(), root.path(), resourcesFolder());
    for (const char* dir : {"config", "data", "resources"})
        ASSERT_TRUE(QDir(root.path()).mkpath(dir));
    // The dictionary is built in a scratch folder removed when SetUp returns, so only the copy in
    // resources remains.
    QTemporaryDir fixtureDir;
    const QString built = buildFixtureDatabase(fixtureDir, QStringLiteral("apple\tmanzana\t\tMain Dictionary\n"));
    ASSERT_FALSE(built.isEmpty());
    ASSERT_TRUE(QFile::copy(built, root.filePath("resources/database_01.vdb")));
}

void ProgramFixture::expectGoodSettings(const ProgramHome& home, const QString& font)
{
    int corrupt = 0;
    // Counts corrupt-file reports while the settings are read; the handler is cleared afterwards
    // because it captures the local counter.
    TolvekPrefs::setCorruptFileHandler([&corrupt](const QString&) { ++corrupt; });
    {
        // The inner scope ends `stored` before the handler is cleared, so any report made on
        // destruction is still counted.
        TolvekPrefs stored(FolderItem(home.prefsFile()), "685");
        EXPECT_EQ(stored.getStrValue("MainWDTextFont"), font);
        EXPECT_GT(stored.getIntValue("WINwidth"), 0);
    }
    TolvekPrefs::setCorruptFileHandler(nullptr);
    EXPECT_EQ(corrupt, 0);
    // The list is sorted by name, so any stray temporary file left in the folder fails this check.
    EXPECT_EQ(entries(home.prefsFolder()), (QStringList{"Preferences_02", "Preferences_02 2"}));
}

QStringList ProgramFixture::entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

QByteArray ProgramFixture::errorOutput(QProcess& child)
{
    // peek consumes nothing, so each call sees everything buffered since the start, and
    // waitForErrorOutput can search the whole text again.
    return child.peek(child.bytesAvailable());
}

bool ProgramFixture::waitForErrorOutput(QProcess& child, const QByteArray& text, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!errorOutput(child).contains(text)) {
        if (child.state() == QProcess::NotRunning || clock.elapsed() > timeoutMs)
            return false;
        child.waitForReadyRead(50);
    }
    return true;
}

void ProgramFixture::terminate(QProcess& child)
{
    ::kill(pid_t(child.processId()), SIGTERM);
    // On timeout the ASSERT returns from terminate, skipping the exit checks.
    ASSERT_TRUE(child.waitForFinished(20000)) << "the program did not end on SIGTERM";
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0);
}

QByteArray ProgramFixture::prefsBytes() const
{
    QFile f(prefsFile());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
