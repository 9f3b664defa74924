// MailProgram: hands a mail to the system's mail command. The command is run
// directly with an argument list and the text on its standard input, never
// through a shell, so no character of subject, address or body is interpreted.
// It runs asynchronously: the event loop goes on while it works.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>

class QProcess;

namespace MailProgram {

enum class Outcome
{
    Sent,          // the command ran and ended with status 0
    CannotStart,   // missing, not executable, or no program configured
    Failed,        // it crashed or ended with a non-zero status
    TimedOut,      // no end within the time allowed; it has been killed
};

// One hand-over: start() runs `program -s subject address` with `input` on
// its standard input; Finished follows once, from the event loop, at most
// `timeoutMs` later. Destroying it while the command runs kills the command
// (a quit does not wait for it) and reports nothing.
class HandOver : public QObject
{
    Q_OBJECT
public:
    explicit HandOver(QObject* parent = nullptr);
    ~HandOver() override;

    void start(const QString& program, const QString& subject, const QString& address, const QByteArray& input,
               int timeoutMs);
    bool isRunning() const { return m_running; }

signals:
    void Finished(MailProgram::Outcome outcome);

private:
    void finish(Outcome outcome);

    std::unique_ptr<QProcess> m_process;
    QTimer m_deadline;
    QByteArray m_input;
    bool m_running = false;
};

} // namespace MailProgram
