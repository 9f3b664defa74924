// The end of the start-up: the word given on the command line is looked up
// as if typed, and with DICT_REPORT_READY set a line "ready: <found label>"
// on stderr tells scripts (the run-command smoke test) that the main window
// shows its first result.
#include "app/App.h"

#include "mainwindow/MainWindow.h"
#include "ui/SelectAllEditField.h"

#include <QPointer>
#include <cstdio>
#include <memory>

namespace {

void reportReady(MainWindow* window)
{
    if (!qEnvironmentVariableIsSet("DICT_REPORT_READY"))
        return;
    std::fprintf(stderr, "ready: %s\n", qUtf8Printable(window->AbbreviationsTEXTAt(0)->text()));
    std::fflush(stderr);
}

} // namespace

void App::afterStartUp()
{
    MainWindow* window = MainWindow::Instance();
    const QString word = m_options.lookUpWord.trimmed();
    if (word.isEmpty()) {
        reportReady(window);
        return;
    }
    auto once = std::make_shared<QMetaObject::Connection>();
    *once = connect(window, &MainWindow::lookUpFinished, this, [once, window = QPointer<MainWindow>(window)] {
        disconnect(*once);
        if (window)
            reportReady(window);
    });
    window->FindWordFLD()->setText(word);
    window->FindBTN_Action();
}
