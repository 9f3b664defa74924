// Groups of one regular-expression match.
#include "platform/core/RegExMatch.h"

#include "platform/core/RuntimeException.h"

// The target is kept so that group texts can be cut from it on demand.
RegExMatch::RegExMatch(const QByteArray& target, QList<qsizetype> offsets, int count)
    : m_target(target), m_offsets(std::move(offsets)), m_count(count)
{
}

void RegExMatch::checkIndex(int i) const
{
    // i < m_count alone is not enough: the offsets must also hold pair i.
    if (i < 0 || i >= m_count || 2 * i + 1 >= m_offsets.size())
        throw OutOfBoundsException(QStringLiteral("sub-expression %1 of %2").arg(i).arg(m_count));
}

QByteArray RegExMatch::SubExpressionString(int i) const
{
    checkIndex(i);
    const qsizetype start = m_offsets.at(2 * i), end = m_offsets.at(2 * i + 1);
    // A group that took no part has start -1. It yields empty bytes instead of a mid() call from
    // -1.
    if (start < 0 || end < start)
        return QByteArray();
    return m_target.mid(start, end - start);
}

qint32 RegExMatch::SubExpressionStartB(int i) const
{
    checkIndex(i);
    // Gives -1 unchanged for a group that took no part.
    return static_cast<qint32>(m_offsets.at(2 * i));
}
