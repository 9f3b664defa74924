// One match of a RegEx: the whole match and its groups, as UTF-8 bytes with
// byte offsets into the searched text.
#pragma once

#include <QByteArray>
#include <QList>

class RegExMatch
{
public:
    RegExMatch() = default;
    // offsets holds a start and an end byte offset per group, -1 for a group
    // that took no part; count is the engine's count (see SubExpressionCount).
    RegExMatch(const QByteArray& target, QList<qsizetype> offsets, int count);

    // One more than the highest-numbered group that took part, so a match of
    // group 3 alone gives 4; group 0, the whole match, always counts.
    int SubExpressionCount() const { return m_count; }
    // Text of group i; empty for a group that took no part. Throws
    // OutOfBoundsException unless 0 <= i < SubExpressionCount.
    QByteArray SubExpressionString(int i) const;
    // Byte offset of group i in the searched text; -1 for a group that took no part.
    qint32 SubExpressionStartB(int i) const;

private:
    void checkIndex(int i) const;

    QByteArray m_target;
    QList<qsizetype> m_offsets;
    int m_count = 0;
};
