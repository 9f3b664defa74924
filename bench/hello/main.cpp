// startup-hello: the floor a Qt Widgets program starts from, for
// bench/startup-bench.sh: a window with one label, which reports its first
// paint as the dictionary's start-up probe does, then quits.
#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QTimer>
#include <cstdio>
#include <ctime>

namespace {

class FirstPaint : public QObject
{
protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            timespec now{};
            clock_gettime(CLOCK_REALTIME, &now);
            QByteArray rss = "-1";
            QFile status(QStringLiteral("/proc/self/status"));
            if (status.open(QIODevice::ReadOnly))
                for (const QByteArray& line : status.readAll().split('\n'))
                    if (line.startsWith("VmRSS:"))
                        rss = line.mid(6).trimmed().split(' ').first();
            std::fprintf(stderr, "probe window-painted %lld %s\n",
                         (long long)now.tv_sec * 1000000000LL + now.tv_nsec, rss.constData());
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        }
        return false;
    }

private:
    bool m_seen = false;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Hello"));
    label.installEventFilter(new FirstPaint);
    label.resize(495, 219);
    label.show();
    return app.exec();
}
