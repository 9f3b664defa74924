// SingleInstance on UserLockFile, QLocalServer and QLocalSocket: the later
// launch sends one line and waits for the running instance's reply before
// it exits.
#include "platform/desktop/SingleInstance.h"
#include "platform/internal/core/PlatformLog.h"
#include "platform/internal/desktop/UserLockFile.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QStandardPaths>
#include <QThread>
#include <cerrno>
#include <cstring>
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

QString errorText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// A folder only this user can enter, made if missing: in a folder shared by
// all users anybody could put a socket of that name first. Empty when it may
// hold the socket, else why not.
QString privateFolderRefusal(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST)
        return QStringLiteral("%1 cannot be made (%2)").arg(path, errorText(errno));
    struct stat info {};
    if (::lstat(name.constData(), &info) != 0 || !S_ISDIR(info.st_mode))
        return QStringLiteral("%1 is not a folder").arg(path);
    if (info.st_uid != ::getuid())
        return QStringLiteral("%1 belongs to another user").arg(path);
    if ((info.st_mode & 077) != 0)
        return QStringLiteral("others may enter %1").arg(path);
    return QString();
}

// Someone answers on the socket file at `path`: a copy that is only slow to
// take requests. A file nobody listens on refuses at once.
bool socketIsLive(const QString& path)
{
    QLocalSocket probe;
    probe.connectToServer(path);
    if (probe.waitForConnected(200))
        return true;
    const auto error = probe.error();
    return error != QLocalSocket::ConnectionRefusedError && error != QLocalSocket::ServerNotFoundError;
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
    return m_settingsKey + QStringLiteral(".lock");
}

QString SingleInstance::WhyNoLock() const
{
    return m_noLock;
}

SingleInstance::Lock SingleInstance::Claim()
{
    if (m_lock)
        return Lock::Taken;
    if (m_settingsKey.isEmpty())
        return Lock::Unavailable;
    const QString folder = QFileInfo(m_settingsKey).path();
    if (!QDir().mkpath(folder)) {
        m_noLock = QStringLiteral("%1 cannot be made").arg(folder);
        return Lock::Unavailable;
    }
    auto lock = std::make_unique<UserLockFile>(lockPath());
    switch (lock->Take()) {
    case UserLockFile::State::Taken:
        m_lock = std::move(lock);
        m_noLock.clear();
        return Lock::Taken;
    case UserLockFile::State::HeldElsewhere:
        return Lock::HeldElsewhere;
    case UserLockFile::State::Unavailable:
        break;
    }
    m_noLock = lock->Why();
    return Lock::Unavailable;
}

SingleInstance::Role SingleInstance::Start(int handOverMs)
{
    switch (Claim()) {
    case Lock::HeldElsewhere:
        return ActivateRunning(handOverMs) ? Role::HandedOver : Role::NoAnswer;
    case Lock::Unavailable:
        // Without a lock file the socket alone tells whether a copy runs.
        // Where none can be made the settings file cannot be rewritten
        // either, so a copy beside another could not undo its changes.
        qCWarning(lcPlatform).noquote() << "single instance: no lock file:"
                                        << (m_noLock.isEmpty() ? QStringLiteral("no settings folder") : m_noLock);
        if (ActivateRunning(kUnlockedWaitMs))
            return Role::HandedOver;
        for (const QString& key : SocketsToAsk()) {
            if (socketIsLive(key))
                return Role::NoAnswer;
        }
        break;
    case Lock::Taken:
        break;
    }
    if (!Listen())
        qCWarning(lcPlatform).noquote() << "single instance: later launches cannot reach this one at" << m_key;
    return Role::Run;
}

QStringList SingleInstance::SocketsToAsk() const
{
    QStringList keys;
    if (!m_settingsKey.isEmpty()) {
        const QString noted = QFile::decodeName(UserLockFile::ReadNote(lockPath()));
        if (QDir::isAbsolutePath(noted))
            keys << noted;
    }
    for (const QString& key : {socketPath(), m_fallbackKey, m_settingsKey}) {
        if (!key.isEmpty() && !keys.contains(key))
            keys << key;
    }
    return keys;
}

bool SingleInstance::ActivateRunning(int timeoutMs) const
{
    const QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    // The running copy may hold the lock a moment before it listens.
    for (bool connected = false; !connected;) {
        for (const QString& key : SocketsToAsk()) {
            socket.connectToServer(key);
            connected = socket.waitForConnected(int(deadline.remainingTime()));
            if (connected)
                break;
            socket.abort();
        }
        if (!connected) {
            if (deadline.hasExpired())
                return false;
            QThread::msleep(20);
        }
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
    // The runtime folder; else the user's private folder in the temporary
    // folder; else beside the settings file, the lock's own folder.
    bool listening = ListenAt(m_key);
    if (!listening && !m_fallbackKey.isEmpty()) {
        if (const QString why = privateFolderRefusal(QFileInfo(m_fallbackKey).path()); !why.isEmpty())
            qCWarning(lcPlatform).noquote() << "single instance: no socket at" << m_fallbackKey << "-" << why;
        else
            listening = ListenAt(m_fallbackKey);
    }
    if (!listening && !m_settingsKey.isEmpty())
        listening = ListenAt(m_settingsKey);
    if (!listening)
        return false;
    if (m_server->fullServerName() != socketPath())
        qCWarning(lcPlatform).noquote() << "single instance: no socket at" << m_key << "- using"
                                        << m_server->fullServerName();
    // A later launch with another runtime or temporary folder looks there.
    if (m_lock)
        m_lock->Note(QFile::encodeName(m_server->fullServerName()));
    return true;
}

bool SingleInstance::ListenAt(const QString& key)
{
    // Qt puts its socket in place with a rename, over whatever is there: a
    // socket file left by a crashed instance may go, one a copy still
    // answers on, however slowly, must stay.
    const QString path = QDir::isAbsolutePath(key) ? key : QDir::temp().filePath(key);
    struct stat there {};
    if (::lstat(QFile::encodeName(path).constData(), &there) == 0) {
        if (socketIsLive(path))
            return false;
        QLocalServer::removeServer(key);
    }
    auto* server = new QLocalServer(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(key)) {
        delete server;
        return false;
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
