// Program entry: a second launch hands over to the running instance; the first
// declares the file types, makes the application object with its menu bar and
// commands and the main window, and runs the event loop, which starts with
// the application's open event and ends with its close event.
#include "app/App.h"
#include "app/EISplashScreenWD.h"
#include "app/FileTypes.h"
#include "app/Menu.h"
#include "app/ProjectResources.h"
#include "mainwindow/MainWindow.h"
#include "platform/GuardedCall.h"
#include "platform/MenuDispatch.h"
#include "platform/SingleInstance.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication qapp(argc, argv);
    // Closing the main window only hides it; the run ends with Quit.
    QApplication::setQuitOnLastWindowClosed(false);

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
        MenuDispatch::SetQuitAction([&app] { app.Quit(); });
        MainWindow::Instance();

        QObject::connect(&single, &SingleInstance::ReopenRequested, &app, [&app] {
            GuardedCall(QStringLiteral("App.Event_HandleAppleEvent"),
                        [&app] { app.Event_HandleAppleEvent(QStringLiteral("aevt"), QStringLiteral("rapp")); });
        });
        QObject::connect(&qapp, &QCoreApplication::aboutToQuit, &app,
                         [&app] { GuardedCall(QStringLiteral("App.Event_Close"), [&app] { app.Event_Close(); }); });
        QTimer::singleShot(0, &app, [&app] {
            GuardedCall(QStringLiteral("App.Event_Open"), [&app] { app.Event_Open(); });
        });

        status = qapp.exec();
    }
    ProjectResources::ReleaseAll();
    FileTypes::Release();
    return status;
}
