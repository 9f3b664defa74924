// dict-icon: writes the program's icon for the desktop as a PNG file, so the
// installed .desktop entry shows the same picture as the program's windows.
#include "ui/ProjectResources.h"

#include <QApplication>
#include <QPixmap>
#include <QStringList>
#include <cstdio>

int main(int argc, char** argv)
{
    // Pictures are drawn in memory; no window is shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() != 2 || args[0] != QLatin1String("--output")) {
        std::fputs("usage: dict-icon --output <file.png>\n", stderr);
        return 2;
    }
    const QPixmap icon = ProjectResources::ProgramIcon(QStringLiteral(DICT_EDITION));
    if (icon.isNull()) {
        std::fputs("dict-icon: the edition has no picture\n", stderr);
        return 1;
    }
    if (!icon.save(args[1], "PNG")) {
        std::fprintf(stderr, "dict-icon: cannot write %s\n", qPrintable(args[1]));
        return 1;
    }
    ProjectResources::ReleaseAll();
    return 0;
}
