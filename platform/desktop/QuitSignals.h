// QuitSignals: the ways the system asks the program to end — SIGTERM (`kill`,
// a logout), SIGINT (Ctrl+C in a terminal) and the desktop session's end —
// become one Requested() signal on the event loop's thread, so the program
// quits as through its Quit command and stores what it stores then. The
// signal handler only writes a byte to a pipe; the loop reads it.
#pragma once

#include <QObject>

class QSocketNotifier;

class QuitSignals : public QObject
{
    Q_OBJECT
public:
    explicit QuitSignals(QObject* parent = nullptr);
    // Puts the previous handlers back.
    ~QuitSignals() override;

signals:
    // The signal's number; 0 for the session's end.
    void Requested(int signalNumber);

private:
    void readPipe();

    QSocketNotifier* m_notifier = nullptr;
};
