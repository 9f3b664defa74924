// AppRun: runs the application's start-up in-process on empty user folders
// (XDG_CONFIG_HOME, XDG_DATA_HOME) and a fixture dictionary in a resources
// folder (DICT_RESOURCES_DIR), with the splash and the quit recorded.
#pragma once

#include "app/App.h"
#include "platform/desktop/RecordingDesktop.h"

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

class AppRun : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // One start-up: a new App with the menu bar and its handlers, Event_Open, then the queued
    // work (the chooser's refresh) let run.
    App* start(bool speech = false);
    // The quit path as Quit takes it (typed text asked about, then the end
    // of the run in one step), then the close event; the application object goes.
    void quit();
    // The whole run as the program has it: App::Run's event loop with the
    // real quit; `afterStart` runs in the loop once start-up is done. The
    // loop's exit status, or -1 when it had to be stopped.
    int runLoop(const std::function<void()>& afterStart);
    // Drops the application object and its windows without the quit path.
    void discard();

    QString configDir() const { return root.filePath(QStringLiteral("config")); }
    QString dataDir() const { return root.filePath(QStringLiteral("data")); }
    QString resourcesDir() const { return root.filePath(QStringLiteral("resources")); }
    QString prefsFolder() const { return configDir() + QStringLiteral("/Tolvek/English-Spanish Dict"); }
    QString dataFolder() const { return dataDir() + QStringLiteral("/Tolvek/English-Spanish Dict"); }
    QString prefsFile() const { return prefsFolder() + QStringLiteral("/Preferences_02"); }
    // Every file and folder below dir, as relative paths.
    static QStringList entriesBelow(const QString& dir);

    QTemporaryDir root;
    RecordingDesktop desktop;
    std::unique_ptr<App> app;
    int splashes = 0;
    int quits = 0;
    // Runs while the splash would show.
    std::function<void()> duringSplash;
    // When set, start() keeps the real quit (close the windows, end the loop).
    bool realQuit = false;
    // The command line's words for start().
    QString lookUpWord;

private:
    QByteArray m_savedEnv[3];
};
