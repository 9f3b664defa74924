// SearchThread: the main window's look-up worker, shaped like a render
// thread. The window builds one immutable request on the GUI thread; the
// query and the rendering run on a worker thread with a database connection
// of its own; one signal brings the whole result back to the GUI thread.
//
// Invariants:
//  1. One look-up at a time: Run refuses while one runs (isRunning), and
//     only the GUI thread calls Run, interrupt and the destructor.
//  2. Each Run takes the next serial; interrupt (the destructor's too) moves
//     the awaited serial on. A result is delivered (resultReady) only while a
//     look-up runs and its serial is still the awaited one, so a given-up
//     look-up's result never shows, even when it was already queued.
//  3. The worker sees only its copy of the request; it touches no widget.
//     It checks the awaited serial between steps and gives up when it moved.
//  4. The preparation passed with a request runs on the worker, after the
//     query, only for a found result still awaited, and before the result
//     is sent: once resultReady arrives, its product is whole. The caller
//     owns the preparation and what it made; this class never reads either.
//     A document made there belongs to the field's thread from the start
//     and is deleted on it, whoever drops it last.
#pragma once

#include "platform/core/WorkerThread.h"
#include "lookup/LookupRequest.h"
#include "lookup/LookupResult.h"
#include "lookup/ResultPreparation.h"

#include <QObject>
#include <atomic>
#include <functional>
#include <memory>


class SearchThread : public QObject
{
    Q_OBJECT
public:
    // Query and rendering of one request; runs on the worker thread.
    using Lookup = std::function<LookupResult(const LookupRequest&)>;

    explicit SearchThread(QObject* parent = nullptr);
    // Interrupts a running query and waits for the worker; a result still on
    // its way is never delivered.
    ~SearchThread() override;

    // Look-ups read this database file through a read-only connection of
    // their own, opened on the worker at the first look-up.
    void setDatabase(const QString& path);
    // Replaces the query and rendering (tests).
    void setLookup(Lookup lookup);

    // Starts the look-up of request and returns at once. False, and nothing
    // starts, while a look-up runs or when there is nothing to look up with.
    // prepare, when given, runs on the worker if the look-up finds entries.
    bool Run(const LookupRequest& request, std::shared_ptr<ResultPreparation> prepare = nullptr);
    bool isRunning() const { return m_running; }

    // Gives up the running look-up: its query is interrupted where the engine
    // can, and its result is dropped. Its caller ends its own busy state.
    void interrupt();

    static QString escapeString(const QString& s);

signals:
    // The whole result of a look-up that was not interrupted.
    void resultReady(const LookupResult& result);

private:
    void deliver(quint64 serial, const LookupResult& result);

    // The look-up proper: a request and the question "given up yet?".
    using Work = std::function<LookupResult(const LookupRequest&, const std::function<bool()>&)>;

    Work m_work;
    bool m_running = false;
    // The serial of the look-up whose result is awaited; shared with the
    // worker, whose look-up is given up once it no longer matches.
    std::shared_ptr<std::atomic<quint64>> m_awaited = std::make_shared<std::atomic<quint64>>(0);
    WorkerThread m_thread{QStringLiteral("SearchThread")};
};
