// SingleInstance: one running copy of the program per user and settings
// folder. The copy that runs is the one holding a lock file in the settings
// folder that only the user can open (UserLockFile); it then answers on a
// local socket in the runtime folder and notes that socket's path in the lock
// file, so a later launch, whatever its runtime or temporary folder, finds
// the lock taken, asks the holder to re-open and exits.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

class QLocalServer;
class UserLockFile;

class SingleInstance : public QObject
{
    Q_OBJECT
public:
    // key names the local socket (a plain name lives in the temporary
    // folder, a path where it says); two instances with the same key are the
    // same program. Without a settings key there is no lock: the socket
    // alone tells whether a copy runs.
    explicit SingleInstance(const QString& key, QObject* parent = nullptr);
    // fallbackKey: where the socket goes when none can be made at key (a
    // read-only runtime folder); its folder is made private to the user when
    // missing, and not used when anybody else could enter it.
    SingleInstance(const QString& key, const QString& fallbackKey, QObject* parent = nullptr);
    // settingsKey: beside the settings file; the lock file is settingsKey +
    // ".lock", and the socket is there when neither key above takes one.
    // Its folder is made when missing.
    SingleInstance(const QString& key, const QString& fallbackKey, const QString& settingsKey,
                   QObject* parent = nullptr);
    // Stops answering and gives the lock up.
    ~SingleInstance() override;

    enum class Lock { Taken, HeldElsewhere, Unavailable };
    // Takes the lock without waiting: Taken when this launch is the one that
    // runs (a lock left by a copy that is no longer running is taken over,
    // one that is not the user's own is replaced), HeldElsewhere when a
    // running copy has it, Unavailable when no lock file can be made (no
    // settings key, a read-only folder, no inodes).
    Lock Claim();
    // Asks the running copy to re-open, at the socket its lock file names
    // (else at this launch's keys), waiting up to timeoutMs for it to listen
    // and answer; true when it took the request, and this launch should
    // then end.
    bool ActivateRunning(int timeoutMs = 1000) const;
    // Starts answering later launches; false when the socket cannot be made.
    // A socket file someone answers on is never taken over.
    bool Listen();

    enum class Role { Run, HandedOver, NoAnswer };
    // This launch's part, decided once: Run (it holds the lock, or none can
    // be made and no copy listens; it now answers later launches),
    // HandedOver (the running copy took a re-open; this launch ends) or
    // NoAnswer (a running copy holds the lock, or without a lock listens,
    // but did not take the request within handOverMs; this launch ends all
    // the same).
    Role Start(int handOverMs);
    // Why no lock file was taken, for the user; empty when one was.
    QString WhyNoLock() const;

    // The key of this program for the current user, settings folder and
    // edition: a socket path in the user's runtime folder.
    static QString DefaultKey(const QString& edition);
    // The same key in the user's own folder in the temporary folder
    // ("dictionary-<uid>"), for when the runtime folder takes no socket.
    static QString FallbackKey(const QString& edition);
    // The key in the settings folder, a hidden name there.
    static QString SettingsKey(const QString& settingsFolder, const QString& edition);

signals:
    // A later launch asked this instance to re-open.
    void ReopenRequested();

private:
    void AcceptConnections();
    QString socketPath() const;
    QString lockPath() const;
    // Where the running copy may listen: what its lock file says, then this
    // launch's own keys.
    QStringList SocketsToAsk() const;
    bool ListenAt(const QString& key);

    QString m_key;
    QString m_fallbackKey;
    QString m_settingsKey;
    QLocalServer* m_server = nullptr;
    std::unique_ptr<UserLockFile> m_lock;
    QString m_noLock;
};
