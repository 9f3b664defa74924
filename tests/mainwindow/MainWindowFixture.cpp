// Main window test fixture: real folders, store and dictionary, no App yet.
#include "tests/mainwindow/MainWindowFixture.h"

#include "app/Menu.h"
#include "platform/core/Base64.h"
#include "platform/core/FolderItem.h"
#include "tests/support/FixtureDatabase.h"
#include "ui/SelectAllEditField.h"

#include <QDir>

void MainWindowFixture::SetUp()
{
    oldDataHome = qgetenv("XDG_DATA_HOME");
    oldConfigHome = qgetenv("XDG_CONFIG_HOME");
    oldResources = qgetenv("DICT_RESOURCES_DIR");
    QDir(dir.path()).mkpath("data/Tolvek/English-Spanish Dict");
    QDir(dir.path()).mkpath("config");
    QDir(dir.path()).mkpath("resources");
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir.filePath("data")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath("config")));
    qputenv("DICT_RESOURCES_DIR", QFile::encodeName(dir.filePath("resources")));
    databasePath = buildFixtureDatabase(dir, "apple\tmanzana\t\tMain Dictionary\n"
                                             "house\tcasa\t\tMain Dictionary\n");
    prefs = std::make_unique<TolvekPrefs>(FolderItem(dir.filePath("config/Preferences_02")), "685");
}

void MainWindowFixture::TearDown()
{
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

MainWindow* MainWindowFixture::openWindow()
{
    delete window;
    window = Window::New<MainWindow>();
    window->context.prefs = prefs.get();
    window->context.percorsoDB = FolderItem(databasePath);
    window->context.EIFolder2 = FolderItem(dir.filePath("data/Tolvek/English-Spanish Dict"));
    window->context.ApplicationName = "English-Spanish Dictionary";
    window->context.kStartupFileNAME = "Application Startup Settings PPC";
    window->context.menuBar = Menu::Instance();
    window->Show();
    return window;
}

void MainWindowFixture::closeWindow()
{
    window->close();
}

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
    d.styleBase64 = EncodeBase64(scrap, 76);
    return d;
}

void MainWindowFixture::lookUp(const QString& word, int entries)
{
    const StartupSnapshotData d = snapshot(word, entries);
    window->FindWordFLD()->setText(word);
    auto records = std::make_shared<Collection>();
    static const char* const keys[] = {"W", "T", "K", "D"};
    for (int i = 0; i + 1 < d.records.size(); ++i)
        records->Add(d.records[i], keys[i % 4]);
    records->Add(word, "ParolaRicercata");
    LookupResult found;
    found.outcome = LookupResult::Found;
    found.displayed = entries;
    found.text = d.text;
    found.scrap = *DecodeBase64(d.styleBase64);
    found.records = records;
    window->lookupController()->applyLookupResult(found);
}
