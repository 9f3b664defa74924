// Program entry: a second launch hands over to the running instance; the first
// declares the file types, makes the application object with its menu bar and
// commands and the main window, and runs the event loop, which starts with
// the application's open event and ends with its close event.
#include "app/App.h"
#include "app/EISplashScreenWD.h"
#include "app/FileTypes.h"
#include "app/Menu.h"
#include "mainwindow/MainWindow.h"
#include "platform/core/GuardedCall.h"
#include "platform/desktop/SingleInstance.h"
#include "ui/ProjectResources.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication qapp(argc, argv);
    SingleInstance single(SingleInstance::DefaultKey(QStringLiteral(DICT_EDITION)));
    if (single.ActivateRunning())
        return 0;
    single.Listen();

    FileTypes::Initialize();
    int status = 0;
    {
        App::Options options;
        options.showSplash = [] { EISplashScreenWD::Instance()->ShowModal(); };
        App app(options);
        app.SetMenuBar(Menu::Instance());
        app.AddMenuHandlers();
        MainWindow* window = MainWindow::Instance();
        // The mini window's coming and going tells whether the window is iconized.
        QObject::connect(window, &MainWindow::miniWindowOpened, &app, &App::miniWindowOpened);
        QObject::connect(window, &MainWindow::miniWindowClosed, &app, &App::miniWindowClosed);

        QObject::connect(&single, &SingleInstance::ReopenRequested, &app, [&app] {
            GuardedCall(QStringLiteral("App.Event_HandleAppleEvent"),
                        [&app] { app.Event_HandleAppleEvent(QStringLiteral("aevt"), QStringLiteral("rapp")); });
        });
        status = app.Run();
    }
    ProjectResources::ReleaseAll();
    FileTypes::Release();
    return status;
}
