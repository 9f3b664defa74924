// RegularFile on POSIX calls: the kind is taken from the opened descriptor
// (fstat), so nothing can be swapped in between the check and the read, and
// the open itself does not wait for a FIFO's writer.
#include "platform/core/RegularFile.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace RegularFile {

namespace {

struct Descriptor
{
    int fd = -1;
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

namespace {

Contents readUpTo(const QString& path, qint64 maxBytes, bool wholeOnly)
{
    Contents result;
    Descriptor file;
    file.fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (file.fd < 0) {
        // A socket cannot be opened (ENXIO), nor a loop of links followed.
        if (errno == ENOENT || errno == ENOTDIR)
            result.setError(Error::Missing);
        else if (errno == ENXIO || errno == ELOOP)
            result.setError(Error::NotRegular);
        else
            result.setError(Error::Unreadable, systemReason(errno));
        return result;
    }
    struct stat info {};
    if (::fstat(file.fd, &info) != 0) {
        result.setError(Error::Unreadable, systemReason(errno));
        return result;
    }
    if (!S_ISREG(info.st_mode)) {
        result.setError(Error::NotRegular);
        return result;
    }
    if (wholeOnly && info.st_size > maxBytes) {
        result.setError(Error::TooLarge);
        return result;
    }
    // The file may grow while it is read: one byte past the limit tells.
    QByteArray bytes(qsizetype(std::min<qint64>(info.st_size, maxBytes)) + 1, Qt::Uninitialized);
    qsizetype filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            if (filled > maxBytes)
                break;
            bytes.resize(qsizetype(std::min<qint64>(maxBytes + 1, qint64(bytes.size()) * 2)));
        }
        const ssize_t got = ::read(file.fd, bytes.data() + filled, size_t(bytes.size() - filled));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            result.setError(Error::Unreadable, systemReason(errno));
            return result;
        }
        if (got == 0)
            break;
        filled += got;
    }
    bytes.truncate(filled);
    if (filled > maxBytes) {
        if (wholeOnly) {
            result.setError(Error::TooLarge);
            return result;
        }
        bytes.truncate(qsizetype(maxBytes));
    }
    result.bytes = std::move(bytes);
    return result;
}

} // namespace

Contents read(const QString& path, qint64 maxBytes)
{
    return readUpTo(path, maxBytes, true);
}

Contents readStart(const QString& path, qint64 maxBytes)
{
    return readUpTo(path, maxBytes, false);
}

} // namespace RegularFile
