// ResourceFile: pictures drawn by ProjectPictures (those with text drawn at
// build time and compiled in), texts from the Qt resources compiled into the
// program.
#include "ui/ResourceFile.h"

#include "platform/core/Replaceable.h"
#include "ui/PpmImage.h"
#include "ui/ProjectPictures.h"

#include <QFile>
#include <QImage>

// Resources of a static library are only linked in when something names them.
static void loadCompiledResources()
{
    static const bool once = [] {
        Q_INIT_RESOURCE(ProjectResources);
        return true;
    }();
    Q_UNUSED(once);
}

ResourceFile* ResourceFile::application()
{
    return Replaceable<ResourceFile>::current();
}

void ResourceFile::setForTesting(ResourceFile* file)
{
    Replaceable<ResourceFile>::setForTesting(file);
}

// Drawn by the build (dict-pictures), so the splash, the first thing shown,
// needs no font loaded before its first paint.
static void loadDrawnPictures()
{
    static const bool once = [] {
        Q_INIT_RESOURCE(DrawnPictures);
        return true;
    }();
    Q_UNUSED(once);
}

QPixmap ResourceFile::GetPicture(int id)
{
    loadDrawnPictures();
    QFile drawn(QStringLiteral(":/drawn/%1.ppm").arg(id));
    if (drawn.open(QIODevice::ReadOnly)) {
        QImage image = ReadPpmImage(drawn.readAll());
        if (!image.isNull())
            return QPixmap::fromImage(std::move(image));
    }
    return ProjectPictures::draw(id);
}

QString ResourceFile::GetResource(const QString& type, int id)
{
    loadCompiledResources();
    QFile file(QStringLiteral(":/%1/%2").arg(type).arg(id));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Stored with the source tree's LF line ends; the program breaks lines with CR.
    QString text = QString::fromUtf8(file.readAll());
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    text.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    return text;
}

QCursor ResourceFile::getCursor(int id)
{
    return QCursor(id == kLinkCursor ? Qt::PointingHandCursor : Qt::ArrowCursor);
}
