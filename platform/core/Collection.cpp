// The framework's Collection: ordered keyed text items read by position.
#include "platform/core/Collection.h"

#include "platform/core/Deflate.h"

#include <QDataStream>
#include <QIODevice>

void Collection::Add(const QString& value, const QString& key)
{
    unpack();
    items_.append({key, value});
    ++m_count;
}

QString Collection::Item(int index) const
{
    if (index < 1 || index > Count())
        return QString();
    unpack();
    return items_.at(index - 1).second;   // at(): a read must not detach shared items
}

QString Collection::Key(int index) const
{
    if (index < 1 || index > Count())
        return QString();
    unpack();
    return items_.at(index - 1).first;
}

QByteArray Collection::packedForm(const Items& items)
{
    QByteArray flat;
    QDataStream out(&flat, QIODevice::WriteOnly);
    for (const auto& [key, value] : items)
        out << key.toUtf8() << value.toUtf8();
    QByteArray packed = Deflate::compressed(flat);
    packed.squeeze();
    return packed;
}

bool Collection::adoptPacked(const Items& items, const QByteArray& packed)
{
    // The caller's copy keeps the items' storage alive, and an Add since
    // would have detached from it: the same storage means the same items.
    if (items.isEmpty() || packed.isEmpty() || !packed_.isEmpty() || items_.constData() != items.constData()
        || items_.size() != items.size())
        return false;
    packed_ = packed;
    items_ = {};
    return true;
}

void Collection::unpack() const
{
    if (packed_.isEmpty())
        return;
    const QByteArray flat = qUncompress(packed_);
    QDataStream in(flat);
    items_.reserve(m_count);
    for (int i = 0; i < m_count; ++i) {
        QByteArray key, value;
        in >> key >> value;
        items_.append({QString::fromUtf8(key), QString::fromUtf8(value)});
    }
    packed_ = {};
}
