// SingleInstance on QLockFile, QLocalServer and QLocalSocket: the later
// launch sends one line and waits for the running instance's reply before
// it exits.
#include "platform/desktop/SingleInstance.h"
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

// A folder only this user can enter, made if missing: in a folder shared by
// all users anybody could put a lock or a socket of that name first.
bool makePrivateFolder(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat info {};
    return ::lstat(name.constData(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::getuid()
           && (info.st_mode & 077) == 0;
}

// The user's own folder (the settings folder), made if missing: others may
// read it, but a lock only the user can put there.
bool makeOwnFolder(const QString& path)
{
    if (!QDir().mkpath(path))
        return false;
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISDIR(info.st_mode)
           && info.st_uid == ::getuid() && (info.st_mode & 022) == 0;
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

QString SingleInstance::lockPath() const
{
    const QString socket = QDir::isAbsolutePath(m_key) ? m_key : QDir::temp().filePath(m_key);
    return socket + QStringLiteral(".lock");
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
    return lock->error() == QLockFile::LockFailedError ? Lock::HeldElsewhere : Lock::Unavailable;
}

SingleInstance::Role SingleInstance::Start(int handOverMs)
{
    Lock lock = Claim();
    // No lock in the runtime folder (read-only, gone): the fallback places,
    // where every launch of this user and settings folder looks next, in
    // the same order.
    if (lock == Lock::Unavailable)
        lock = ClaimAt(m_fallbackKey, makePrivateFolder);
    if (lock == Lock::Unavailable)
        lock = ClaimAt(m_settingsKey, makeOwnFolder);
    switch (lock) {
    case Lock::HeldElsewhere:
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
    if (!Listen())
        qCWarning(lcPlatform).noquote() << "single instance: later launches cannot reach this one at" << m_key;
    return Role::Run;
}

SingleInstance::Lock SingleInstance::ClaimAt(const QString& key, bool (*usable)(const QString& folder))
{
    if (key.isEmpty())
        return Lock::Unavailable;
    if (!usable(QFileInfo(key).path())) {
        qCWarning(lcPlatform).noquote() << "single instance: no lock taken in" << QFileInfo(key).path()
                                        << "(others may write there, or it cannot be made)";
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
