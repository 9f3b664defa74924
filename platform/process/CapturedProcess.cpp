// CapturedProcess on posix_spawn and poll: QProcess's waits each take the
// full time and its buffers grow without bound, and it cannot end a process
// group. Here the child leads a group of its own; a deadline covers the run;
// output is read as it comes and counted against the cap.
#include "platform/process/CapturedProcess.h"

#include <QDeadlineTimer>
#include <QFile>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <optional>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace CapturedProcess {

namespace {

// How often a run whose pipes are quiet looks whether the child ended.
constexpr int kExitCheckMs = 10;

class Fd
{
public:
    Fd() = default;
    ~Fd() { close(); }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return m_fd; }
    void reset(int fd)
    {
        close();
        m_fd = fd;
    }
    void close()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

private:
    int m_fd = -1;
};

struct Pipe
{
    Fd read;
    Fd write;
    bool open()
    {
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0)
            return false;
        read.reset(ends[0]);
        write.reset(ends[1]);
        return ::fcntl(ends[0], F_SETFL, O_NONBLOCK) == 0;
    }
};

// A spawned child: its standard output and error pipes, what they gave.
class Child
{
public:
    bool spawn(const QString& program, const QStringList& arguments)
    {
        if (!m_out.open() || !m_err.open())
            return false;
        posix_spawn_file_actions_t actions;
        posix_spawnattr_t attributes;
        posix_spawn_file_actions_init(&actions);
        posix_spawnattr_init(&attributes);
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_adddup2(&actions, m_out.write.get(), STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, m_err.write.get(), STDERR_FILENO);
        // Its own group, so one kill reaches whatever it starts; signals
        // this program ignores or blocks are the helper's defaults again.
        sigset_t defaults;
        sigset_t none;
        sigemptyset(&defaults);
        sigaddset(&defaults, SIGPIPE);
        sigaddset(&defaults, SIGXFSZ);
        sigemptyset(&none);
        posix_spawnattr_setsigdefault(&attributes, &defaults);
        posix_spawnattr_setsigmask(&attributes, &none);
        posix_spawnattr_setpgroup(&attributes, 0);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

        const QByteArray file = QFile::encodeName(program);
        std::vector<QByteArray> encoded{file};
        for (const QString& argument : arguments)
            encoded.push_back(argument.toLocal8Bit());
        std::vector<char*> argv;
        for (QByteArray& a : encoded)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        const int error = file.isEmpty() ? ENOENT
                                         : ::posix_spawnp(&m_pid, file.constData(), &actions, &attributes,
                                                          argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
        m_out.write.close();
        m_err.write.close();
        if (error != 0)
            m_pid = -1;
        return error == 0;
    }

    // Reads what is there now, stopping once both hold more than limit
    // bytes; false once both pipes are at their end.
    bool readAvailable(QByteArray& output, QByteArray& errors, qint64 limit)
    {
        bool open = false;
        for (auto [fd, into] : {std::pair{&m_out.read, &output}, std::pair{&m_err.read, &errors}}) {
            while (fd->get() >= 0 && output.size() + errors.size() <= limit) {
                char buffer[65536];
                const ssize_t n = ::read(fd->get(), buffer, sizeof buffer);
                if (n > 0) {
                    into->append(buffer, n);
                    continue;
                }
                if (n < 0 && errno == EINTR)
                    continue;
                if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK))
                    fd->close();
                break;
            }
            open = open || fd->get() >= 0;
        }
        return open;
    }

    // Waits up to ms for output on either pipe.
    void waitForOutput(int ms) const
    {
        std::array<pollfd, 2> fds{{{m_out.read.get(), POLLIN, 0}, {m_err.read.get(), POLLIN, 0}}};
        ::poll(fds.data(), fds.size(), ms);
    }

    // The child has ended (it stays unreaped, so its group id stays ours).
    bool hasEnded() const
    {
        siginfo_t info{};
        return ::waitid(P_PID, id_t(m_pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == m_pid;
    }

    void killGroup() const { ::kill(-m_pid, SIGKILL); }

    // Reaps the child; true when it ended by itself with status 0.
    bool reap()
    {
        int status = 0;
        while (::waitpid(m_pid, &status, 0) < 0 && errno == EINTR) {
        }
        m_pid = -1;
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    ~Child()
    {
        if (m_pid > 0) {
            killGroup();
            reap();
        }
    }

private:
    pid_t m_pid = -1;
    Pipe m_out;
    Pipe m_err;
};

} // namespace

Result run(const QString& program, const QStringList& arguments, int timeoutMs, qint64 maxOutputBytes)
{
    Result result;
    const QDeadlineTimer deadline(timeoutMs);
    Child child;
    if (!child.spawn(program, arguments)) {
        result.setError(Error::CannotStart);
        return result;
    }
    const auto overCap = [&] { return result.output.size() + result.errors.size() > maxOutputBytes; };
    std::optional<Error> stopped;
    bool pipesOpen = true;
    while (true) {
        pipesOpen = child.readAvailable(result.output, result.errors, maxOutputBytes);
        if (overCap()) {
            stopped = Error::TooMuchOutput;
            break;
        }
        if (child.hasEnded())
            break;
        if (deadline.hasExpired()) {
            stopped = Error::TimedOut;
            break;
        }
        const int wait = int(std::min<qint64>(deadline.remainingTime(), kExitCheckMs));
        if (pipesOpen)
            child.waitForOutput(wait);
        else
            ::usleep(useconds_t(wait) * 1000);
    }
    // Whatever it started goes with it; what they wrote before is kept.
    child.killGroup();
    if (!stopped)
        child.readAvailable(result.output, result.errors, maxOutputBytes);
    const bool succeeded = child.reap();
    if (stopped)
        result.setError(*stopped);
    else if (overCap())
        result.setError(Error::TooMuchOutput);
    else if (!succeeded)
        result.setError(Error::Failed, QString::fromUtf8(result.errors).trimmed());
    if (result.error() == Error::TooMuchOutput) {
        result.output.truncate(std::min<qint64>(result.output.size(), maxOutputBytes));
        result.errors.truncate(std::max<qint64>(0, maxOutputBytes - result.output.size()));
    }
    return result;
}

} // namespace CapturedProcess
