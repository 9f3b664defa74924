// The program installed as a Linux program: `cmake --install` into a fresh
// prefix puts the executable, its data, a desktop entry and its icon in their
// places, and the installed program, started with no variable pointing at its
// data, starts on the installed dictionary.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>

namespace {

// The files a process has open, by their paths.
QStringList openFiles(qint64 pid)
{
    QStringList paths;
    const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
    for (const QString& fd : fds.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
        paths << QFile::symLinkTarget(fds.filePath(fd));
    return paths;
}

TEST(ProgramInstall, InstalledProgramFindsItsDataFromItsOwnPlace)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString prefix = root.filePath(QStringLiteral("prefix"));
    QProcess install;
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(QStringLiteral(DICT_CMAKE_COMMAND),
                  {QStringLiteral("--install"), QStringLiteral(DICT_BUILD_DIR), QStringLiteral("--prefix"), prefix});
    ASSERT_TRUE(install.waitForFinished(120000));
    ASSERT_EQ(install.exitCode(), 0) << install.readAll().constData();

    const QString data = prefix + QStringLiteral("/share/english-spanish-dictionary/resources");
    const QString database = data + QStringLiteral("/database_01.vdb");
    for (const QString& file : {prefix + QStringLiteral("/bin/dictionary"), database,
                                data + QStringLiteral("/Application Startup Settings PPC"),
                                prefix + QStringLiteral("/share/icons/hicolor/64x64/apps/english-spanish-dictionary.png")})
        EXPECT_TRUE(QFileInfo(file).isFile()) << file.toStdString();
    const QString entry = prefix + QStringLiteral("/share/applications/english-spanish-dictionary.desktop");
    QSettings desktop(entry, QSettings::IniFormat);
    desktop.beginGroup(QStringLiteral("Desktop Entry"));
    EXPECT_EQ(desktop.value(QStringLiteral("Name")).toString(), QStringLiteral("English-Spanish Dictionary"));
    EXPECT_EQ(desktop.value(QStringLiteral("Exec")).toString(), QStringLiteral("dictionary"));
    EXPECT_EQ(desktop.value(QStringLiteral("Icon")).toString(), QStringLiteral("english-spanish-dictionary"));

    // A user's fresh account; nothing names the data folder.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DICT_RESOURCES_DIR"));
    const QString home = root.filePath(QStringLiteral("home"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), root.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("DICT_VERSIONS_URL"), QStringLiteral("http://127.0.0.1:9/versions.txt"));
    QProcess program;
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(prefix + QStringLiteral("/bin/dictionary"), {});
    ASSERT_TRUE(program.waitForStarted(10000));
    const QString prefsFile = home + QStringLiteral("/config/Tolvek/English-Spanish Dict/Preferences_02");
    QElapsedTimer clock;
    clock.start();
    bool databaseOpen = false;
    while (clock.elapsed() < 30000 && program.state() == QProcess::Running) {
        databaseOpen = QFile::exists(prefsFile) && openFiles(program.processId()).contains(database);
        if (databaseOpen)
            break;
        program.waitForFinished(50);
    }
    // The start-up ends with the main window on the dictionary it opened (a
    // dictionary it cannot open ends the run with an alert instead).
    EXPECT_TRUE(databaseOpen) << "the installed program has the installed dictionary open";
    ::kill(pid_t(program.processId()), SIGTERM);
    ASSERT_TRUE(program.waitForFinished(20000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
}

} // namespace
