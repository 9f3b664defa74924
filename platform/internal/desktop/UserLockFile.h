// UserLockFile: a lock only this user can hold. A file of mode 0600 that the
// user owns, opened without following links and held with flock: nobody else
// can open it, so nobody else can hold it or write in it. A file at its place
// that fails those checks (another owner, a mode others may read, a link, not
// a file) may be held open by anybody, so it proves nothing and is replaced.
// The holder removes the file while it still holds it; a launch that locks
// it then finds it gone from its place, and looks again.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

class UserLockFile
{
public:
    explicit UserLockFile(const QString& path);
    ~UserLockFile();
    UserLockFile(const UserLockFile&) = delete;
    UserLockFile& operator=(const UserLockFile&) = delete;

    enum class State { Taken, HeldElsewhere, Unavailable };
    // Without waiting: Taken (kept until this object goes, or the process;
    // a file left by a holder that is gone is taken over),
    // HeldElsewhere (a process of this user holds it), Unavailable (no file
    // can be opened or made there; Why() says why).
    State Take();
    QString Why() const { return m_why; }

    // A short line for whoever finds the lock held (where the holder
    // listens); false when the file could be opened read-only only.
    bool Note(const QByteArray& line);
    // The line of the lock file at `path`, when that file passes the checks;
    // empty otherwise.
    static QByteArray ReadNote(const QString& path);

private:
    // Puts a new held file in place of an untrusted one: Taken when this
    // launch's file took the place, nothing when another launch changed the
    // place first (look again).
    std::optional<State> Replace();

    QString m_path;
    int m_fd = -1;
    bool m_writable = false;
    QString m_why;
};
