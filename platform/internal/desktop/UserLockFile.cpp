// UserLockFile on open(O_NOFOLLOW), fstat, flock and renameat2.
#include "platform/internal/desktop/UserLockFile.h"
#include "platform/internal/core/PlatformLog.h"

#include <QFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The longest note read back: a socket path.
constexpr qsizetype kMaxNoteBytes = 4096;
// Rounds of "replace what is there, look again" before giving up: each is
// lost only to another launch that changed the file the same moment.
constexpr int kAttempts = 4;

QString errorText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

bool isUsersOwn(const struct stat& info)
{
    return S_ISREG(info.st_mode) && info.st_uid == ::getuid() && (info.st_mode & 077) == 0;
}

int openChecked(const QByteArray& path, int flags)
{
    // O_NONBLOCK: a FIFO put there must not hold the open.
    return ::open(path.constData(), flags | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0600);
}

bool sameFile(int fd, const QByteArray& path)
{
    struct stat held {};
    struct stat there {};
    return ::fstat(fd, &held) == 0 && ::lstat(path.constData(), &there) == 0 && held.st_dev == there.st_dev
           && held.st_ino == there.st_ino;
}

} // namespace

UserLockFile::UserLockFile(const QString& path) : m_path(path) {}

UserLockFile::~UserLockFile()
{
    if (m_fd < 0)
        return;
    // Only while it is this file, and while it is held.
    const QByteArray path = QFile::encodeName(m_path);
    if (sameFile(m_fd, path) && ::unlink(path.constData()) != 0 && m_writable && ::ftruncate(m_fd, 0) != 0)
        qCDebug(lcPlatform) << "lock file: left with its note at" << m_path;
    ::close(m_fd);
}

UserLockFile::State UserLockFile::Take()
{
    if (m_fd >= 0)
        return State::Taken;
    const QByteArray path = QFile::encodeName(m_path);
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        bool writable = true;
        int fd = openChecked(path, O_RDWR | O_CREAT);
        if (fd < 0 && (errno == EROFS || errno == EACCES)) {
            // A read-only folder or disk still lets the user's own file be held.
            writable = false;
            fd = openChecked(path, O_RDONLY);
        }
        // A link, a folder or a file the user cannot open in its place is
        // replaced like a stranger's file.
        if (fd < 0 && errno != ELOOP && errno != EISDIR) {
            const int error = errno;
            struct stat there {};
            if (::lstat(path.constData(), &there) != 0 || isUsersOwn(there)) {
                m_why = QStringLiteral("%1 cannot be opened (%2)").arg(m_path, errorText(error));
                return State::Unavailable;
            }
        }
        struct stat info {};
        if (fd < 0 || ::fstat(fd, &info) != 0 || !isUsersOwn(info)) {
            if (fd >= 0)
                ::close(fd);
            qCWarning(lcPlatform).noquote() << "lock file" << m_path << "is not the user's own; replacing it";
            if (const std::optional<State> replaced = Replace())
                return *replaced;
            continue;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(fd);
            if (error == EWOULDBLOCK)
                return State::HeldElsewhere;
            m_why = QStringLiteral("%1 cannot be locked (%2)").arg(m_path, errorText(error));
            return State::Unavailable;
        }
        // Replaced between the open and the lock: look again.
        if (!sameFile(fd, path)) {
            ::close(fd);
            continue;
        }
        if (writable && ::ftruncate(fd, 0) != 0)
            writable = false;
        m_fd = fd;
        m_writable = writable;
        return State::Taken;
    }
    m_why = QStringLiteral("%1 kept changing while it was taken").arg(m_path);
    return State::Unavailable;
}

std::optional<UserLockFile::State> UserLockFile::Replace()
{
    const QByteArray path = QFile::encodeName(m_path);
    const QByteArray fresh = path + ".new-" + QByteArray::number(::getpid());
    ::unlink(fresh.constData());
    const int fd = openChecked(fresh, O_RDWR | O_CREAT | O_EXCL);
    if (fd < 0) {
        m_why = QStringLiteral("%1 is not the user's own and cannot be replaced (%2)").arg(m_path, errorText(errno));
        return State::Unavailable;
    }
    // Held before it is in place, so no launch finds it free.
    ::flock(fd, LOCK_EX | LOCK_NB);
    const auto fail = [&](int error) -> std::optional<State> {
        ::close(fd);
        ::unlink(fresh.constData());
        m_why = QStringLiteral("%1 is not the user's own and cannot be replaced (%2)").arg(m_path, errorText(error));
        return State::Unavailable;
    };
    // An exchange, not a rename: what comes out is what was replaced, so a
    // file another launch of ours put there the moment before is seen and
    // put back instead of being lost under this one.
    if (::renameat2(AT_FDCWD, fresh.constData(), AT_FDCWD, path.constData(), RENAME_EXCHANGE) == 0) {
        struct stat out {};
        if (::lstat(fresh.constData(), &out) == 0 && isUsersOwn(out)) {
            if (::renameat2(AT_FDCWD, fresh.constData(), AT_FDCWD, path.constData(), RENAME_EXCHANGE) != 0)
                qCWarning(lcPlatform).noquote() << "lock file" << m_path << "could not be put back:" << errorText(errno);
            ::unlink(fresh.constData());
            ::close(fd);
            return std::nullopt;
        }
        if (::unlink(fresh.constData()) != 0 && ::rmdir(fresh.constData()) != 0)
            qCWarning(lcPlatform).noquote() << "lock file: what was at" << m_path << "is left at" << fresh;
    } else if (errno == ENOENT) {
        if (::renameat2(AT_FDCWD, fresh.constData(), AT_FDCWD, path.constData(), RENAME_NOREPLACE) != 0) {
            const int error = errno;
            ::close(fd);
            ::unlink(fresh.constData());
            if (error == EEXIST)
                return std::nullopt;
            m_why = QStringLiteral("%1 cannot be made (%2)").arg(m_path, errorText(error));
            return State::Unavailable;
        }
    } else if (errno == EINVAL) {
        // A file system without exchanges: a plain rename, which only two
        // launches replacing the same moment could both pass.
        if (::rename(fresh.constData(), path.constData()) != 0)
            return fail(errno);
    } else {
        return fail(errno);
    }
    m_fd = fd;
    m_writable = true;
    return State::Taken;
}

bool UserLockFile::Note(const QByteArray& line)
{
    if (m_fd < 0 || !m_writable || ::ftruncate(m_fd, 0) != 0)
        return false;
    const QByteArray text = line + '\n';
    return ::pwrite(m_fd, text.constData(), size_t(text.size()), 0) == text.size();
}

QByteArray UserLockFile::ReadNote(const QString& path)
{
    const int fd = openChecked(QFile::encodeName(path), O_RDONLY);
    if (fd < 0)
        return {};
    struct stat info {};
    QByteArray note;
    if (::fstat(fd, &info) == 0 && isUsersOwn(info)) {
        note.resize(kMaxNoteBytes);
        const ssize_t got = ::pread(fd, note.data(), size_t(note.size()), 0);
        note.resize(got > 0 ? qsizetype(got) : 0);
    }
    ::close(fd);
    const qsizetype end = note.indexOf('\n');
    return end < 0 ? QByteArray() : note.left(end);
}
