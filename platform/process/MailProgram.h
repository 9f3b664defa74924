// MailProgram: hands a mail to the system's mail command. The command is run
// directly with an argument list and the text on its standard input, never
// through a shell, so no character of subject, address or body is interpreted.
// It runs asynchronously: the event loop goes on while it works.
#pragma once

#include "platform/core/Outcome.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>

class QProcess;

namespace MailProgram {

enum class Error
{
    None,          // sent: the command ran and ended with status 0
    CannotStart,   // missing, not executable, or no program configured
    Failed,        // it crashed or ended with a non-zero status
    TimedOut,      // no end within the time allowed; it has been killed
};

// The window words each failure in the user's language, so no errorText is set.
using Result = Outcome<Error>;

// One hand-over: start() runs `program -s subject address` with `input` on
// its standard input; Finished follows once, from the event loop, at most
// `timeoutMs` later. The command leads a process group of its own, and every
// kill (the deadline's, finishNow's, the destructor's) ends the whole group,
// so a mail program's own helpers go with it. Destroying it while the
// command runs kills the command and reports nothing.
class HandOver : public QObject
{
    Q_OBJECT
public:
    explicit HandOver(QObject* parent = nullptr);
    ~HandOver() override;

    void start(const QString& program, const QString& subject, const QString& address, const QByteArray& input,
               int timeoutMs);
    bool isRunning() const { return m_running; }
    // For a quit: gives a running command up to graceMs to end, else ends
    // it; returns the result at once, and no Finished follows.
    Result finishNow(int graceMs);

signals:
    void Finished(const MailProgram::Result& result);

private:
    void finish(Error error);
    void killGroup();

    std::unique_ptr<QProcess> m_process;
    QTimer m_deadline;
    bool m_running = false;
};

} // namespace MailProgram
