// VersionsServer: an in-process web server on 127.0.0.1 for the versions
// requests, plain or TLS. It records what each client sent and answers, once
// the request's blank line has come, with a scripted reply: chunks with pauses
// between them, then closing the connection or leaving it open. With no
// chunks it stays silent.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTcpServer>

class VersionsServer : public QTcpServer
{
    Q_OBJECT
public:
    struct Chunk
    {
        int pauseMs = 0; // wait before sending it
        QByteArray bytes;
    };

    // certificate/key: PEM files under tests/data/tls; empty = plain TCP.
    explicit VersionsServer(const QString& certificateName = QString());

    // A whole HTTP reply with a correct Content-Length.
    static QByteArray reply(const QByteArray& body, const QByteArray& status = "200 OK");
    // The body of a versions file for esdictionary/english with these fields.
    static QByteArray versionsFile(const QByteArray& lastversion, const QByteArray& downloadurl = "https://127.0.0.1/dl",
                                   const QByteArray& title = "New version",
                                   const QByteArray& info = "Line one\r\nLine two");
    // The path of a file of tests/data/tls.
    static QString tlsFile(const QString& name);

    QList<Chunk> script;
    bool closeAfterScript = true;

    quint16 port() const { return serverPort(); }
    // Every byte each connection sent, in order of connection.
    QList<QByteArray> requests;

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    QString m_certificate;
};
