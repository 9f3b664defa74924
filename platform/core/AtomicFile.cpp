// AtomicFile on POSIX calls: QSaveFile buffers its writes and, in Qt 6.4,
// can report a commit as done although the flush failed for lack of space.
#include "platform/core/AtomicFile.h"

#include "platform/core/FileStep.h"
#include "platform/core/PathReach.h"
#include "platform/core/RuntimeException.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUuid>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace AtomicFile {

namespace {

[[noreturn]] void fail(const char* what, const QString& path, int error)
{
    throw IOException(QStringLiteral("%1 %2: %3").arg(QLatin1String(what), path, QString::fromLocal8Bit(std::strerror(error))),
                      error);
}

// Every byte or an error: a short write is retried, so ENOSPC and EFBIG
// surface on the call that meets them.
bool writeAll(int fd, const char* data, qsizetype size, int& error)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size_t(size));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            error = errno;
            return false;
        }
        data += n;
        size -= n;
    }
    return true;
}

} // namespace

QString writeTarget(const QString& path, QString* refusal)
{
    // As many links as the system itself follows.
    constexpr int kMaxLinks = 40;
    const auto refuse = [&](const QString& why) {
        if (refusal)
            *refusal = why;
        return QString();
    };
    QString at = path;
    for (int links = 0; links < kMaxLinks; ++links) {
        struct stat entry {};
        if (::lstat(QFile::encodeName(at).constData(), &entry) != 0) {
            const int error = errno;
            if (links == 0 && error != EACCES)
                return path;  // a new file, or a path the write itself fails on
            if (error == ENOENT)
                return refuse(QStringLiteral("%1 is a link to nothing (%2)").arg(path, at));
            const QString reason = QString::fromLocal8Bit(std::strerror(error));
            return refuse(QStringLiteral("cannot write %1: %2")
                              .arg(path, error == EACCES ? PathReach::whyUnreachable(at, reason) : reason));
        }
        if (!S_ISLNK(entry.st_mode))
            return links > 0 && S_ISREG(entry.st_mode) ? at : path;
        const QString next = QFileInfo(at).symLinkTarget();
        if (next.isEmpty())
            return path;
        at = next;
    }
    return path;
}

QString temporaryPathFor(const QString& path)
{
    const QFileInfo target(path);
    return target.absolutePath() + QStringLiteral("/.") + target.fileName() + QLatin1Char('.')
           + QUuid::createUuid().toString(QUuid::Id128) + QStringLiteral(".tmp");
}

void write(const QString& linkOrPath, const QByteArray& bytes)
{
    QString refusal;
    const QString path = writeTarget(linkOrPath, &refusal);
    if (path.isEmpty())
        throw IOException(refusal);
    const QString temp = temporaryPathFor(path);
    const QByteArray tempName = QFile::encodeName(temp);
    struct stat replaced {};
    const bool replacing = ::stat(QFile::encodeName(path).constData(), &replaced) == 0 && S_ISREG(replaced.st_mode);
    FileStep::announce("create", temp);
    const int fd = ::open(tempName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    // Told by the file the user knows: the temporary one is ours alone.
    if (fd < 0)
        fail("cannot write", path, errno);
    int error = 0;
    bool ok = true;
    if (replacing && ::fchmod(fd, replaced.st_mode & 07777) != 0) {
        error = errno;
        ok = false;
    }
    FileStep::announce("write", temp);
    ok = ok && writeAll(fd, bytes.constData(), bytes.size(), error);
    if (ok && ::fsync(fd) != 0) {
        error = errno;
        ok = false;
    }
    if (::close(fd) != 0 && ok) {
        error = errno;
        ok = false;
    }
    if (ok)
        FileStep::announce("rename", path);
    if (ok && std::rename(tempName.constData(), QFile::encodeName(path).constData()) != 0) {
        error = errno;
        ok = false;
    }
    if (!ok) {
        FileStep::announce("remove", temp);
        ::unlink(tempName.constData());
        fail("cannot write", path, error);
    }
}

bool isLeftoverOf(const QString& fileName, const QString& targetName)
{
    // Exactly what temporaryPathFor() makes: the 32 lower-case hex digits of
    // QUuid::Id128. Anything looser would take files of the user's.
    const QString name = QRegularExpression::escape(targetName);
    const QRegularExpression ours(QStringLiteral("\\A\\.%1\\.[0-9a-f]{32}\\.tmp\\z").arg(name));
    return ours.match(fileName).hasMatch();
}

int removeLeftovers(const QString& folder, const QStringList& targetNames)
{
    int removed = 0;
    const QDir dir(folder);
    const auto entries = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        if (entry.isSymLink() || !entry.isFile())
            continue;
        for (const QString& target : targetNames) {
            if (!isLeftoverOf(entry.fileName(), target))
                continue;
            FileStep::announce("remove", entry.absoluteFilePath());
            if (QFile::remove(entry.absoluteFilePath()))
                ++removed;
            break;
        }
    }
    return removed;
}

} // namespace AtomicFile
