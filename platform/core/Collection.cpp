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
    return items_[index - 1].second;
}

QString Collection::Key(int index) const
{
    if (index < 1 || index > Count())
        return QString();
    unpack();
    return items_[index - 1].first;
}

void Collection::Pack()
{
    if (items_.isEmpty())
        return;
    QByteArray flat;
    QDataStream out(&flat, QIODevice::WriteOnly);
    for (const auto& [key, value] : std::as_const(items_))
        out << key.toUtf8() << value.toUtf8();
    packed_ = Deflate::compressed(flat);
    packed_.squeeze();
    items_ = {};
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
