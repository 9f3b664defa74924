// The one main window fixture: a window on real parts (a fixture dictionary it
// looks up in for real, a preferences store, the data and resources folders
// in a temporary directory), with the helpers main window tests share: find
// and wait, a look-up's result written in, clicks in the result at a caret
// position (on the test's own click clock).
#pragma once

#include "mainwindow/MainWindow.h"
#include "mainwindow/StartupSnapshotFile.h"
#include "prefs/TolvekPrefs.h"
#include "tests/support/FindAndWait.h"

#include <QPoint>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

class Select_Clicked_Word;

class MainWindowFixture : public ::testing::Test {
protected:
    // The dictionary's rows, as the importer reads them (word, translation,
    // keys, dictionary name; tab-separated).
    explicit MainWindowFixture(const char* dictionary = kTwoWords);

    static constexpr const char* kTwoWords = "apple\tmanzana\t\tMain Dictionary\n"
                                             "house\tcasa\t\tMain Dictionary\n";
    // Accented, hyphenated and spaced headwords for clicks in the result;
    // "perro"'s translation holds "] G", as a translation may.
    static constexpr const char* kWordShapes = "canción\tsong; tune\t\tMain Dictionary\n"
                                               "canto\tsinging\t\tMain Dictionary\n"
                                               "la canción de cuna\tthe lullaby\t\tPhrase Book\n"
                                               "e-mail\tcorreo electrónico\t\tMain Dictionary\n"
                                               "perro\tdog [sic] Good\t\tMain Dictionary\n"
                                               "perrito\tpuppy\t\tMain Dictionary\n";

    void SetUp() override;
    void TearDown() override;

    // A new window on the fixture's folders, store and dictionary, not yet
    // opened: a test may change its context first, then Show() it.
    MainWindow* newWindow();
    // A new window, opened (shown).
    MainWindow* openWindow();
    void closeWindow();   // as a close box does; TearDown deletes it

    QString userSnapshot() const;
    QString defaultSnapshot() const;
    static StartupSnapshotData snapshot(const QString& word, int entries);

    // What a look-up that found `entries` entries for `word` writes into the
    // window; `found`: the number found when more were found than shown.
    void lookUp(const QString& word, int entries, int found = 0);
    // Types word into the search field, presses Find and waits for the look-up.
    bool find(const QString& word, FindBy by = FindBy::Click);
    // Runs start and waits for the look-up it begins to end.
    bool awaitLookUp(const std::function<void()>& start);

    Select_Clicked_Word* field() const;
    // The caret position of the n-th occurrence (from 0) of piece in the result.
    int pos(const QString& piece, int n = 0) const;
    // A mouse click that puts the caret at caret; a double-click there.
    void click(int caret);
    void doubleClick(int caret);

    QTemporaryDir dir;
    QString databasePath;   // a test may put another dictionary here before newWindow()
    std::unique_ptr<TolvekPrefs> prefs;
    MainWindow* window = nullptr;
    qint64 now = 100000;   // the result field's click clock

private:
    QPoint at(int caret) const;

    QString m_dictionary;
    QByteArray oldDataHome, oldConfigHome, oldResources;
};
