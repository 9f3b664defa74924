// HistoryPacker: requests go to the worker, packed forms come back queued to
// the GUI thread.
#include "mainwindow/HistoryPacker.h"

#include "mainwindow/MainWindowLog.h"
#include "platform/core/GuardedCall.h"

HistoryPacker::HistoryPacker(QObject* parent)
    : QObject(parent)
{
}

HistoryPacker::~HistoryPacker()
{
    // The worker ends its current pack first; what it then queues here is
    // dropped with this object's pending events.
    m_thread.stop();
}

void HistoryPacker::pack(HistoryPacks packs)
{
    if (packs.empty())
        return;
    QMetaObject::invokeMethod(m_thread.worker(), [this, work = m_pack, packs = std::move(packs)]() mutable {
        for (HistoryPack& pack : packs) {
            // An entry that cannot be packed stays whole; the rest go on.
            if (const std::optional<QString> failure = CaughtException([&] { work(pack); })) {
                qCWarning(lcMainWindow).noquote() << "packing a history entry failed:" << *failure;
                pack = HistoryPack();
            }
        }
        // This object outlives the worker (its destructor waits for it).
        QMetaObject::invokeMethod(this, [this, packs = std::move(packs)] { emit packed(packs); },
                                  Qt::QueuedConnection);
    }, Qt::QueuedConnection);
}
