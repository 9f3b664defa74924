// CapturedProcess: runs a helper program with an argument list (no shell)
// and returns what it printed, within a time limit, so a helper that hangs
// or crashes on bad input ends in a clear outcome instead of taking its
// caller with it.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace CapturedProcess {

struct Result
{
    enum class Outcome
    {
        Finished,    // ended with status 0
        CannotStart, // missing or not executable
        Failed,      // crashed or ended with a non-zero status
        TimedOut,    // no end within the time allowed; it has been killed
    };
    Outcome outcome = Outcome::CannotStart;
    QByteArray output; // standard output
    QByteArray errors; // standard error
};

Result run(const QString& program, const QStringList& arguments, int timeoutMs);

} // namespace CapturedProcess
