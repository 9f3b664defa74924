// MailProgram: hands a mail to the system's mail command. The command is run
// directly with an argument list and the text on its standard input, never
// through a shell, so no character of subject, address or body is interpreted.
#pragma once

#include <QByteArray>
#include <QString>

namespace MailProgram {

enum class Outcome
{
    Sent,          // the command ran and ended with status 0
    CannotStart,   // missing, not executable, or no program configured
    Failed,        // it crashed or ended with a non-zero status
    TimedOut,      // no end within the time allowed; it has been killed
};

// Runs `program -s subject address` with `input` on its standard input and
// waits for its end, at most `timeoutMs`. Its output is discarded.
Outcome send(const QString& program, const QString& subject, const QString& address, const QByteArray& input,
             int timeoutMs);

} // namespace MailProgram
