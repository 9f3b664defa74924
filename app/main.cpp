// Program entry: a later launch hands over to the running instance; the first
// declares the file types, makes the application object with its menu bar and
// commands, and runs the event loop, which starts with the application's open
// event (the start-up: splash, then the main window) and ends with its close
// event.
#include "app/App.h"
#include "app/AppLog.h"
#include "app/AppTypeConst.h"
#include "app/CommandLine.h"
#include "app/EISplashScreenWD.h"
#include "app/FileTypes.h"
#include "app/Menu.h"
#include "app/StartupProbe.h"
#include "platform/desktop/Desktop.h"
#include "platform/desktop/SingleInstance.h"
#include "ui/Locales.h"
#include "ui/ProjectResources.h"

#include <QApplication>

#include <csignal>

namespace {

// How long a later launch waits for the running copy to take its request:
// long enough for a start-up step that keeps the event loop busy.
constexpr int kHandOverMs = 10000;

} // namespace

int main(int argc, char** argv)
{
    if (CommandLine::asksForText(argc, argv)) {
        QCoreApplication app(argc, argv);
        CommandLine::read(app);   // prints and ends
        return 0;
    }
    // A file-size limit then fails the write (EFBIG), which is reported,
    // instead of ending the program wherever a file grows.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication qapp(argc, argv);
    const QString words = CommandLine::read(qapp);
    StartupProbe::installIfAsked();
    const QString edition = QStringLiteral(DICT_EDITION);
    SingleInstance single(SingleInstance::DefaultKey(edition), SingleInstance::FallbackKey(edition),
                          SingleInstance::SettingsKey(App::settingsFolder(AppTypeConst()).AbsolutePath(), edition));
    switch (single.Start(kHandOverMs)) {
    case SingleInstance::Role::HandedOver:
        return 0;
    case SingleInstance::Role::NoAnswer:
        qCWarning(lcApp) << "another copy is running but did not answer";
        // Started from the desktop there is no terminal to read that on.
        Desktop::setAlertTitle(AppTypeConst().ApplicationName);
        Desktop::alert(Locales::kRunningCopyNoAnswerMessage().arg(AppTypeConst().ApplicationName),
                       Locales::kRunningCopyNoAnswerExplanation(), 0, QString());
        return 1;
    case SingleInstance::Role::Run:
        break;
    }

    FileTypes::Initialize();
    int status = 0;
    {
        App::Options options;
        options.showSplash = [] { EISplashScreenWD::ShowAtStart(); };
        // `dictionary WORD...` looks the words up once the window is shown.
        options.lookUpWord = words;
        App app(options);
        app.SetMenuBar(Menu::Instance());
        app.AddMenuHandlers();
        // The main window is made by the start-up, after the splash shows.

        QObject::connect(&single, &SingleInstance::ReopenRequested, &app, &App::reopenRequested);
        status = app.Run();
    }
    ProjectResources::ReleaseAll();
    FileTypes::Release();
    return status;
}
