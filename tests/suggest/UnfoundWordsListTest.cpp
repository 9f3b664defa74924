// The words-not-found list's adding rule: trimmed, never empty, each word
// once (the latest spelling, at the end), the most recent 200 kept.
#include "suggest/UnfoundWordsList.h"

#include <gtest/gtest.h>

namespace {

TEST(UnfoundWordsList, AddsTrimmedWordsOnceEachNewestLast)
{
    QStringList list{"casa", "perro"};
    UnfoundWordsList::add(list, QStringLiteral("  gato\t"));
    UnfoundWordsList::add(list, QString());
    UnfoundWordsList::add(list, QStringLiteral(" \r\n "));
    EXPECT_EQ(list, (QStringList{"casa", "perro", "gato"}));

    UnfoundWordsList::add(list, QStringLiteral("CASA"));
    EXPECT_EQ(list, (QStringList{"perro", "gato", "CASA"})) << "moved, not listed twice";
    UnfoundWordsList::add(list, QStringLiteral("canción"));
    UnfoundWordsList::add(list, QStringLiteral("CANCIÓN"));
    EXPECT_EQ(list, (QStringList{"perro", "gato", "CASA", "CANCIÓN"}));
}

TEST(UnfoundWordsList, KeepsTheMostRecentTwoHundred)
{
    QStringList list;
    for (int i = 0; i < 205; ++i)
        UnfoundWordsList::add(list, QStringLiteral("w%1").arg(i));
    ASSERT_EQ(list.size(), UnfoundWordsList::kMaxWords);
    EXPECT_EQ(list.first(), "w5");
    EXPECT_EQ(list.last(), "w204");

    // A list that came longer from an older file is brought down too.
    QStringList stored;
    for (int i = 0; i < 300; ++i)
        stored << QStringLiteral("s%1").arg(i);
    UnfoundWordsList::add(stored, QStringLiteral("new"));
    ASSERT_EQ(stored.size(), 200);
    EXPECT_EQ(stored.first(), "s101");
    EXPECT_EQ(stored.last(), "new");
}

} // namespace
