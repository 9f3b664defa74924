// The main window fixture: real folders, store and dictionary, no App.
#include "tests/mainwindow/MainWindowFixture.h"

#include "app/Globals.h"
#include "app/Menu.h"
#include "mainwindow/Select_Clicked_Word.h"
#include "platform/core/FolderItem.h"
#include "tests/support/FixtureDatabase.h"
#include "tests/support/MainWindowProbe.h"
#include "ui/SelectAllEditField.h"

#include <QDir>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>

// Keeps the tab-separated dictionary rows until SetUp hands them to buildFixtureDatabase.
MainWindowFixture::MainWindowFixture(const char* dictionary) : m_dictionary(QString::fromUtf8(dictionary)) {}

void MainWindowFixture::SetUp()
{
    // The three variables are saved before being pointed into the temporary directory, so that
    // TearDown can put back whatever the process had.
    oldDataHome = qgetenv("XDG_DATA_HOME");
    oldConfigHome = qgetenv("XDG_CONFIG_HOME");
    oldResources = qgetenv("DICT_RESOURCES_DIR");
    // The folders must exist before the environment names them: the window's data folder,
    // userSnapshot and defaultSnapshot all resolve beneath these paths.
    QDir(dir.path()).mkpath("data/Tolvek/English-Spanish Dict");
    QDir(dir.path()).mkpath("config");
    QDir(dir.path()).mkpath("resources");
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir.filePath("data")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath("config")));
    qputenv("DICT_RESOURCES_DIR", QFile::encodeName(dir.filePath("resources")));
    // The database is built inside the temporary directory from m_dictionary, and an empty path
    // means the build failed; ASSERT_FALSE then ends SetUp, so the test does not run.
    databasePath = buildFixtureDatabase(dir, m_dictionary);
    ASSERT_FALSE(databasePath.isEmpty());
    // The preferences store lives under the fixture's config folder; the fixture owns it, and each
    // window receives only its raw pointer.
    prefs = std::make_unique<TolvekPrefs>(FolderItem(dir.filePath("config/Preferences_02")), "685");
    Globals::setBaseColors();   // as the program's start-up sets them
}

void MainWindowFixture::TearDown()
{
    // The window is deleted before the environment is restored; deleting a null window, when no
    // test opened one, does nothing.
    delete window;
    window = nullptr;
    qputenv("XDG_DATA_HOME", oldDataHome);
    qputenv("XDG_CONFIG_HOME", oldConfigHome);
    qputenv("DICT_RESOURCES_DIR", oldResources);
}

QString MainWindowFixture::userSnapshot() const
{
    return dir.filePath("data/Tolvek/English-Spanish Dict/Application Startup Settings PPC");
}

QString MainWindowFixture::defaultSnapshot() const
{
    return dir.filePath("resources/Application Startup Settings PPC");
}

MainWindow* MainWindowFixture::newWindow()
{
    // Only one window exists at a time, so a second call destroys the first, and any pointer a
    // test kept to it becomes invalid.
    delete window;
    window = Window::New<MainWindow>();
    // The context is filled in before any Show(), so the window opens on the fixture's database,
    // folders and names rather than the user's own.
    window->context.prefs = prefs.get();
    window->context.percorsoDB = FolderItem(databasePath);
    window->context.EIFolder2 = FolderItem(dir.filePath("data/Tolvek/English-Spanish Dict"));
    window->context.ApplicationName = "English-Spanish Dictionary";
    window->context.kStartupFileNAME = "Application Startup Settings PPC";
    window->context.menuBar = Menu::Instance();
    // The field's clock reads `now`, and its double-click interval is fixed at 500 ms, so the time
    // between clicks depends only on what click and doubleClick add to `now`.
    field()->Ticks = [this] { return now; };
    field()->doubleClickInterval = [] { return 500; };
    return window;
}

MainWindow* MainWindowFixture::openWindow()
{
    newWindow()->Show();
    return window;
}

