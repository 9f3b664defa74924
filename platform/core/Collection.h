// The framework's Collection: an ordered list of text items, each under a key.
// Keys may repeat, so readers take items by their 1-based position.
//
// Invariants:
//  1. Items keep the order they were added in; Count, Item and Key give the
//     same whether the collection is packed or not.
//  2. A read of a packed collection unpacks it in place (const reads change
//     the storage), so a collection is read on one thread at a time.
//  3. Holders share one object (CollectionRef), never a copy: the window and
//     the history read the same items.
//  4. Packed forms made elsewhere (packedForm on another thread) go in only
//     while the collection still holds the very items they were made from.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <memory>

class Collection {
public:
    using Items = QList<std::pair<QString, QString>>;   // (key, value)

    void Add(const QString& value, const QString& key = QString());
    int Count() const { return m_count; }
    // 1-based, as the framework counts; an index outside 1..Count gives "".
    QString Item(int index) const;
    QString Key(int index) const;

    // A collection kept long and read seldom (the result history's) keeps
    // its items deflated until the next read, which restores them.
    // The items while unpacked, shared (not copied), for a pack made on
    // another thread; empty while packed.
    Items itemsToPack() const { return packed_.isEmpty() ? items_ : Items(); }
    // The packed form of items; touches nothing else, so any thread may.
    static QByteArray packedForm(const Items& items);
    // Keeps packed (made from items) in place of the items when this still
    // holds those very items, shared since: neither added to nor packed in
    // the meantime. False, and no change, otherwise.
    bool adoptPacked(const Items& items, const QByteArray& packed);

private:
    void unpack() const;

    mutable Items items_;
    mutable QByteArray packed_;                        // the items while packed
    int m_count = 0;
};

// History entries and the window share one collection object, never a copy.
using CollectionRef = std::shared_ptr<Collection>;
