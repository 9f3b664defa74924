// SingleInstance on QLocalServer/QLocalSocket: the later launch sends one
// line and waits for the running instance's reply before it exits.
#include "platform/desktop/SingleInstance.h"

#include <QCryptographicHash>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QStandardPaths>
#include <unistd.h>

namespace {

const QByteArray kReopen = QByteArrayLiteral("reopen\n");
const QByteArray kDone = QByteArrayLiteral("ok\n");

} // namespace

SingleInstance::SingleInstance(const QString& key, QObject* parent) : QObject(parent), m_key(key) {}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::DefaultKey(const QString& edition)
{
    // Per user and per settings folder: the socket lives in a shared temporary
    // folder, and a run with its own XDG folders is another user's program.
    const QByteArray profile = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation).toUtf8();
    const QByteArray tag = QCryptographicHash::hash(profile, QCryptographicHash::Sha1).toHex().left(12);
    return QStringLiteral("dictionary-%1-%2-%3").arg(edition).arg(::getuid()).arg(QString::fromLatin1(tag));
}

bool SingleInstance::ActivateRunning(int timeoutMs) const
{
    QLocalSocket socket;
    socket.connectToServer(m_key);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    socket.write(kReopen);
    if (!socket.waitForBytesWritten(timeoutMs))
        return false;
    // The reply tells the request was taken; a dead server that still
    // accepted the connection must not swallow this launch.
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(timeoutMs))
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
        // (ActivateRunning ran first), so it can go.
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
