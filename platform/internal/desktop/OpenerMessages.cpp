// The opener's messages the program's alert already gives, by their text:
// Qt writes them to its default category with no category of their own.
#include "platform/internal/desktop/OpenerMessages.h"

#include <QString>
#include <atomic>
#include <cstdio>

namespace {

// The handler the filter passes the rest to. Set on the GUI thread, where
// URLs are opened, one opener at a time; read by whichever thread logs. It
// is known only once the filter is in (qInstallMessageHandler hands it
// back), so for that moment, and while the filter is taken out, it is null.
std::atomic<QtMessageHandler> s_next = nullptr;

bool toldByTheProgram(QtMsgType type, const QString& message)
{
    if (type != QtWarningMsg)
        return false;
    static const char* const kOpenerFailures[] = {"Unable to detect a web browser", "Unable to detect a launcher",
                                                  "Launch failed"};
    for (const char* failure : kOpenerFailures) {
        if (message.startsWith(QLatin1String(failure)))
            return true;
    }
    return false;
}

void filter(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (toldByTheProgram(type, message))
        return;
    if (const QtMessageHandler next = s_next.load())
        next(type, context, message);
    else
        // Qt's default output: no message is lost meanwhile.
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace

OpenerMessagesQuiet::OpenerMessagesQuiet() : m_previous(qInstallMessageHandler(filter))
{
    s_next.store(m_previous);
}

OpenerMessagesQuiet::~OpenerMessagesQuiet()
{
    qInstallMessageHandler(m_previous);
    s_next.store(nullptr);
}
