// ResourceFile: pictures drawn by ProjectPictures, texts from the Qt resources
// compiled into the program.
#include "ui/ResourceFile.h"

#include "platform/core/Replaceable.h"
#include "ui/ProjectPictures.h"

#include <QFile>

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

QPixmap ResourceFile::GetPicture(int id)
{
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
