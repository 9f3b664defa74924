// Program entry: shows the main window on the dictionary database of the
// resources folder. The application object takes over this start-up later.
#include "mainwindow/MainWindow.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication qapp(argc, argv);
    MainWindow* window = MainWindow::Instance();
    window->context.ApplicationName = QStringLiteral("English-Spanish Dictionary");
    window->SetTitle(window->context.ApplicationName);
    window->Show();
    return qapp.exec();
}
