// TCPSocket on QTcpSocket, or QSslSocket for TLS: making a QSslSocket loads
// the TLS libraries (some 6 MB), which a plain check has no use for.
#include "platform/net/TCPSocket.h"

#include "platform/net/SocketErrorCodes.h"

#include <QSslConfiguration>
#include <QSslSocket>
#include <QTcpSocket>

TCPSocket::TCPSocket(QObject* parent) : QObject(parent) {}

TCPSocket::~TCPSocket()
{
    Close();
}

void TCPSocket::SetTransport(bool tls, const QString& caCertificatesFile)
{
    m_tls = tls;
    m_caFile = caCertificatesFile;
}

void TCPSocket::Connect()
{
    Close();
    m_lastError = 0;
    m_peerNotTrusted = false;
    auto connected = [this] {
        m_connected = true;
        emit Connected();
    };
    auto listen = [this](QAbstractSocket* socket) {
        connect(socket, &QAbstractSocket::errorOccurred, this, &TCPSocket::raiseError);
        connect(socket, &QIODevice::readyRead, this, &TCPSocket::DataAvailable);
    };
    if (!m_tls) {
        m_socket = std::make_unique<QTcpSocket>();
        listen(m_socket.get());
        connect(m_socket.get(), &QAbstractSocket::connected, this, connected);
        m_socket->connectToHost(Address, quint16(Port));
        return;
    }
    auto* socket = new QSslSocket;
    m_socket.reset(socket);
    listen(socket);
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (!m_caFile.isEmpty())
        config.addCaCertificates(m_caFile);
    socket->setSslConfiguration(config);
    connect(socket, &QSslSocket::encrypted, this, connected);
    socket->connectToHostEncrypted(Address, quint16(Port));
}

void TCPSocket::Write(const QByteArray& bytes)
{
    if (m_socket)
        m_socket->write(bytes);
}

QByteArray TCPSocket::ReadAll()
{
    return m_socket ? m_socket->readAll() : QByteArray();
}

void TCPSocket::Close()
{
    m_connected = false;
    if (!m_socket)
        return;
    // Cut the signals first: abort() itself would report a disconnection.
    m_socket->disconnect(this);
    m_socket->abort();
    // The socket may be inside one of its own signals right now.
    m_socket.release()->deleteLater();
}

bool TCPSocket::IsConnected() const
{
    return m_connected && m_socket && m_socket->state() == QAbstractSocket::ConnectedState;
}

void TCPSocket::raiseError()
{
    const QAbstractSocket::SocketError error = m_socket->error();
    m_peerNotTrusted = error == QAbstractSocket::SslHandshakeFailedError;
    m_lastError = SocketErrorCodes::fromQt(int(error));
    emit Error(m_lastError);
}
