// PathObstacle on lstat, unlink, rmdir and rename: each looks at the entry
// itself, never at what a link leads to.
#include "platform/core/PathObstacle.h"

#include "platform/core/FileStep.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace PathObstacle {

namespace {

// Only entries that are not plain files reach this. The last case covers character and block
// devices and any other type lstat reports.
QString kindOf(const struct stat& entry)
{
    if (S_ISDIR(entry.st_mode))
        return QStringLiteral("a folder");
    if (S_ISFIFO(entry.st_mode))
        return QStringLiteral("a FIFO");
    if (S_ISSOCK(entry.st_mode))
        return QStringLiteral("a socket");
    // clear reaches this for a link whose target is not a plain file, such as a link to a folder
    // or a dangling link.
    if (S_ISLNK(entry.st_mode))
        return QStringLiteral("a link to something that is not a file");
    return QStringLiteral("a device");
}

QString stays(const QString& path, const struct stat& entry, const char* what, int error)
{
    // For example: "/x/a is a folder and cannot be moved aside: Permission denied".
    return QStringLiteral("%1 is %2 and cannot be %3: %4")
        .arg(path, kindOf(entry), QLatin1String(what), QString::fromLocal8Bit(std::strerror(error)));
}

// "<name> (moved aside)", numbered from 2 when that is taken.
bool moveAside(const QString& path, int& error, QString* movedTo = nullptr)
{
    constexpr int kTries = 100;
    const QByteArray from = QFile::encodeName(path);
    // The candidates are "(moved aside)", then "(moved aside 2)" and so on up to "(moved aside
    // 100)".
    for (int n = 1; n <= kTries; ++n) {
        const QString to = n == 1 ? QStringLiteral("%1 (moved aside)").arg(path)
                                  : QStringLiteral("%1 (moved aside %2)").arg(path).arg(n);
        struct stat taken {};
        // std::rename would silently replace an existing entry, so any name already present is
        // skipped. lstat counts a dangling link as taken.
        if (::lstat(QFile::encodeName(to).constData(), &taken) == 0)
            continue;
        FileStep::announce("rename", path);
        if (std::rename(from.constData(), QFile::encodeName(to).constData()) == 0) {
            if (movedTo)
                *movedTo = to;
            return true;
        }
        // The first rename that fails ends the search. Its errno is the reason reported, and no
        // further names are tried.
        error = errno;
        return false;
    }
    // All 100 names were taken.
    error = EEXIST;
    return false;
}

} // namespace

QString clear(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat entry {};
    // A path lstat cannot look at (usually one where nothing exists) and a plain file are both
    // left alone and reported as free.
    if (::lstat(name.constData(), &entry) != 0 || S_ISREG(entry.st_mode))
        return QString();
    // QFileInfo::isFile follows the link, so a link to a plain file stays. Any other link falls
    // through to unlink, which removes the link and not its target.
    if (S_ISLNK(entry.st_mode) && QFileInfo(path).isFile())
        return QString();
    if (S_ISDIR(entry.st_mode)) {
        FileStep::announce("remove", path);
        // rmdir removes only an empty folder. Any failure falls back to renaming, so the folder's
        // contents are never deleted.
        if (::rmdir(name.constData()) == 0)
            return QString();
        // Not empty (or not removable): its contents are kept, under another name.
        int error = 0;
        // entry still describes the folder, so the message calls it "a folder".
        return moveAside(path, error) ? QString() : stays(path, entry, "moved aside", error);
    }
    FileStep::announce("remove", path);
    if (::unlink(name.constData()) == 0)
        return QString();
    // Reached for a FIFO, a socket, a device node or a link.
    return stays(path, entry, "removed", errno);
}

QString moveAside(const QString& path, QString* movedTo)
{
    int error = 0;
    if (moveAside(path, error, movedTo))
        return QString();
    // The public form words the helper's errno for the user.
    return QStringLiteral("%1 cannot be moved aside: %2").arg(path, QString::fromLocal8Bit(std::strerror(error)));
}

} // namespace PathObstacle
