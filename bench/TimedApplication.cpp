// TimedApplication: the longest event on the window's thread, in its own
// processor time.
#include "bench/TimedApplication.h"

#include "bench/ThreadClock.h"

#include <QThread>
#include <algorithm>

bool TimedApplication::notify(QObject* receiver, QEvent* event)
{
    // Events of other threads (the look-up's and the packer's workers) are
    // not the window's.
    if (QThread::currentThread() != thread())
        return QApplication::notify(receiver, event);
    const bool outermost = m_depth == 0;
    const double start = outermost ? threadCpuMs() : 0;
    ++m_depth;
    bool handled = false;
    try {
        handled = QApplication::notify(receiver, event);
    } catch (...) {
        --m_depth;
        throw;
    }
    --m_depth;
    if (outermost)
        m_longestMs = std::max(m_longestMs, threadCpuMs() - std::max(start, m_startedMs));
    return handled;
}

void TimedApplication::startFromNow()
{
    m_startedMs = threadCpuMs();
    m_longestMs = 0;
}

TimedApplication* TimedApplication::running()
{
    return dynamic_cast<TimedApplication*>(QCoreApplication::instance());
}
