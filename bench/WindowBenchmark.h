// WindowBenchmark: the look-up as the user feels it, in the main window:
// Return in the search field until the result field's first paint, and the
// memory each result kept in the history adds.
#pragma once

#include <QString>
#include <QStringList>

struct WindowTiming
{
    QString word;
    double returnToPaintedMs = 0;   // median
    // The window's thread's time spent after the first paint has ended
    // (packing the history, layout left ...), until 100 ms later; median.
    double busyAfterPaintMs = 0;
    // Of that, the longest single event (with what it sent on): the longest
    // an input event waited then; median.
    double longestAfterPaintMs = 0;
};

struct HistoryGrowth
{
    int lookups = 0;
    long kbBefore = 0;   // RssAnon
    long kbAfter = 0;
    double kbPerEntry() const { return lookups > 0 ? double(kbAfter - kbBefore) / lookups : 0; }
};

class WindowBenchmark
{
public:
    explicit WindowBenchmark(const QString& databasePath);
    ~WindowBenchmark();

    // Return pressed in the search field with word typed, until the result
    // field has painted the result; repeated.
    WindowTiming returnToPainted(const QString& word, int repetitions);
    // lookups more look-ups of words in turn, each kept in the history.
    HistoryGrowth historyGrowth(const QStringList& words, int lookups);

private:
    struct Once
    {
        double returnToPaintedMs = 0;
        double busyAfterPaintMs = 0;
        double longestAfterPaintMs = 0;
    };
    Once lookUpOnce(const QString& word);

    class MainWindow* m_window = nullptr;
};
