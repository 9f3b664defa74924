// SingleInstance: one running copy of the program per user. The first launch
// holds a lock file and answers on a local socket; a later launch finds the
// lock taken, asks the holder to re-open and exits. The lock, not the socket,
// decides who is first, so two launches a moment apart never both run.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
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
    // fallbackKey: where the lock and the socket go when no lock file can be
    // made at key (a read-only runtime folder); its folder is made private
    // to the user when missing, and not used when anybody else could enter it.
    SingleInstance(const QString& key, const QString& fallbackKey, QObject* parent = nullptr);
    // settingsKey: the last place, when neither of those takes a lock (the
    // temporary folder read-only, or another user's folder at the fallback's
    // place): beside the settings file, where whoever can save the settings
    // can put a lock, so two copies never share one settings file. Its
    // folder is made when missing, and not used when others may write in it
    // (its group may, when that is the user's private group). Where no lock
    // file can be made there either, the settings folder itself is locked:
    // one copy runs, and a later launch it cannot answer is told so
    // (Role::Unreachable) and ends before touching the settings.
    SingleInstance(const QString& key, const QString& fallbackKey, const QString& settingsKey,
                   QObject* parent = nullptr);
    // Stops answering and gives the lock up.
    ~SingleInstance() override;

    enum class Lock { Taken, HeldElsewhere, Unavailable };
    // Takes the lock without waiting: Taken when this launch is the one that
    // runs (a lock left by a copy that is no longer running is taken over),
    // HeldElsewhere when a running copy has it, Unavailable when no lock file
    // can be made (a full disk, no runtime folder).
    Lock Claim();
    // Asks the running copy to re-open, waiting up to timeoutMs for it to
    // listen and answer; true when it took the request, and this launch
    // should then end.
    bool ActivateRunning(int timeoutMs = 1000) const;
    // Starts answering later launches; false when the socket cannot be made.
    bool Listen();

    enum class Role { Run, HandedOver, NoAnswer, Unreachable };
    // This launch's part, decided once: Run (it holds the lock, or none can
    // be made and nobody answered; it now answers later launches),
    // HandedOver (the running copy took a re-open; this launch ends),
    // NoAnswer (a running copy holds the lock but did not take the request
    // within handOverMs; this launch ends all the same) or Unreachable (a
    // running copy holds the settings folder's lock, no lock file could be
    // made anywhere, and it does not listen where this launch looks;
    // WhyNoLock() says why; this launch ends).
    Role Start(int handOverMs);
    // Why each place took no lock file, for the user; empty when one did.
    QString WhyNoLock() const;

    // The key of this program for the current user, settings folder and
    // edition: a socket path in the user's runtime folder.
    static QString DefaultKey(const QString& edition);
    // The same key in the user's own folder in the temporary folder
    // ("dictionary-<uid>"), for when the runtime folder takes no lock.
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
    // Claim at another key whose folder `refusal` finds nothing against (an
    // empty reason); the key stays this launch's only when a lock file
    // could be made there.
    Lock ClaimAt(const QString& key, QString (*refusal)(const QString& folder));
    // The last resort: a lock on the settings folder itself.
    Lock ClaimSettingsFolder();

    QString m_key;
    QString m_fallbackKey;
    QString m_settingsKey;
    QLocalServer* m_server = nullptr;
    std::unique_ptr<QLockFile> m_lock;
    int m_folderLock = -1;
    QStringList m_noLock;
};
