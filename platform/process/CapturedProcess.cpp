// CapturedProcess on QProcess: both channels kept apart and read while it
// runs (waitForFinished drains the pipes), a bounded wait, then a kill.
#include "platform/process/CapturedProcess.h"

#include <QProcess>

namespace CapturedProcess {

Result run(const QString& program, const QStringList& arguments, int timeoutMs)
{
    Result result;
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(QIODevice::ReadOnly);
    if (!process.waitForStarted(timeoutMs)) {
        result.outcome = Result::Outcome::CannotStart;
        return result;
    }
    const bool ended = process.waitForFinished(timeoutMs);
    if (!ended) {
        process.kill();
        process.waitForFinished(1000);
    }
    result.output = process.readAllStandardOutput();
    result.errors = process.readAllStandardError();
    if (!ended)
        result.outcome = Result::Outcome::TimedOut;
    else if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        result.outcome = Result::Outcome::Failed;
    else
        result.outcome = Result::Outcome::Finished;
    return result;
}

} // namespace CapturedProcess
