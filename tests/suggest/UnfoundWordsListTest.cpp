// The words-not-found list's adding rule: trimmed, never empty, printable,
// each word once as the file keeps it (the latest spelling, at the end), the
// most recent 200 kept.
#include "suggest/UnfoundWordsList.h"

#include "prefs/PrefStringArray.h"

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

// Words typed or pasted with control characters keep only their printable
// text; a word longer than the file keeps is compared as it is kept, so a
// long word looked up at every run is listed once.
TEST(UnfoundWordsList, KeepsPrintableTextOnceAsStored)
{
    const QString longWord = QString(300, QLatin1Char('x')) + QStringLiteral("ñ");
    const struct
    {
        const char* name;
        QStringList added;
        QStringList listed;
    } cases[] = {
        {"control characters", {QStringLiteral("pe\x1b[31mrro\x00"), QString::fromUtf8("ga\x00to", 5)},
         {QStringLiteral("pe [31mrro"), QStringLiteral("ga to")}},
        {"lone surrogate", {QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b")}, {QStringLiteral("a b")}},
        {"astral letters stay", {QStringLiteral("𝒜bc")}, {QStringLiteral("𝒜bc")}},
        {"only controls", {QStringLiteral("\x01\x02\x7f")}, {}},
        {"long word each run", {longWord, longWord, longWord.toUpper()}, {QString(255, QLatin1Char('X'))}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList list;
        for (const QString& word : c.added) {
            UnfoundWordsList::add(list, word);
            // As the next run reads it back from the file.
            for (QString& listed : list)
                listed = PrefStringArray::storedElement(listed);
        }
        EXPECT_EQ(list, c.listed);
    }

    // A list from an older file, with junk and repeats, is cleaned on the next add.
    QStringList stored{QStringLiteral("casa\x1b"), QStringLiteral("CASA"), QString(255, QLatin1Char('x')), QStringLiteral("\x00")};
    UnfoundWordsList::add(stored, longWord);
    EXPECT_EQ(stored, (QStringList{"CASA", QString(255, QLatin1Char('x'))}));
}

} // namespace
