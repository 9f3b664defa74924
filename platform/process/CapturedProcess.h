// CapturedProcess: runs a helper program with an argument list (no shell)
// and returns what it printed, within a time limit and an output cap, so a
// helper that hangs, floods or crashes on bad input ends in a clear outcome
// instead of taking its caller with it.
#pragma once

#include "platform/core/Outcome.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace CapturedProcess {

enum class Error
{
    None,          // ended with status 0
    CannotStart,   // missing or not executable
    Failed,        // crashed or ended with a non-zero status; errorText is what it wrote on standard error
    TimedOut,      // no end within the time allowed; it has been killed
    TooMuchOutput, // printed more than the cap; it has been killed
};

struct Result : Outcome<Error>
{
    QByteArray output; // standard output
    QByteArray errors; // standard error
};

// One deadline covers the whole run, start to end. The helper runs in a
// process group of its own, and every way out ends the whole group, so a
// helper's own children never outlive it. Output and errors together are
// held to maxOutputBytes; what came before the cap is kept.
Result run(const QString& program, const QStringList& arguments, int timeoutMs, qint64 maxOutputBytes);

} // namespace CapturedProcess
