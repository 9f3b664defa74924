// TimedApplication: the benchmark's application object. It notes the window
// thread's processor time for each event its event loop hands out (an event
// sent while another is handled counts as part of that one), so the longest
// time one event held the thread, the longest an input event could have
// waited behind it, can be read.
#pragma once

#include <QApplication>

class TimedApplication : public QApplication
{
public:
    TimedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

    bool notify(QObject* receiver, QEvent* event) override;

    // From now on: the longest so far is forgotten, and an event under way
    // counts from here.
    void startFromNow();
    double longestMs() const { return m_longestMs; }
    // The running application when it is one of these, else null.
    static TimedApplication* running();

private:
    int m_depth = 0;   // events being handled on the window's thread
    double m_startedMs = 0;   // the thread's processor time at startFromNow
    double m_longestMs = 0;
};