void MainWindowFixture::closeWindow()
{
    window->close();
}

// For word "apple" with 2 entries, text is "  apple1\r\t    meaning 1\r  apple2\r\t    meaning
// 2\r", and records are four items per entry (headword, meaning, empty, dictionary name) plus
// "apple" last: 9 items.
StartupSnapshotData MainWindowFixture::snapshot(const QString& word, int entries)
{
    StartupSnapshotData d;
    d.foundDisplayed = entries;
    for (int i = 1; i <= entries; ++i) {
        d.text += ("  " + word + QString::number(i) + "\r\t    meaning " + QString::number(i) + "\r").toUtf8();
        d.records << word + QString::number(i) << "meaning " + QString::number(i) << "" << "Main Dictionary";
    }
    d.records << word;
    // One bold run over the first headword.
    QByteArray scrap("\x00\x01", 2);
    scrap += QByteArray(20, '\0');
    scrap[2 + 11] = 1;
    d.scrap = scrap;
    return d;
}

void MainWindowFixture::lookUp(const QString& word, int entries, int found)
{
    const StartupSnapshotData d = snapshot(word, entries);
    window->FindWordFLD()->setText(word);
    auto records = std::make_shared<Collection>();
    static const char* const keys[] = {"W", "T", "K", "D"};
    // Every record except the trailing word is keyed W, T, K, D in turn, so the four keys repeat
    // once per entry; the word then goes in under its own key.
    for (int i = 0; i + 1 < d.records.size(); ++i)
        records->Add(d.records[i], keys[i % 4]);
    records->Add(word, "ParolaRicercata");
    LookupResult result;
    result.setError(LookupError::None);
    result.displayed = entries;
    result.found = found;
    result.text = d.text;
    result.scrap = d.scrap;
    result.records = records;
    // The result goes straight into the lookup controller, so no database search runs and
    // lookUpFinished timing plays no part.
    probe(window).lookupController()->applyLookupResult(result);
}

bool MainWindowFixture::find(const QString& word, FindBy by)
{
    return FindAndWait(window, word, by);
}

bool MainWindowFixture::awaitLookUp(const std::function<void()>& start)
{
    // The spy is attached before start runs; the call returns false when lookUpFinished does not
    // arrive within 10 seconds.
    QSignalSpy done(window, &MainWindow::lookUpFinished);
    start();
    return done.wait(10000);
}

Select_Clicked_Word* MainWindowFixture::field() const
{
    return window->MainFLD();
}

int MainWindowFixture::pos(const QString& piece, int n) const
{
    // Each pass searches from one past the previous hit, so n = 1 gives the second occurrence; a
    // miss yields -1, which EXPECT_GE reports together with the piece.
    int at = -1;
    for (int i = 0; i <= n; ++i)
        at = int(field()->Text().indexOf(piece, at + 1));
    EXPECT_GE(at, 0) << piece.toStdString();
    return at;
}

QPoint MainWindowFixture::at(int caret) const
{
    QTextEdit* area = field()->textEditor();
    QTextCursor c(area->document());
    c.setPosition(caret);
    const QRect r = area->cursorRect(c);
    // One pixel right of the cursor rectangle's left edge, at its vertical middle, lands the click
    // on the character that starts at caret.
    return QPoint(r.left() + 1, r.center().y());
}

void MainWindowFixture::click(int caret)
{
    // Advancing 2000 ms, beyond the 500 ms interval, keeps each click from pairing with an earlier
    // one as a double-click.
    now += 2000;
    QTest::mouseClick(field()->textEditor()->viewport(), Qt::LeftButton, {}, at(caret));
}

void MainWindowFixture::doubleClick(int caret)
{
    click(caret);
    // 100 ms stays within the 500 ms interval, so the following press counts as the second click
    // of a double-click.
    now += 100;
    QTest::mouseDClick(field()->textEditor()->viewport(), Qt::LeftButton, {}, at(caret));
}
