// dict-pictures: draws the pictures that carry text (the splash pictures) and
// writes each as <id>.ppm into a folder. The build compiles them into the
// program, so its start shows the splash without loading the font system
// first; they are the very pixels the drawing code makes. Binary PPM, since
// the pictures are opaque: read in one pass (ui/PpmImage.h), several times
// faster than PNG, and the resource compiler compresses it as well.
//   dict-pictures <folder> <id>...
#include "ui/ProjectPictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <cstdio>

int main(int argc, char** argv)
{
    // Drawn in memory; no window is shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 2) {
        std::fputs("usage: dict-pictures <folder> <id>...\n", stderr);
        return 2;
    }
    const QDir folder(args[0]);
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "dict-pictures: cannot make %s\n", qPrintable(args[0]));
        return 1;
    }
    for (const QString& arg : args.mid(1)) {
        bool ok = false;
        const int id = arg.toInt(&ok);
        const QPixmap picture = ok ? ProjectPictures::draw(id) : QPixmap();
        if (picture.isNull()) {
            std::fprintf(stderr, "dict-pictures: no picture %s\n", qPrintable(arg));
            return 1;
        }
        const QImage image = picture.toImage();
        // PPM has no alpha: a picture with any transparency stays drawn.
        if (image.convertToFormat(QImage::Format_RGB32).convertToFormat(image.format()) != image) {
            std::fprintf(stderr, "dict-pictures: picture %d is not opaque\n", id);
            return 1;
        }
        const QString path = folder.filePath(QStringLiteral("%1.ppm").arg(id));
        if (!image.convertToFormat(QImage::Format_RGB32).save(path, "PPM")) {
            std::fprintf(stderr, "dict-pictures: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
