// Result history: appending, walking back and forward, a look-up after Back,
// and each entry keeping its own records.
#include "mainwindow/ResultHistory.h"

#include <gtest/gtest.h>
#include <functional>
#include <vector>

namespace {

// A scrap's bytes: a run count, then bytes of any value.
QByteArray styleOf(const QString& word)
{
    return QByteArray("\x00\x01", 2) + word.toUtf8();
}

HistoryEntry lookup(const QString& word)
{
    HistoryEntry e;
    e.searchedWord = word;
    e.foundLabel = "Found: " + QString::number(word.size());
    e.text = "  " + word.toUtf8() + "\r";
    e.scrap = styleOf(word);
    e.records = std::make_shared<Collection>();
    e.records->Add(word, "W");
    e.records->Add("T of " + word, "T");
    e.records->Add("", "K");
    e.records->Add("Main", "D");
    e.records->Add(word, "ParolaRicercata");
    return e;
}

// Every entry's parts come from the same look-up: text, style, label and records.
void expectWhole(const HistoryEntry* e, const QString& word)
{
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->searchedWord, word);
    EXPECT_EQ(e->text.bytes(), "  " + word.toUtf8() + "\r");
    EXPECT_EQ(e->scrap.bytes(), styleOf(word));
    EXPECT_EQ(e->foundLabel, "Found: " + QString::number(word.size()));
    ASSERT_TRUE(e->records);
    EXPECT_EQ(e->records->Item(1), word);
    EXPECT_EQ(e->records->Item(e->records->Count()), word);
}

struct Buttons {
    bool back;
    bool forward;
};

void expectState(const ResultHistory& h, int position, int count, Buttons buttons)
{
    EXPECT_EQ(h.position(), position);
    EXPECT_EQ(h.Count(), count);
    EXPECT_EQ(h.backEnabled(), buttons.back);
    EXPECT_EQ(h.forwardEnabled(), buttons.forward);
}

TEST(ResultHistory, EmptyHistoryHasNothingToShowOrWalk)
{
    ResultHistory h;
    expectState(h, 0, 0, {false, false});
    EXPECT_EQ(h.current(), nullptr);
    EXPECT_FALSE(h.historyBack());
    EXPECT_FALSE(h.historyForward());
    expectState(h, 0, 0, {false, false});
}

TEST(ResultHistory, WalkBackAndForwardThroughSeveralLookups)
{
    ResultHistory h;
    h.addHistoryEntry(lookup("snapshot"));
    expectState(h, 1, 1, {false, false});
    EXPECT_FALSE(h.historyBack());
    EXPECT_FALSE(h.historyForward());

    h.addHistoryEntry(lookup("apple"));
    expectState(h, 2, 2, {true, false});
    h.addHistoryEntry(lookup("house"));
    expectState(h, 3, 3, {true, false});

    ASSERT_TRUE(h.historyBack());
    expectState(h, 2, 3, {true, true});
    expectWhole(h.current(), "apple");
    ASSERT_TRUE(h.historyBack());
    expectState(h, 1, 3, {false, true});
    expectWhole(h.current(), "snapshot");
    EXPECT_FALSE(h.historyBack());

    ASSERT_TRUE(h.historyForward());
    ASSERT_TRUE(h.historyForward());
    expectState(h, 3, 3, {true, false});
    expectWhole(h.current(), "house");
    EXPECT_FALSE(h.historyForward());
}

TEST(ResultHistory, LookupAfterBackDropsTheLaterEntriesThenAppends)
{
    ResultHistory h;
    for (const char* word : {"one", "two", "three", "four"})
        h.addHistoryEntry(lookup(word));
    h.historyBack();
    h.historyBack();
    ASSERT_EQ(h.position(), 2);

    h.addHistoryEntry(lookup("five"));
    expectState(h, 3, 3, {true, false});
    expectWhole(h.entry(1), "one");
    expectWhole(h.entry(2), "two");
    expectWhole(h.entry(3), "five");
    EXPECT_EQ(h.entry(4), nullptr);

    // Walking afterwards still pairs every text with its own records.
    h.historyBack();
    expectWhole(h.current(), "two");
    h.historyForward();
    expectWhole(h.current(), "five");
}

TEST(ResultHistory, EntriesKeepTheirOwnRecordObject)
{
    ResultHistory h;
    HistoryEntry first = lookup("one");
    const CollectionRef firstRecords = first.records;
    h.addHistoryEntry(first);
    h.addHistoryEntry(lookup("two"));
    h.historyBack();
    EXPECT_EQ(h.current()->records.get(), firstRecords.get());
    EXPECT_NE(h.entry(2)->records.get(), firstRecords.get());
}

