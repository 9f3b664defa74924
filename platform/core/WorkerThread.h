// WorkerThread: a thread of its own with one object living on it, to which
// work is queued (QMetaObject::invokeMethod on worker()). stop() lets the
// work under way end and waits for it; the owner calls it before its own
// members go, since queued work may use them.
#pragma once

#include <QObject>
#include <QString>
#include <QThread>

class WorkerThread
{
public:
    explicit WorkerThread(const QString& name)
    {
        m_thread.setObjectName(name);
        m_worker = new QObject;
        m_worker->moveToThread(&m_thread);
        QObject::connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
        m_thread.start();
    }
    ~WorkerThread() { stop(); }
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    QObject* worker() const { return m_worker; }
    void stop()
    {
        m_thread.quit();
        m_thread.wait();
    }

private:
    QThread m_thread;
    QObject* m_worker = nullptr;   // lives on m_thread, deleted there at its end
};
