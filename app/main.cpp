// Program entry: builds the application object and enters the event loop.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication qapp(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("English-Spanish Dictionary"));
    window.resize(640, 480);
    window.show();
    return qapp.exec();
}