// Entries are kept deflated and the records of the entries not shown packed;
// whatever they hold comes back the same, and a result page takes a fraction
// of its size.
TEST(ResultHistory, EntriesComeBackWholeFromTheirCompactForm)
{
    QByteArray text;
    auto records = std::make_shared<Collection>();
    for (int e = 1; e <= 120; ++e) {
        const QString head = QString::fromUtf8("palabra %1 \xC3\xB1" "and\xC3\xBA \xF0\x9F\x93\x96").arg(e);
        text += "  " + head.toUtf8() + "\r\t    1. word; 2. other word\r\t    [Main Dictionary] Google | Images\r";
        records->Add(head, "W");
        records->Add(QStringLiteral("word; other word"), "T");
        records->Add(e % 2 ? QString() : QStringLiteral("with\0nul"), "K");
        records->Add(QStringLiteral("Main Dictionary"), "D");
    }
    records->Add(QStringLiteral("palabra"), "ParolaRicercata");
    QByteArray scrap;
    for (int r = 0; r < 1000; ++r)
        scrap += QByteArray::number(r % 7) + QByteArray(19, char(r % 3));

    ResultHistory h;
    HistoryEntry big;
    big.text = text;
    big.scrap = scrap;
    big.records = records;
    h.addHistoryEntry(big);
    h.packLeft();
    const HistoryEntry* kept = h.entry(1);
    EXPECT_FALSE(kept->text.isPacked()) << "the entry shown stays whole";
    h.addHistoryEntry(lookup("next"));   // the big entry is left
    h.packLeft();
    kept = h.entry(1);
    ASSERT_TRUE(kept->text.isPacked());
    EXPECT_LT(kept->text.storedSize(), text.size() / 4);
    EXPECT_LT(kept->scrap.storedSize(), scrap.size() / 4);
    ASSERT_TRUE(h.historyBack());
    EXPECT_EQ(h.current()->records.get(), records.get()) << "the same object, not a copy";
    EXPECT_EQ(kept->text.bytes(), text);
    EXPECT_EQ(kept->scrap.bytes(), scrap);
    ASSERT_EQ(records->Count(), 481);
    EXPECT_EQ(records->Item(1), QString::fromUtf8("palabra 1 \xC3\xB1" "and\xC3\xBA \xF0\x9F\x93\x96"));
    EXPECT_EQ(records->Key(2), QStringLiteral("T"));
    EXPECT_EQ(records->Item(7), QStringLiteral("with\0nul"));
    EXPECT_EQ(records->Item(480), QStringLiteral("Main Dictionary"));
    EXPECT_EQ(records->Key(481), QStringLiteral("ParolaRicercata"));
    EXPECT_EQ(records->Item(482), QString());

    // Packed again when left, and still taking new items afterwards.
    ASSERT_TRUE(h.historyForward());
    h.packLeft();
    records->Add(QStringLiteral("more"), "X");
    EXPECT_EQ(records->Count(), 482);
    EXPECT_EQ(records->Item(481), QStringLiteral("palabra"));
    EXPECT_EQ(records->Item(482), QStringLiteral("more"));
}

// A pack made elsewhere comes back after the user went on: it goes into its
// entry only while that entry is left and still holds what the pack was made
// from, so no entry ever shows another's bytes and a shown one stays whole.
struct HandBackCase {
    const char* what;
    std::function<void(ResultHistory&)> meanwhile;
    const char* word;   // what entry 2 holds afterwards, whole
    bool textPacked;
    bool recordsPacked;
};

TEST(ResultHistory, APackHandedBackGoesOnlyIntoTheEntryItWasMadeFrom)
{
    const HandBackCase cases[] = {
        {"nothing happened", [](ResultHistory&) {}, "one", true, true},
        {"read meanwhile", [](ResultHistory& h) { expectWhole(h.entry(2), "one"); }, "one", true, true},
        {"shown again", [](ResultHistory& h) { h.historyBack(); }, "one", false, false},
        {"records added to", [](ResultHistory& h) { h.entry(2)->records->Add("late", "X"); }, "one", true, false},
        {"packed here first",
         [](ResultHistory& h) {
             h.historyBack();
             h.historyForward();
             h.packLeft();
         },
         "one", true, true},
        {"dropped and replaced",
         [](ResultHistory& h) {
             h.historyBack();
             h.historyBack();
             h.addHistoryEntry(lookup("ten"));    // in place of "one", as long
             h.addHistoryEntry(lookup("four"));   // "ten" left, not packed
         },
         "ten", false, false},
        {"cleared and refilled",
         [](ResultHistory& h) {
             h.clear();
             for (const char* word : {"ten", "six", "sun"})
                 h.addHistoryEntry(lookup(word));
         },
         "six", false, false},
    };
    for (const HandBackCase& c : cases) {
        SCOPED_TRACE(c.what);
        ResultHistory h;
        h.addHistoryEntry(lookup("zero"));
        h.addHistoryEntry(lookup("one"));
        h.packLeft();
        h.addHistoryEntry(lookup("two"));
        std::vector<HistoryPack> packs = h.takeLeft();
        ASSERT_EQ(packs.size(), 1u);
        ASSERT_EQ(packs[0].entry, 2);
        packs[0].pack();   // as the worker does, the history untouched
        c.meanwhile(h);
        h.adoptPacked(packs[0]);

        const HistoryEntry* e = h.entry(2);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->text.isPacked(), c.textPacked);
        EXPECT_EQ(e->scrap.isPacked(), c.textPacked);
        // Packed records hold no items until they are read again.
        EXPECT_EQ(e->records->itemsToPack().isEmpty(), c.recordsPacked);
        EXPECT_FALSE(h.current()->text.isPacked()) << "the shown entry stays whole";
        const QString word = QString::fromLatin1(c.word);
        EXPECT_EQ(e->searchedWord, word);
        EXPECT_EQ(e->text.bytes(), "  " + word.toUtf8() + "\r");
        EXPECT_EQ(e->scrap.bytes(), styleOf(word));
        EXPECT_EQ(e->records->Item(1), word);
        EXPECT_EQ(e->records->Item(5), word);
    }
}

TEST(ResultHistory, MoreThanNineEntriesWalkToTheEnd)
{
    ResultHistory h;
    for (int i = 1; i <= 12; ++i)
        h.addHistoryEntry(lookup("w" + QString::number(i)));
    while (h.historyBack()) {
    }
    EXPECT_EQ(h.position(), 1);
    for (int i = 2; i <= 12; ++i) {
        ASSERT_TRUE(h.historyForward());
        expectWhole(h.current(), "w" + QString::number(i));
    }
    expectState(h, 12, 12, {true, false});
}

} // namespace
