// BgVersionCheckThread: starts one background check. Not a thread: a socket
// needs the GUI thread's event loop, so the start is a queued call there,
// run once after the timer's tick has returned.
#pragma once

#include <QObject>

class BgVersionCheckThread : public QObject
{
    Q_OBJECT
public:
    explicit BgVersionCheckThread(QObject* parent = nullptr);

    // Queues Event_Run; the object deletes itself after it.
    void Run();

private:
    void Event_Run();
};
