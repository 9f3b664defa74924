// WindowBenchmark: a real main window on the given database, driven by key
// events; the first paint is seen by an event filter on the result field.
#include "bench/WindowBenchmark.h"

#include "bench/QueryBenchmark.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/Select_Clicked_Word.h"
#include "ui/SelectAllEditField.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTextEdit>
#include <algorithm>
#include <vector>

namespace {

// Notes the first paint once armed.
class PaintWatch : public QObject
{
public:
    bool armed = false;
    bool painted = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (armed && event->type() == QEvent::Paint)
            painted = true;
        return false;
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

double WindowBenchmark::lookUpOnce(const QString& word)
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
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    QObject::disconnect(arm);
    viewport->removeEventFilter(&watch);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QCoreApplication::sendEvent(field, &release);
    // The layout steps left after the first frame, before the next look-up.
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 100)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    return ms;
}

WindowTiming WindowBenchmark::returnToPainted(const QString& word, int repetitions)
{
    std::vector<double> times;
    for (int i = 0; i < std::max(1, repetitions); ++i)
        times.push_back(lookUpOnce(word));
    std::sort(times.begin(), times.end());
    const size_t n = times.size();
    WindowTiming timing;
    timing.word = word;
    timing.returnToPaintedMs = n % 2 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2;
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
