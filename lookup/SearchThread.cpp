// The look-up's two threads: requests go to the worker, results come back
// queued to the GUI thread, where only the awaited one is passed on.
#include "lookup/SearchThread.h"

#include "lookup/LookupEngine.h"
#include "lookup/LookupQuery.h"
#include "platform/core/GuardedCall.h"

#include <QPointer>

SearchThread::SearchThread(QObject* parent)
    : QObject(parent)
{
    qRegisterMetaType<LookupResult>();
}

SearchThread::~SearchThread()
{
    interrupt();
    m_thread.stop();
}

void SearchThread::setDatabase(const QString& path)
{
    auto engine = std::make_shared<LookupEngine>(path);
    m_work = [engine](const LookupRequest& request, const std::function<bool()>& cancelled) {
        return engine->run(request, cancelled);
    };
}

void SearchThread::setLookup(Lookup lookup)
{
    m_work = [lookup = std::move(lookup)](const LookupRequest& request, const std::function<bool()>&) {
        return lookup(request);
    };
}

QString SearchThread::escapeString(const QString& s)
{
    return LookupQuery::escapeString(s);
}

bool SearchThread::Run(const LookupRequest& request, std::shared_ptr<ResultPreparation> prepare)
{
    if (m_running || !m_work)
        return false;
    m_running = true;
    const quint64 serial = ++*m_awaited;
    QPointer<SearchThread> self(this);
    QMetaObject::invokeMethod(m_thread.worker(), [self, work = m_work, prepare = std::move(prepare), awaited = m_awaited, request,
                                          serial] {
        LookupResult result;
        const std::optional<QString> failure = CaughtException(
            [&] { result = work(request, [awaited, serial] { return awaited->load() != serial; }); });
        if (failure) {
            result = LookupResult();
            result.setError(LookupError::Failed, *failure);
        }
        if (prepare && result.ok() && awaited->load() == serial)
            CaughtException([&] { prepare->prepare(result); });
        // Queued to the GUI thread; dropped there if the thread object is gone.
        if (self)
            QMetaObject::invokeMethod(self, [self, serial, result] {
                if (self)
                    self->deliver(serial, result);
            }, Qt::QueuedConnection);
    }, Qt::QueuedConnection);
    return true;
}

void SearchThread::interrupt()
{
    if (!m_running)
        return;
    m_running = false;
    ++*m_awaited;   // the running look-up stops at its next check; its result is dropped
}

void SearchThread::deliver(quint64 serial, const LookupResult& result)
{
    if (!m_running || serial != m_awaited->load())
        return;
    m_running = false;
    emit resultReady(result);
}
