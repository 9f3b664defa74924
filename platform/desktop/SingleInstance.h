// SingleInstance: one running copy of the program per user. The first launch
// holds a lock file and answers on a local socket; a later launch finds the
// lock taken, asks the holder to re-open and exits. The lock, not the socket,
// decides who is first, so two launches a moment apart never both run.
#pragma once

#include <QObject>
#include <QString>
#include <memory>

class QLocalServer;
class QLockFile;

class SingleInstance : public QObject
{
    Q_OBJECT
public:
    // key names the local socket (a plain name lives in the temporary
    // folder, a path where it says); two instances with the same key are the
    // same program. The lock file is the socket's path + ".lock".
    explicit SingleInstance(const QString& key, QObject* parent = nullptr);
    // Stops answering and gives the lock up.
    ~SingleInstance() override;

    // Takes the lock without waiting; true when this launch is the one that
    // runs. A lock left by a copy that is no longer running is taken over.
    bool Claim();
    // Asks the running copy to re-open, waiting up to timeoutMs for it to
    // listen and answer; true when it took the request, and this launch
    // should then end.
    bool ActivateRunning(int timeoutMs = 1000) const;
    // Starts answering later launches; false when the socket cannot be made.
    bool Listen();

    // The key of this program for the current user, settings folder and
    // edition: a socket path in the user's runtime folder.
    static QString DefaultKey(const QString& edition);

signals:
    // A later launch asked this instance to re-open.
    void ReopenRequested();

private:
    void AcceptConnections();
    QString lockPath() const;

    QString m_key;
    QLocalServer* m_server = nullptr;
    std::unique_ptr<QLockFile> m_lock;
};
