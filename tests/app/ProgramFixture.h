// The real program as a child process on settings and data folders of its
// own (XDG_CONFIG_HOME, XDG_DATA_HOME under a home folder) and a fixture
// dictionary, with no server but loopback. Runs end by SIGTERM, the way a
// logout ends them.
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

// One home folder for the program and runs on it; no test assertions, so a
// test may run several homes at once from other threads.
class ProgramHome
{
public:
    // `runtime` must be private to the user (0700); `resources` holds the dictionary.
    ProgramHome(QString home, QString runtime, QString resources);

    QString home() const { return m_home; }
    QString prefsFolder() const { return m_home + QStringLiteral("/config/Tolvek/English-Spanish Dict"); }
    QString dataFolder() const { return m_home + QStringLiteral("/data/Tolvek/English-Spanish Dict"); }
    QString prefsFile() const { return prefsFolder() + QStringLiteral("/Preferences_02"); }
    QString backupFile() const { return prefsFile() + QStringLiteral(" 2"); }

    QProcessEnvironment environment() const;
    struct StartOptions
    {
        bool fullDisk = false;    // no file may grow
        bool readErrors = false;  // stderr kept for the test (the read channel), not passed on
        QProcessEnvironment env;  // environment() when empty
        std::function<void()> inChild;  // runs in the child before the program starts
        QStringList arguments;          // the command line's words
    };
    bool start(QProcess& program, const StartOptions& options) const;
    bool start(QProcess& program) const;
    // Until the start-up has read and written the settings (the backup is
    // made on a good read; a first run has none), or the program ended.
    bool waitUntilStarted(QProcess& program, bool firstRun) const;
    // One whole run ended by SIGTERM: empty when it started and ended cleanly
    // and promptly, else what went wrong.
    QString normalRun(bool firstRun) const;

private:
    QString m_home;
    QString m_runtime;
    QString m_resources;
};

class ProgramFixture : public ::testing::Test
{
protected:
    void SetUp() override;

    QString resourcesFolder() const { return root.filePath(QStringLiteral("resources")); }
    QString prefsFolder() const { return folders.prefsFolder(); }
    QString dataFolder() const { return folders.dataFolder(); }
    QString prefsFile() const { return folders.prefsFile(); }
    QString backupFile() const { return folders.backupFile(); }
    void start(QProcess& child, const ProgramHome::StartOptions& options) { ASSERT_TRUE(folders.start(child, options)); }
    void start(QProcess& child) { ASSERT_TRUE(folders.start(child)); }
    bool waitUntilStarted(QProcess& child, bool firstRun) { return folders.waitUntilStarted(child, firstRun); }
    void normalRun(bool firstRun = false) { EXPECT_EQ(folders.normalRun(firstRun), QString()); }

    // The settings read without a corrupt-file report, with this font, and
    // the settings folder holding the file and its backup only.
    static void expectGoodSettings(const ProgramHome& home, const QString& font = QStringLiteral("Baskerville"));
    void expectGoodSettings() { expectGoodSettings(folders); }
    // Every entry of a folder, hidden ones too, by name.
    static QStringList entries(const QString& folder);
    // What a child started with readErrors wrote on stderr so far (nothing is consumed).
    static QByteArray errorOutput(QProcess& child);
    // Until it has written text on stderr; false when it ended or the time ran out first.
    static bool waitForErrorOutput(QProcess& child, const QByteArray& text, int timeoutMs = 30000);
    // SIGTERM, then a clean and prompt exit.
    static void terminate(QProcess& child);
    QByteArray prefsBytes() const;

    QTemporaryDir root;
    // The program on root's folders.
    ProgramHome folders{{}, {}, {}};
};
