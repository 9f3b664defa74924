// SearchThread: the main window's look-up. Inputs are read on the GUI thread,
// the query and the rendering run on a worker thread with a database
// connection of its own, and the result is applied on the GUI thread in one
// call. One look-up at a time; every look-up ends with the final steps.
#pragma once

#include "lookup/LookupRequest.h"
#include "lookup/LookupResult.h"

#include <QObject>
#include <QThread>
#include <functional>

class LookupHost;

class SearchThread : public QObject
{
    Q_OBJECT
public:
    // Query and rendering of one request; runs on the worker thread.
    using Lookup = std::function<LookupResult(const LookupRequest&)>;

    explicit SearchThread(QObject* parent = nullptr);
    ~SearchThread() override;

    // Binds the look-up to its window and to the window's database file.
    void setWin(LookupHost* w);
    // Replaces the query and rendering (tests).
    void setLookup(Lookup lookup);

    // Starts a look-up of the search field's word and returns at once. Does
    // nothing while a look-up runs.
    void Run();
    bool isRunning() const { return m_running; }

    static QString escapeString(const QString& s);

signals:
    // After the final steps of a look-up that ran.
    void finished();

private:
    LookupRequest readInputs(const QString& typed, int kind) const;
    void apply(const LookupResult& result);
    void finalSteps();

    LookupHost* win = nullptr;
    Lookup m_lookup;
    bool m_running = false;
    QThread m_thread;
    QObject* m_worker = nullptr;   // lives on m_thread
};
