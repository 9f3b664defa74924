// QuitSignals on a self-pipe: write() is one of the few calls a signal
// handler may make.
#include "platform/desktop/QuitSignals.h"

#include "platform/desktop/SessionCommit.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

int s_pipe[2] = {-1, -1};
constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};
constexpr int kSignalCount = int(sizeof kSignals / sizeof kSignals[0]);
struct sigaction s_previous[kSignalCount];

extern "C" void onQuitSignal(int signalNumber)
{
    const int savedErrno = errno;
    const unsigned char byte = static_cast<unsigned char>(signalNumber);
    [[maybe_unused]] const ssize_t n = ::write(s_pipe[1], &byte, 1);
    errno = savedErrno;
}

// Qt's session manager behind the program's own view of it.
class ManagerCommit : public SessionCommit
{
public:
    explicit ManagerCommit(QSessionManager& manager) : m_manager(manager) {}
    bool allowsInteraction() override { return m_manager.allowsInteraction(); }
    void release() override { m_manager.release(); }
    void cancel() override { m_manager.cancel(); }

private:
    QSessionManager& m_manager;
};

} // namespace

QuitSignals::QuitSignals(QObject* parent) : QObject(parent)
{
    if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(gui, &QGuiApplication::commitDataRequest, this, &QuitSignals::commitData, Qt::DirectConnection);
    if (s_pipe[0] >= 0 || ::pipe2(s_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;  // one instance per process; without a pipe the defaults stay
    m_notifier = new QSocketNotifier(s_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &QuitSignals::readPipe);
    struct sigaction action = {};
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int i = 0; i < kSignalCount; ++i) {
        sigaction(kSignals[i], &action, &s_previous[i]);
        // A hang-up or interrupt ignored from the start (nohup, a background
        // job) stays ignored.
        if (kSignals[i] != SIGTERM && s_previous[i].sa_handler == SIG_IGN)
            sigaction(kSignals[i], &s_previous[i], nullptr);
    }
}

QuitSignals::~QuitSignals()
{
    if (!m_notifier)
        return;
    for (int i = 0; i < kSignalCount; ++i)
        sigaction(kSignals[i], &s_previous[i], nullptr);
    delete m_notifier;
    ::close(s_pipe[0]);
    ::close(s_pipe[1]);
    s_pipe[0] = s_pipe[1] = -1;
}

void QuitSignals::setSessionCommitHandler(std::function<void(SessionCommit&)> handler)
{
    m_sessionCommit = std::move(handler);
}

void QuitSignals::commitData(QSessionManager& manager)
{
    if (!m_sessionCommit)
        return;
    ManagerCommit commit(manager);
    m_sessionCommit(commit);
}

void QuitSignals::readPipe()
{
    // The pipe is drained each time, so a signal during the quit cannot
    // wake the loop again and again; it makes no second request.
    unsigned char byte = 0;
    int last = 0;
    while (::read(s_pipe[0], &byte, 1) == 1)
        last = byte;
    if (last && !m_requested) {
        m_requested = true;
        emit Requested(last);
    }
}
