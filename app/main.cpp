// Program entry: shows the main window on the dictionary database of the
// resources folder. The application object takes this start-up over later.
#include "app/AppTypeConst.h"
#include "app/Globals.h"
#include "app/ProjectResources.h"
#include "lookup/CheckPlugins.h"
#include "lookup/EIdb.h"
#include "lookup/SearchThread.h"
#include "mainwindow/MainWindow.h"
#include "platform/Desktop.h"
#include "platform/Folders.h"
#include "platform/SpeechMBS.h"
#include "platform/VException.h"
#include "ui/SelectAllEditField.h"

#include <QApplication>
#include <QToolBar>
#include <cstdio>

int main(int argc, char** argv)
{
    QApplication qapp(argc, argv);
    const AppTypeConst appType;
    const FolderItem database = Folders::BundleResourceFolder().Child(QStringLiteral("database_01.vdb"));
    if (!database.Exists()) {
        Desktop::alert(QStringLiteral("No Dict available!"), QString(), 0, QString());
        return 1;
    }
    Globals::setBaseColors();
    Globals::kStartupFileNAME = QStringLiteral("Application Startup Settings PPC");
    Globals::seldict2 = std::make_shared<PrefsIntArray>();
    const SpeechMBS speech;

    MainWindow* window = MainWindow::Instance();
    window->context.ApplicationName = appType.ApplicationName;
    window->context.percorsoDB = database;
    window->context.kStartupFileNAME = Globals::kStartupFileNAME;
    window->context.hasSpeech = speech.Available();
    try {
        auto db = std::make_shared<EIdb>();
        db->Open(database.AbsolutePath());
        window->theDatabase = db;
    } catch (const VException& e) {
        Desktop::alert(QStringLiteral("No Dict available!"), QString::fromUtf8(e.what()), 0, QString());
        return 1;
    }

    window->Show();
    window->SetTitle(appType.ApplicationName);
    window->theSearchTHREAD()->setWin(window);
    // The content keeps its design height below the toolbar.
    window->resize(window->width(), window->height() + window->ToolbarDict()->sizeHint().height());
    window->FindWordFLD()->setFocus();
    window->FindWordFLD()->selectAll();
    // The dictionary chooser is filled once the event loop runs.
    Globals::tCheckplugins = std::make_shared<CheckPlugins>(window);
    Globals::tCheckplugins->Run();

    const int status = qapp.exec();
    ProjectResources::ReleaseAll();
    return status;
}
