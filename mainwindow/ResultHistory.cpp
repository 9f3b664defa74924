// Result history: append after the shown entry, walk back and forward.
#include "mainwindow/ResultHistory.h"

#include <utility>

void ResultHistory::leaveShown()
{
    if (position_ > 0)
        left_.push_back(position_);
}

void ResultHistory::packLeft()
{
    for (const int k : std::exchange(left_, {})) {
        if (k < 1 || k > Count() || k == position_)
            continue;
        HistoryEntry& entry = entries_[size_t(k - 1)];
        entry.text.pack();
        entry.scrap.pack();
        // The collection stays the same object; packed, it only takes less
        // room until it is read again.
        if (entry.records)
            entry.records->Pack();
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
