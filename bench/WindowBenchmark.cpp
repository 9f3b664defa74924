// WindowBenchmark: a real main window on the given database, driven by key
// events; the first paint is made by an event filter on the result field,
// which so knows when it has ended.
#include "bench/WindowBenchmark.h"

#include "bench/Median.h"
#include "bench/QueryBenchmark.h"
#include "bench/ThreadClock.h"
#include "bench/TimedApplication.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/Select_Clicked_Word.h"
#include "ui/SelectAllEditField.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>
#include <vector>

namespace {

// Makes the first paint once armed, and notes when it has ended.
class PaintWatch : public QObject
{
public:
    bool armed = false;
    bool painted = false;
    double paintedCpuMs = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!armed || painted || event->type() != QEvent::Paint)
            return false;
        watched->event(event);
        painted = true;
        paintedCpuMs = threadCpuMs();
        if (TimedApplication* timed = TimedApplication::running())
            timed->startFromNow();
        return true;
    }
};

} // namespace

WindowBenchmark::WindowBenchmark(const QString& databasePath)
{
    m_window = Window::New<MainWindow>();
    m_window->context.percorsoDB = FolderItem(databasePath);
    m_window->Show();
    QCoreApplication::processEvents();
}

WindowBenchmark::~WindowBenchmark()
{
    delete m_window;
}

WindowBenchmark::Once WindowBenchmark::lookUpOnce(const QString& word)
{
    QLineEdit* field = m_window->FindWordFLD()->lineEditor();
    field->setText(word);
    QWidget* viewport = m_window->MainFLD()->textEditor()->viewport();
    PaintWatch watch;
    viewport->installEventFilter(&watch);
    const QMetaObject::Connection arm =
        QObject::connect(m_window, &MainWindow::lookUpFinished, [&watch] { watch.armed = true; });
    QCoreApplication::processEvents();

    QElapsedTimer timer;
    timer.start();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QCoreApplication::sendEvent(field, &press);
    while (!watch.painted && timer.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    Once once;
    once.returnToPaintedMs = double(timer.nsecsElapsed()) / 1e6;
    QObject::disconnect(arm);
    viewport->removeEventFilter(&watch);
    // What is left after the first frame, before the next look-up: an event
    // loop that sleeps while there is nothing to do (processEvents with a
    // time would spin).
    QEventLoop settle;
    QTimer::singleShot(100, &settle, &QEventLoop::quit);
    settle.exec();
    once.busyAfterPaintMs = watch.painted ? threadCpuMs() - watch.paintedCpuMs : 0;
    const TimedApplication* timed = TimedApplication::running();
    once.longestAfterPaintMs = watch.painted && timed ? timed->longestMs() : 0;
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QCoreApplication::sendEvent(field, &release);
    return once;
}

WindowTiming WindowBenchmark::returnToPainted(const QString& word, int repetitions)
{
    std::vector<double> painted, busy, longest;
    for (int i = 0; i < std::max(1, repetitions); ++i) {
        const Once once = lookUpOnce(word);
        painted.push_back(once.returnToPaintedMs);
        busy.push_back(once.busyAfterPaintMs);
        longest.push_back(once.longestAfterPaintMs);
    }
    WindowTiming timing;
    timing.word = word;
    timing.returnToPaintedMs = median(painted);
    timing.busyAfterPaintMs = median(busy);
    timing.longestAfterPaintMs = median(longest);
    return timing;
}

HistoryGrowth WindowBenchmark::historyGrowth(const QStringList& words, int lookups)
{
    HistoryGrowth growth;
    growth.lookups = lookups;
    growth.kbBefore = anonymousMemoryKb();
    for (int i = 0; i < lookups; ++i)
        lookUpOnce(words.at(i % words.size()));
    growth.kbAfter = anonymousMemoryKb();
    return growth;
}
