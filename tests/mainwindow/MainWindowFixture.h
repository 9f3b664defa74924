// A main window on real parts for tests: a fixture dictionary, a preferences
// store, the data and resources folders in a temporary directory.
#pragma once

#include "mainwindow/MainWindow.h"
#include "mainwindow/StartupSnapshotFile.h"
#include "prefs/TolvekPrefs.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

class MainWindowFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A new window on the fixture's folders and store, opened (shown).
    MainWindow* openWindow();
    void closeWindow();   // as a close box does, then deletes it for a next "run"

    QString userSnapshot() const;
    QString defaultSnapshot() const;
    static StartupSnapshotData snapshot(const QString& word, int entries);

    // What a look-up that found `entries` entries for `word` writes into the window.
    void lookUp(const QString& word, int entries);

    QTemporaryDir dir;
    QString databasePath;
    std::unique_ptr<TolvekPrefs> prefs;
    MainWindow* window = nullptr;

private:
    QByteArray oldDataHome, oldConfigHome, oldResources;
};
