// StartupProbe: an application-wide event filter that looks only at paint
// and hide events, and only until the main window's first paint.
#include "app/StartupProbe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

long long wallNs()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    // Nanoseconds since the epoch from the real-time clock: 2 s and 5 ns give 2000000005.
    return (long long)now.tv_sec * 1000000000LL + now.tv_nsec;
}

QByteArray residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly))
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("VmRSS:"))
                return line.mid(6).trimmed().split(' ').first();
    // Reached when the file cannot be read or has no VmRSS line.
    return "-1";
}

} // namespace

void StartupProbe::installIfAsked()
{
    // Without the variable or an application object, nothing is installed and events go unwatched.
    if (qEnvironmentVariableIsEmpty("DICT_STARTUP_PROBE") || !QCoreApplication::instance())
        return;
    QCoreApplication::instance()->installEventFilter(new StartupProbe);
}

bool StartupProbe::eventFilter(QObject* watched, QEvent* event)
{
    // Every event passes on unchanged, and after the main window's first paint the filter returns
    // at once for all events.
    if ((event->type() != QEvent::Paint && event->type() != QEvent::Hide) || m_mainSeen || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    const QByteArray window = widget->window()->metaObject()->className();
    if (event->type() == QEvent::Hide) {
        // Only the splash window's own hide counts, not the hide of a widget inside it.
        if (widget->isWindow() && window == "EISplashScreenWD")
            std::fprintf(stderr, "probe splash-closed %lld %s\n", wallNs(), residentKb().constData());
        return false;
    }
    if (!m_splashSeen && window == "EISplashScreenWD") {
        m_splashSeen = true;
        std::fprintf(stderr, "probe splash-painted %lld %s\n", wallNs(), residentKb().constData());
        // For profiling the way to the first paint alone.
        if (qgetenv("DICT_STARTUP_PROBE") == "splash")
            std::_Exit(0);
    } else if (window == "MainWindow") {
        m_mainSeen = true;
        std::fprintf(stderr, "probe main-painted %lld %s\n", wallNs(), residentKb().constData());
        // The exit is queued, so the paint in progress finishes before the event loop ends.
        QTimer::singleShot(0, QCoreApplication::instance(), [] { QCoreApplication::exit(0); });
    }
    return false;
}
