// SingleInstance on QLockFile, QLocalServer and QLocalSocket: the later
// launch sends one line and waits for the running instance's reply before
// it exits.
#include "platform/desktop/SingleInstance.h"
#include "platform/desktop/PrivateGroup.h"
#include "platform/internal/core/PlatformLog.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QPointer>
#include <QStandardPaths>
#include <QThread>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray kReopen = QByteArrayLiteral("reopen\n");
const QByteArray kDone = QByteArrayLiteral("ok\n");
// Without a lock, how long a launch looks for a copy already listening.
constexpr int kUnlockedWaitMs = 1000;

} // namespace

SingleInstance::SingleInstance(const QString& key, QObject* parent) : QObject(parent), m_key(key) {}

SingleInstance::SingleInstance(const QString& key, const QString& fallbackKey, QObject* parent)
    : QObject(parent), m_key(key), m_fallbackKey(fallbackKey)
{
}

SingleInstance::SingleInstance(const QString& key, const QString& fallbackKey, const QString& settingsKey,
                               QObject* parent)
    : QObject(parent), m_key(key), m_fallbackKey(fallbackKey), m_settingsKey(settingsKey)
{
}

SingleInstance::~SingleInstance()
{
    // The server first: a launch that finds the lock free must not find this socket.
    delete m_server;
    m_lock.reset();
    if (m_folderLock >= 0)
        ::close(m_folderLock);
}

namespace {

// Per user and per settings folder: a run with its own XDG folders is
// another user's program.
QString keyName(const QString& edition)
{
    const QByteArray profile = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation).toUtf8();
    const QByteArray tag = QCryptographicHash::hash(profile, QCryptographicHash::Sha1).toHex().left(12);
    return QStringLiteral("dictionary-%1-%2-%3").arg(edition).arg(::getuid()).arg(QString::fromLatin1(tag));
}

QString lockErrorText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// A folder only this user can enter, made if missing: in a folder shared by
// all users anybody could put a lock or a socket of that name first. Empty
// when it may hold the lock, else why not.
QString privateFolderRefusal(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST)
        return QStringLiteral("%1 cannot be made (%2)").arg(path, lockErrorText(errno));
    struct stat info {};
    if (::lstat(name.constData(), &info) != 0 || !S_ISDIR(info.st_mode))
        return QStringLiteral("%1 is not a folder").arg(path);
    if (info.st_uid != ::getuid())
        return QStringLiteral("%1 belongs to another user").arg(path);
    if ((info.st_mode & 077) != 0)
        return QStringLiteral("others may enter %1").arg(path);
    return QString();
}

// The user's own folder (the settings folder), made if missing: others may
// read it, but a lock only the user can put there. Its group may write in
// it when that group is the user's private one (a umask of 002).
QString ownFolderRefusal(const QString& path)
{
    if (!QDir().mkpath(path))
        return QStringLiteral("%1 cannot be made").arg(path);
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISDIR(info.st_mode))
        return QStringLiteral("%1 is not a folder").arg(path);
    if (info.st_uid != ::getuid())
        return QStringLiteral("%1 belongs to another user").arg(path);
    if ((info.st_mode & S_IWOTH) != 0)
        return QStringLiteral("anybody may write in %1").arg(path);
    if ((info.st_mode & S_IWGRP) != 0 && !PrivateGroup::isUsersOwn(info.st_gid))
        return QStringLiteral("other members of its group may write in %1").arg(path);
    return QString();
}

} // namespace

QString SingleInstance::DefaultKey(const QString& edition)
{
    // The runtime folder is the user's own (0700).
    const QString name = keyName(edition);
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? name : QDir(runtime).filePath(name);
}

QString SingleInstance::FallbackKey(const QString& edition)
{
    return QDir::temp().filePath(QStringLiteral("dictionary-%1/%2").arg(::getuid()).arg(keyName(edition)));
}

QString SingleInstance::SettingsKey(const QString& settingsFolder, const QString& edition)
{
    return QDir(settingsFolder).filePath(QStringLiteral(".running-%1").arg(edition));
}

QString SingleInstance::socketPath() const
{
    return QDir::isAbsolutePath(m_key) ? m_key : QDir::temp().filePath(m_key);
}

QString SingleInstance::lockPath() const
{
    return socketPath() + QStringLiteral(".lock");
}

QString SingleInstance::WhyNoLock() const
{
    return m_noLock.join(QStringLiteral("; "));
}

SingleInstance::Lock SingleInstance::Claim()
{
    if (m_lock && m_lock->isLocked())
        return Lock::Taken;
    auto lock = std::make_unique<QLockFile>(lockPath());
    // Held for the whole run: only a holder that is gone makes it stale.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        m_lock = std::move(lock);
        return Lock::Taken;
    }
    if (lock->error() == QLockFile::LockFailedError)
        return Lock::HeldElsewhere;
    const QString folder = QFileInfo(lockPath()).path();
    m_noLock << (lock->error() == QLockFile::PermissionError
                     ? QStringLiteral("%1 takes no file (read-only, or no permission)").arg(folder)
                     : QStringLiteral("no lock file can be written in %1").arg(folder));
    return Lock::Unavailable;
}

