// The framework's Collection: ordered keyed text items read by position.
#include "platform/core/Collection.h"

void Collection::Add(const QString& value, const QString& key)
{
    items_.append({key, value});
}

QString Collection::Item(int index) const
{
    if (index < 1 || index > Count())
        return QString();
    return items_[index - 1].second;
}

QString Collection::Key(int index) const
{
    if (index < 1 || index > Count())
        return QString();
    return items_[index - 1].first;
}
