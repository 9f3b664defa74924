// SingleInstance: one running copy of the program per user. A second launch
// finds the first through a local socket, asks it to re-open and exits.
#pragma once

#include <QObject>
#include <QString>

class QLocalServer;

class SingleInstance : public QObject
{
    Q_OBJECT
public:
    // key names the local socket; two instances with the same key are the same program.
    explicit SingleInstance(const QString& key, QObject* parent = nullptr);
    ~SingleInstance() override;

    // Asks a running instance to re-open; true when one answered, and this
    // launch should then end.
    bool ActivateRunning(int timeoutMs = 1000) const;
    // Starts answering later launches; false when the socket cannot be made.
    bool Listen();

    // The key of this program for the current user, settings folder and edition.
    static QString DefaultKey(const QString& edition);

signals:
    // A later launch asked this instance to re-open.
    void ReopenRequested();

private:
    void AcceptConnections();

    QString m_key;
    QLocalServer* m_server = nullptr;
};