SingleInstance::Role SingleInstance::Start(int handOverMs)
{
    Lock lock = Claim();
    // No lock in the runtime folder (read-only, gone): the fallback places,
    // where every launch of this user and settings folder looks next, in
    // the same order.
    if (lock == Lock::Unavailable)
        lock = ClaimAt(m_fallbackKey, privateFolderRefusal);
    if (lock == Lock::Unavailable)
        lock = ClaimAt(m_settingsKey, ownFolderRefusal);
    bool byFolder = false;
    if (lock == Lock::Unavailable) {
        lock = ClaimSettingsFolder();
        byFolder = lock != Lock::Unavailable;
    }
    switch (lock) {
    case Lock::HeldElsewhere:
        if (byFolder) {
            // The running copy answers only where it could listen, the
            // runtime folder; where it could not, this launch says why.
            return ActivateRunning(kUnlockedWaitMs) ? Role::HandedOver : Role::Unreachable;
        }
        return ActivateRunning(handOverMs) ? Role::HandedOver : Role::NoAnswer;
    case Lock::Unavailable:
        // Without a lock file the socket alone tells whether a copy runs.
        qCWarning(lcPlatform).noquote() << "single instance: no lock file at" << lockPath();
        if (ActivateRunning(kUnlockedWaitMs))
            return Role::HandedOver;
        break;
    case Lock::Taken:
        break;
    }
    if (byFolder)
        qCWarning(lcPlatform).noquote() << "single instance: no lock file anywhere (" << WhyNoLock()
                                        << ") - the settings folder itself is locked";
    if (!Listen())
        qCWarning(lcPlatform).noquote() << "single instance: later launches cannot reach this one at" << m_key;
    return Role::Run;
}

SingleInstance::Lock SingleInstance::ClaimAt(const QString& key, QString (*refusal)(const QString& folder))
{
    if (key.isEmpty())
        return Lock::Unavailable;
    if (const QString why = refusal(QFileInfo(key).path()); !why.isEmpty()) {
        qCWarning(lcPlatform).noquote() << "single instance: no lock taken:" << why;
        m_noLock << why;
        return Lock::Unavailable;
    }
    const QString before = m_key;
    qCWarning(lcPlatform).noquote() << "single instance: no lock file at" << lockPath() << "- using" << key;
    m_key = key;
    const Lock lock = Claim();
    if (lock == Lock::Unavailable)
        m_key = before;
    return lock;
}

SingleInstance::Lock SingleInstance::ClaimSettingsFolder()
{
    if (m_settingsKey.isEmpty())
        return Lock::Unavailable;
    // A lock on the folder itself needs no file, no space and no write
    // permission; it goes with the process, however that ends.
    const QString folder = QFileInfo(m_settingsKey).path();
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        m_noLock << QStringLiteral("%1 cannot be opened (%2)").arg(folder, lockErrorText(errno));
        return Lock::Unavailable;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        m_folderLock = fd;
        return Lock::Taken;
    }
    const int error = errno;
    ::close(fd);
    if (error == EWOULDBLOCK)
        return Lock::HeldElsewhere;
    m_noLock << QStringLiteral("%1 cannot be locked (%2)").arg(folder, lockErrorText(error));
    return Lock::Unavailable;
}

bool SingleInstance::ActivateRunning(int timeoutMs) const
{
    const QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    // The running copy may hold the lock a moment before it listens.
    for (;;) {
        socket.connectToServer(m_key);
        if (socket.waitForConnected(int(deadline.remainingTime())))
            break;
        socket.abort();
        if (deadline.hasExpired())
            return false;
        QThread::msleep(20);
    }
    socket.write(kReopen);
    if (!socket.waitForBytesWritten(int(deadline.remainingTime())))
        return false;
    // The reply tells the request was taken; a dead server that still
    // accepted the connection must not swallow this launch.
    while (!socket.canReadLine()) {
        if (deadline.hasExpired() || !socket.waitForReadyRead(int(deadline.remainingTime())))
            return false;
    }
    return socket.readLine() == kDone;
}

bool SingleInstance::Listen()
{
    if (m_server)
        return true;
    auto* server = new QLocalServer(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(m_key)) {
        // A socket file left by a crashed instance; nobody answered on it
        // (ActivateRunning ran first, or this launch holds the lock), so it can go.
        QLocalServer::removeServer(m_key);
        if (!server->listen(m_key)) {
            delete server;
            return false;
        }
    }
    m_server = server;
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::AcceptConnections);
    return true;
}

void SingleInstance::AcceptConnections()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        QPointer<QLocalSocket> guarded(socket);
        connect(socket, &QLocalSocket::readyRead, this, [this, guarded] {
            if (!guarded)
                return;
            if (!guarded->canReadLine()) {
                if (guarded->bytesAvailable() > kReopen.size())
                    guarded->abort();
                return;
            }
            // Bounded: a line longer than the request is not one.
            const QByteArray line = guarded->readLine(64);
            if (line != kReopen) {
                guarded->abort();
                return;
            }
            guarded->write(kDone);
            guarded->flush();
            emit ReopenRequested();
        });
    }
}
