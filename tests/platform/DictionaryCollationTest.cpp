// The ORDER BY collation: case and accents only break ties, and broken
// UTF-8 compares byte by byte instead of reading past the text.
#include "platform/database/DictionaryCollation.h"

#include <QByteArray>
#include <gtest/gtest.h>

namespace {

int sign(int v)
{
    return (v > 0) - (v < 0);
}

TEST(DictionaryCollation, OrdersLikeADictionary)
{
    struct Case
    {
        QByteArray a;
        QByteArray b;
        int expected;
    };
    const Case cases[] = {
        { "abaco", "ábaco", -1 },  // same letters: byte order decides
        { "ábaco", "abad", -1 },   // the accent does not push it past "abad"
        { "Abad", "abaco", 1 },
        { "Zorro", "ábaco", 1 },
        { "ñu", "nu", 1 },
        { "nu", "ñuz", -1 },
        { "casa", "casa", 0 },
        { "casa", "casa blanca", -1 },
        { "", "a", -1 },
        { "\xc3", "\xc3\xa1", -1 },         // a lead byte with nothing after it
        { "\xe2\x82", "\xe2\x82\xac", -1 }, // a sequence cut short
        { "a\xff", "a\xff" "b", -1 },
        { "\x80x", "\x80y", -1 },           // a stray continuation byte
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sign(compareDictionaryOrder(c.a, c.b)), c.expected) << c.a.toStdString() << " / " << c.b.toStdString();
        EXPECT_EQ(sign(compareDictionaryOrder(c.b, c.a)), -c.expected) << c.b.toStdString() << " / " << c.a.toStdString();
    }
}

} // namespace
