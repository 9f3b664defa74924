// The mail hand-over on QProcess: program + argument list, stdin written and
// closed, the exit status checked, a bounded wait.
#include "platform/process/MailProgram.h"

#include <QProcess>

namespace MailProgram {

Outcome send(const QString& program, const QString& subject, const QString& address, const QByteArray& input,
             int timeoutMs)
{
    if (program.isEmpty())
        return Outcome::CannotStart;
    QProcess process;
    process.setProgram(program);
    process.setArguments({QStringLiteral("-s"), subject, address});
    // Nobody reads its output; a full pipe must not stop it.
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(QIODevice::WriteOnly);
    if (!process.waitForStarted(timeoutMs))
        return Outcome::CannotStart;
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(1000);
        return Outcome::TimedOut;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return Outcome::Failed;
    return Outcome::Sent;
}

} // namespace MailProgram
