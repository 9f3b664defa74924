// PathReach on lstat and readlink, one name at a time, as the system walks
// a path: the first name it may not look up is inside the closed folder.
#include "platform/core/PathReach.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace PathReach {

namespace {

// As many links as the system itself follows.
constexpr int kMaxLinks = 40;

} // namespace

QString closedFolderOnTheWay(const QString& path)
{
    QString rest = QFileInfo(path).absoluteFilePath();
    for (int links = 0; links <= kMaxLinks; ++links) {
        const QStringList names = rest.split(QLatin1Char('/'), Qt::SkipEmptyParts);
        QString folder = QStringLiteral("/");
        bool followed = false;
        for (qsizetype i = 0; i < names.size(); ++i) {
            const QString next = QDir(folder).filePath(names[i]);
            struct stat entry {};
            if (::lstat(QFile::encodeName(next).constData(), &entry) != 0)
                return errno == EACCES ? folder : QString();
            if (S_ISLNK(entry.st_mode) && i + 1 < names.size()) {
                // The rest of the way goes on from where the link leads.
                const QString target = QFileInfo(next).symLinkTarget();
                if (target.isEmpty())
                    return QString();
                rest = target + QLatin1Char('/') + names.mid(i + 1).join(QLatin1Char('/'));
                followed = true;
                break;
            }
            folder = next;
        }
        if (!followed) {
            // The last name: a link there leads on, anything else is reached.
            const QFileInfo last(rest);
            if (!last.isSymLink())
                return QString();
            rest = last.symLinkTarget();
            if (rest.isEmpty())
                return QString();
        }
    }
    return QString();
}

QString whyUnreachable(const QString& path, const QString& systemReason)
{
    const QString closed = closedFolderOnTheWay(path);
    if (closed.isEmpty())
        return systemReason;
    return QStringLiteral("the folder %1 cannot be entered (%2)").arg(closed, systemReason);
}

} // namespace PathReach
