// Iconize handler of the Window menu.
#include "mainwindow/IconizeFunction.h"

#include "mainwindow/MainWindow.h"
#include "ui/DBCModule.h"

bool IconizeFunction::Event_Action(NotifyingMenuItem*)
{
    // Whatever window it was registered for, it is the main window that iconizes.
    MainWindow::Instance()->Iconize();
    return false;
}

void IconizeFunction::Event_EnableMenu(NotifyingMenuItem* item)
{
    try {
        if (Window::WindowCount() > 0)
            Claim(item);
    } catch (const RuntimeException& err) {
        DBCModule::LogException(err, QStringLiteral("IconizeWindow.EnableMenu"));
    }
}
