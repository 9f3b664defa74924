// The framework's Collection: an ordered list of text items, each under a key.
// Keys may repeat, so readers take items by their 1-based position.
#pragma once

#include <QList>
#include <QString>
#include <memory>

class Collection {
public:
    void Add(const QString& value, const QString& key = QString());
    int Count() const { return int(items_.size()); }
    // 1-based, as the framework counts; an index outside 1..Count gives "".
    QString Item(int index) const;
    QString Key(int index) const;

private:
    QList<std::pair<QString, QString>> items_; // (key, value)
};

// History entries and the window share one collection object, never a copy.
using CollectionRef = std::shared_ptr<Collection>;
