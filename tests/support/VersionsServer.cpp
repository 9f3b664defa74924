// VersionsServer: accepts, records the request, plays the script.
#include "tests/support/VersionsServer.h"

#include <QFile>
#include <QPointer>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpSocket>
#include <QTimer>

VersionsServer::VersionsServer(const QString& certificateName) : m_certificate(certificateName)
{
    // Port 0 lets the system choose a free port, which port() then reports.
    listen(QHostAddress::LocalHost, 0);
}

QByteArray VersionsServer::reply(const QByteArray& body, const QByteArray& status)
{
    // Content-Length counts the body's bytes, so a body of "ab" gives "Content-Length: 2".
    return "HTTP/1.1 " + status + "\r\nContent-Type: text/plain\r\nContent-Length: "
        + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

QByteArray VersionsServer::versionsFile(const QByteArray& lastversion, const QByteArray& downloadurl,
                                        const QByteArray& title, const QByteArray& info)
{
    return "<esdictionary>\r\n<english>\r\n<lastversion>" + lastversion + "</lastversion>\r\n<downloadurl>"
        + downloadurl + "</downloadurl>\r\n<titletext>" + title + "</titletext>\r\n<infotext>" + info
        + "</infotext>\r\n<senditem>\tab\t</senditem>\r\n</english>\r\n</esdictionary>\r\n";
}

QString VersionsServer::tlsFile(const QString& name)
{
    return QStringLiteral(DICT_TEST_DATA_DIR "/tls/") + name;
}

void VersionsServer::incomingConnection(qintptr descriptor)
{
    // A plain server loads no TLS library, as a plain client does not.
    QTcpSocket* socket = m_certificate.isEmpty() ? new QTcpSocket(this) : new QSslSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    // The index is fixed before the append, so this connection's lambda always writes its own slot
    // while later connections append after it.
    const int index = int(requests.size());
    requests.append(QByteArray());
    bool started = false;
    // Each lambda has its own copy of started, so the script is scheduled once per connection even
    // if more bytes arrive after the headers.
    connect(socket, &QIODevice::readyRead, this, [this, socket, index, started]() mutable {
        requests[index] += socket->readAll();
        if (started || !requests[index].contains("\r\n\r\n"))
            return;
        started = true;
        // Send the script chunk by chunk, each after its pause.
        QPointer<QTcpSocket> peer(socket);
        int at = 0;
        for (const Chunk& chunk : script) {
            // Pauses add up: pauses of 0, 100 and 50 ms send the chunks at 0, 100 and 150 ms.
            at += chunk.pauseMs;
            QTimer::singleShot(at, this, [peer, bytes = chunk.bytes] {
                if (peer) {
                    peer->write(bytes);
                    peer->flush();
                }
            });
        }
        if (closeAfterScript && !script.isEmpty())
            QTimer::singleShot(at + 20, this, [peer] {
                if (peer)
                    peer->disconnectFromHost();
            });
    });
    if (m_certificate.isEmpty())
        return;
    QFile key(tlsFile(m_certificate + QStringLiteral(".key")));
    key.open(QIODevice::ReadOnly);
    // The key is read from "<name>.key", and the first certificate is taken from "<name>.pem";
    // both files are under tests/data/tls. The handshake then starts, and readyRead delivers
    // decrypted bytes.
    auto* tls = static_cast<QSslSocket*>(socket);
    tls->setPrivateKey(QSslKey(key.readAll(), QSsl::Rsa));
    tls->setLocalCertificate(QSslCertificate::fromPath(tlsFile(m_certificate + QStringLiteral(".pem"))).value(0));
    tls->startServerEncryption();
}
