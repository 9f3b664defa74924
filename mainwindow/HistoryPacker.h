// HistoryPacker: the result history's packing, on a worker thread of its own
// so the window's thread is free again as soon as a result is painted. Shaped
// like the look-up's SearchThread: one request in (the parts to pack, shared
// with their entries, never the entries themselves), one result out (their
// packed forms), queued back to the GUI thread, where the history decides
// what still fits (ResultHistory::adoptPacked).
//
// Invariants:
//  1. The worker sees only its copy of the request; it touches no entry and
//     no widget.
//  2. Results come back in the order the requests went.
//  3. Destroying the packer waits for the worker; a result not yet handed
//     back is dropped with everything it holds.
#pragma once

#include "platform/core/WorkerThread.h"
#include "mainwindow/ResultHistory.h"

#include <QObject>
#include <functional>
#include <vector>

using HistoryPacks = std::vector<HistoryPack>;

class HistoryPacker : public QObject
{
    Q_OBJECT
public:
    // Packs one pack; runs on the worker.
    using Pack = std::function<void(HistoryPack&)>;

    explicit HistoryPacker(QObject* parent = nullptr);
    ~HistoryPacker() override;

    // Packs on the worker and returns at once; nothing for no packs.
    void pack(HistoryPacks packs);
    // Replaces the packing (tests); before the first pack.
    void setPack(Pack pack) { m_pack = std::move(pack); }

signals:
    // On the GUI thread, for each request, once it is packed.
    void packed(const HistoryPacks& packs);

private:
    Pack m_pack = [](HistoryPack& pack) { pack.pack(); };
    WorkerThread m_thread{QStringLiteral("HistoryPacker")};
};
