// The main window's back/forward history of results: per entry the searched
// word, result text, style scrap (the field's own bytes), found-count label
// and counts, and records.
// Every entry is kept for the run, so the entries left (not shown) keep their
// text, styles and records deflated: takeLeft gives what to pack, which any
// thread may pack (HistoryPack::pack), and adoptPacked puts it back.
//
// Invariants:
//  1. position() is 0 exactly when the history is empty, else 1..Count().
//  2. Entries after the shown one are dropped when one is added, so every
//     entry's word, text, styles and records come from one look-up.
//  3. Only entries left (no longer shown) are packed; the shown one stays
//     whole, and reading a packed entry gives the same bytes as before. A
//     pack made elsewhere goes into its entry only while that entry is not
//     shown and still holds the very parts the pack was made from.
//  4. records is the very collection the window showed (shared, never
//     copied): packing it packs the window's too, until the next read.
#pragma once

#include "mainwindow/PackedBytes.h"
#include "platform/core/Collection.h"

#include <QByteArray>
#include <QString>
#include <vector>

struct HistoryEntry {
    QString foundLabel;      // the found-count label's text when added
    qint32 foundDisplayed = 0;   // the counts last given to setFound when
    qint32 foundReally = 0;      // added, given again when the entry is shown
    QString searchedWord;    // the search field's text when added
    PackedBytes text;        // the result text, UTF-8 with CR line breaks
    PackedBytes scrap;       // the style scrap, as the result field takes it
    CollectionRef records;   // the result's record collection, shared, never copied
};

// What of one left entry is still unpacked, taken on the history's thread
// (the parts are shared, not copied), and its packed forms once packed.
struct HistoryPack {
    int entry = 0;   // 1-based number of the entry when taken
    QByteArray text;
    QByteArray scrap;
    Collection::Items records;
    QByteArray packedText;
    QByteArray packedScrap;
    QByteArray packedRecords;

    // Touches only this pack, so any thread may run it.
    void pack();
};

class ResultHistory {
public:
    int Count() const { return int(entries_.size()); }
    // 1-based number of the entry shown; 0 while the history is empty.
    int position() const { return position_; }

    // Adds an entry after the one shown and shows it. Entries after the shown
    // one are dropped first, as a browser does, so entry k's text, styles and
    // records always belong to the same look-up.
    void addHistoryEntry(HistoryEntry entry);

    // Entry k (1-based), or nullptr outside 1..Count.
    const HistoryEntry* entry(int k) const;
    const HistoryEntry* current() const { return entry(position_); }

    // Move the shown position by one; false (and no change) at either end.
    bool historyBack();
    bool historyForward();

    bool backEnabled() const { return position_ > 1; }
    bool forwardEnabled() const { return position_ < Count(); }

    // What to pack of the entries left since the last call, the shown one
    // and what is packed already left out.
    std::vector<HistoryPack> takeLeft();
    // Keeps each packed part whose entry is not shown and still holds the
    // part it was made from; anything else of the pack is dropped.
    void adoptPacked(const HistoryPack& pack);
    // Packs the entries left since the last call, here and now; the shown
    // one stays whole.
    void packLeft();

    void clear();

private:
    void leaveShown();

    std::vector<HistoryEntry> entries_;
    int position_ = 0;
    std::vector<int> left_;   // 1-based numbers of entries left, not packed yet
};
