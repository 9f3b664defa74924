// QuitSignals: the ways the system tells the program to end — SIGTERM
// (`kill`, a shutdown), SIGINT (Ctrl+C in a terminal), SIGHUP (its terminal
// gone) — become one Requested() on the event loop's thread; the signal
// handler only writes a byte to a pipe, which the loop reads. Several signals
// make one request: a quit under way is not started again. The session
// manager's request to store what the program holds before a logout becomes
// SessionCommitting(), with what the session manager allows.
#pragma once

#include <QObject>
#include <functional>

class QSessionManager;
class QSocketNotifier;
class SessionCommit;

class QuitSignals : public QObject
{
    Q_OBJECT
public:
    explicit QuitSignals(QObject* parent = nullptr);
    // Puts the previous handlers back.
    ~QuitSignals() override;

    // Runs, on the loop's thread, each time the session manager asks the
    // program to store its state (a logout begins); it must not quit.
    void setSessionCommitHandler(std::function<void(SessionCommit&)> handler);

signals:
    // The signal's number; once per QuitSignals.
    void Requested(int signalNumber);

private:
    void readPipe();
    void commitData(QSessionManager& manager);

    QSocketNotifier* m_notifier = nullptr;
    bool m_requested = false;
    std::function<void(SessionCommit&)> m_sessionCommit;
};
