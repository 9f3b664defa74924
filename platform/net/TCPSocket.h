// TCPSocket: the framework's TCP client socket. Address and Port name the
// peer; Connect starts connecting and returns at once; the outcome arrives as
// Connected, DataAvailable and Error (with the number of SocketErrorCodes.h).
// With TLS on (the default) Connected means the peer's certificate chain and
// host name were verified; a peer that fails is an Error (101), never a
// connection. Plain TCP is for servers configured so, such as test servers
// and http addresses; it loads no TLS library.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <memory>

class QAbstractSocket;

class TCPSocket : public QObject
{
    Q_OBJECT
public:
    explicit TCPSocket(QObject* parent = nullptr);
    ~TCPSocket() override;

    QString Address;
    int Port = 0;

    // tls: verify and encrypt; caCertificatesFile: PEM certificates trusted
    // besides the system's ("" = none). Takes effect at the next Connect.
    void SetTransport(bool tls, const QString& caCertificatesFile);

    void Connect();
    void Write(const QByteArray& bytes);
    // Every byte received and not read yet, undecoded.
    QByteArray ReadAll();
    // Ends the connection at once; no event is raised afterwards.
    void Close();
    bool IsConnected() const;
    // The number of the last error, 0 before any.
    int LastErrorCode() const { return m_lastError; }
    // The last error was the peer's certificate or TLS handshake refused
    // (its number, 101, is shared with a refused connection).
    bool PeerNotTrusted() const { return m_peerNotTrusted; }

signals:
    void Connected();
    void DataAvailable();
    void Error(int code);

private:
    void raiseError();

    std::unique_ptr<QAbstractSocket> m_socket;
    bool m_tls = true;
    QString m_caFile;
    bool m_connected = false;
    int m_lastError = 0;
    bool m_peerNotTrusted = false;
};
