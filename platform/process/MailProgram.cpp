// The mail hand-over on QProcess: program + argument list, stdin queued and
// closed at start (written once the program runs), the exit status checked, a deadline, and the
// one report queued so its receiver may delete the hand-over.
#include "platform/process/MailProgram.h"

#include <QMetaObject>
#include <QPointer>
#include <QProcess>

#include <csignal>
#include <unistd.h>

namespace MailProgram {

HandOver::HandOver(QObject* parent) : QObject(parent)
{
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, [this] {
        // First: the kill's wait reports the end as a failure.
        finish(Error::TimedOut);
        killGroup();
    });
}

HandOver::~HandOver()
{
    if (!m_process)
        return;
    m_process->disconnect(this);
    killGroup();
}

void HandOver::killGroup()
{
    if (!m_process || m_process->state() == QProcess::NotRunning)
        return;
    // The command leads its group (see start), so its id names the group.
    if (const qint64 pid = m_process->processId(); pid > 0)
        ::kill(-pid_t(pid), SIGKILL);
    m_process->kill();
    m_process->waitForFinished(1000);
}

Result HandOver::finishNow(int graceMs)
{
    if (!m_running)
        return Result();
    m_running = false;
    m_deadline.stop();
    m_process->disconnect(this);
    Error error = Error::TimedOut;
    if (m_process->state() == QProcess::NotRunning || m_process->waitForFinished(graceMs))
        error = m_process->exitStatus() == QProcess::NormalExit && m_process->exitCode() == 0 ? Error::None
                                                                                                : Error::Failed;
    if (m_process->error() == QProcess::FailedToStart)
        error = Error::CannotStart;
    killGroup();
    return Result(error);
}

void HandOver::start(const QString& program, const QString& subject, const QString& address,
                     const QByteArray& input, int timeoutMs)
{
    if (m_running)
        return;
    m_running = true;
    if (program.isEmpty()) {
        finish(Error::CannotStart);
        return;
    }
    m_process = std::make_unique<QProcess>();
    m_process->setProgram(program);
    m_process->setArguments({QStringLiteral("-s"), subject, address});
    // Nobody reads its output; a full pipe must not stop it.
    m_process->setStandardOutputFile(QProcess::nullDevice());
    m_process->setStandardErrorFile(QProcess::nullDevice());
    // Its own process group, so one kill reaches whatever it starts.
    m_process->setChildProcessModifier([] { ::setpgid(0, 0); });
    connect(m_process.get(), &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            finish(Error::CannotStart);
    });
    connect(m_process.get(), &QProcess::finished, this, [this](int exitCode, QProcess::ExitStatus status) {
        finish(status == QProcess::NormalExit && exitCode == 0 ? Error::None : Error::Failed);
    });
    m_deadline.start(timeoutMs);
    m_process->start(QIODevice::WriteOnly);
    // Queued now, written as soon as the program runs: a quit that comes
    // before the started signal still hands the text over.
    m_process->write(input);
    m_process->closeWriteChannel();
}

void HandOver::finish(Error error)
{
    if (!m_running)
        return;
    m_running = false;
    m_deadline.stop();
    QPointer<HandOver> self(this);
    QMetaObject::invokeMethod(
        this,
        [self, error] {
            if (self)
                emit self->Finished(Result(error));
        },
        Qt::QueuedConnection);
}

} // namespace MailProgram
