// Result history: append after the shown entry, walk back and forward.
#include "mainwindow/ResultHistory.h"

#include <algorithm>
#include <utility>

void ResultHistory::leaveShown()
{
    if (position_ > 0)
        left_.push_back(position_);
}

void HistoryPack::pack()
{
    if (!text.isEmpty())
        packedText = PackedBytes::packedForm(text);
    if (!scrap.isEmpty())
        packedScrap = PackedBytes::packedForm(scrap);
    if (!records.isEmpty())
        packedRecords = Collection::packedForm(records);
}

std::vector<HistoryPack> ResultHistory::takeLeft()
{
    std::vector<HistoryPack> packs;
    for (const int k : std::exchange(left_, {})) {
        // An entry left twice (Back, then Forward past it) is packed once.
        if (k < 1 || k > Count() || k == position_
            || std::any_of(packs.begin(), packs.end(), [k](const HistoryPack& p) { return p.entry == k; }))
            continue;
        const HistoryEntry& entry = entries_[size_t(k - 1)];
        HistoryPack pack;
        pack.entry = k;
        pack.text = entry.text.bytesToPack();
        pack.scrap = entry.scrap.bytesToPack();
        if (entry.records)
            pack.records = entry.records->itemsToPack();
        if (!pack.text.isEmpty() || !pack.scrap.isEmpty() || !pack.records.isEmpty())
            packs.push_back(std::move(pack));
    }
    return packs;
}

void ResultHistory::adoptPacked(const HistoryPack& pack)
{
    // Shown again meanwhile: it stays whole, and is packed when left again.
    if (pack.entry < 1 || pack.entry > Count() || pack.entry == position_)
        return;
    // Each part goes in only where the entry still holds what it was made
    // from, so an entry dropped and replaced since keeps its own.
    HistoryEntry& entry = entries_[size_t(pack.entry - 1)];
    entry.text.adoptPacked(pack.text, pack.packedText);
    entry.scrap.adoptPacked(pack.scrap, pack.packedScrap);
    // The collection stays the same object; packed, it only takes less room
    // until it is read again.
    if (entry.records)
        entry.records->adoptPacked(pack.records, pack.packedRecords);
}

void ResultHistory::packLeft()
{
    for (HistoryPack& pack : takeLeft()) {
        pack.pack();
        adoptPacked(pack);
    }
}

void ResultHistory::addHistoryEntry(HistoryEntry entry)
{
    leaveShown();
    entries_.resize(size_t(position_));
    entries_.push_back(std::move(entry));
    position_ = Count();
}

const HistoryEntry* ResultHistory::entry(int k) const
{
    if (k < 1 || k > Count())
        return nullptr;
    return &entries_[size_t(k - 1)];
}

bool ResultHistory::historyBack()
{
    if (Count() == 0 || position_ <= 1)
        return false;
    leaveShown();
    --position_;
    return true;
}

bool ResultHistory::historyForward()
{
    if (Count() == 0 || position_ >= Count())
        return false;
    leaveShown();
    ++position_;
    return true;
}

void ResultHistory::clear()
{
    entries_.clear();
    left_.clear();
    position_ = 0;
}
