// Style runs: merging, normalisation into contiguous runs, the scrap bytes and
// reading a scrap back.
#include "lookup/CStyleData.h"
#include "lookup/MStyledText.h"
#include "lookup/StyleMetrics.h"
#include "lookup/StyleScrap.h"

#include <gtest/gtest.h>

namespace {

const QColor kBlack(0, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kGreen(0, 180, 0);

// Builds a run with black, plain, Baskerville 16 defaults, so each case only spells out what
// differs.
CStyleRun run(qint32 start, qint32 length, QColor colour = kBlack, bool bold = false,
              bool italic = false, const QString& font = "Baskerville", qint32 size = 16)
{
    CStyleRun r(start, length);
    r.TextColor = colour;
    r.Bold = bold;
    r.Italic = italic;
    r.TextFont = font;
    r.TextSize = size;
    return r;
}

// The parts of a run that expectPieces compares; font and size are checked separately where they
// matter.
struct Piece {
    qint32 start, length;
    QColor colour;
    bool bold, italic;
};

void expectPieces(const CStyleData& d, const std::vector<Piece>& want)
{
    // Asserting the count first keeps the at() calls below within range.
    ASSERT_EQ(d.Count(), qint32(want.size()));
    for (size_t k = 0; k < want.size(); ++k) {
        const CStyleRun& r = d.StyleRun.at(qsizetype(k));
        SCOPED_TRACE(testing::Message() << "piece " << k);
        EXPECT_EQ(r.Start, want[k].start);
        EXPECT_EQ(r.Length, want[k].length);
        EXPECT_EQ(r.TextColor, want[k].colour);
        EXPECT_EQ(r.Bold, want[k].bold);
        EXPECT_EQ(r.Italic, want[k].italic);
    }
}

// Appends runs in the given order with no merging, so overlaps survive until deOverlap.
CStyleData listOf(std::initializer_list<CStyleRun> runs)
{
    CStyleData d;
    for (const CStyleRun& r : runs)
        d.append(r);
    return d;
}

}

TEST(CStyleRun, NewRunIsPlainBlackWithoutFont)
{
    CStyleRun r(4, 7);
    EXPECT_EQ(r.Start, 4);
    EXPECT_EQ(r.Length, 7);
    EXPECT_EQ(r.TextFont, QString());
    EXPECT_EQ(r.TextColor, kBlack);
    EXPECT_FALSE(r.Bold);
    EXPECT_FALSE(r.Italic);
    EXPECT_EQ(r.TextSize, 0);
}

// Within the later run's span, colour, font and size come from it while bold is combined with the
// earlier run's. A spans 0 to 10 and B spans 3 to 5, giving pieces 0-3, 3-5 and 5-10, with B's
// Geneva 20 only on the middle piece.
TEST(CStyleRun, SumSplitsAroundTheLaterRun)
{
    // A inside-out: bold black A with blue B in its middle; A's font on the
    // outer pieces, B's on the middle one.
    CStyleRun a = run(0, 10, kBlack, true, false, "Times", 12);
    CStyleRun b = run(3, 2, kBlue, false, false, "Geneva", 20);
    CStyleData s = a.sum(b);
    expectPieces(s, {{0, 3, kBlack, true, false}, {3, 2, kBlue, true, false}, {5, 5, kBlack, true, false}});
    EXPECT_EQ(s.StyleRun[0].TextFont, "Times");
    EXPECT_EQ(s.StyleRun[1].TextFont, "Geneva");
    EXPECT_EQ(s.StyleRun[1].TextSize, 20);
    EXPECT_EQ(s.StyleRun[2].TextFont, "Times");
    EXPECT_EQ(s.StyleRun[2].TextSize, 12);
    EXPECT_EQ(a, run(0, 10, kBlack, true, false, "Times", 12));   // operands untouched

    expectPieces(run(0, 5, kBlack, true).sum(run(0, 3, kBlue)),
                 {{0, 3, kBlue, true, false}, {3, 2, kBlack, true, false}});
    // Over the same span, italic from the earlier run and bold from the later run are both kept.
    expectPieces(run(2, 4, kBlack, false, true).sum(run(2, 4, kGreen, true)),
                 {{2, 4, kGreen, true, true}});
    // The later run ends after the earlier one: the tail is the later run's alone.
    expectPieces(run(0, 2, kBlack, true).sum(run(0, 3, kBlue)),
                 {{0, 2, kBlue, true, false}, {2, 1, kBlue, false, false}});
}

TEST(CStyleData, DeOverlapCases)
{
    struct Case {
        const char* name;
        CStyleData in;
        std::vector<Piece> out;
    };
    // Output runs are contiguous, in start order, and gaps get a plain black run. "three deep"
    // traces as follows: bold 0-8, bold 2-4 and blue 2-5 give 0-2 bold, 2-4 blue bold, 4-5 blue
    // bold (bold from the outer run) and 5-8 bold. In the last case, blue italic 2-8 takes over
    // green from 2 on, and the bold run at 3-4 picks up italic from it.
    const std::vector<Case> cases = {
        {"empty", CStyleData(), {}},
        {"single run untouched", listOf({run(5, 3, kBlue)}), {{5, 3, kBlue, false, false}}},
        {"blue inside bold",
         listOf({run(0, 10, kBlack, true), run(3, 2, kBlue)}),
         {{0, 3, kBlack, true, false}, {3, 2, kBlue, true, false}, {5, 5, kBlack, true, false}}},
        {"same start, shorter later run",
         listOf({run(0, 5, kBlack, true), run(0, 3, kBlue)}),
         {{0, 3, kBlue, true, false}, {3, 2, kBlack, true, false}}},
        {"same start and length",
         listOf({run(0, 4, kBlack, false, true), run(0, 4, kGreen, true)}),
         {{0, 4, kGreen, true, true}}},
        {"gap filled with a plain run",
         listOf({run(0, 3, kBlue, true), run(5, 2, kGreen)}),
         {{0, 3, kBlue, true, false}, {3, 2, kBlack, false, false}, {5, 2, kGreen, false, false}}},
        {"touching runs stay",
         listOf({run(0, 3, kBlue), run(3, 4, kGreen)}),
         {{0, 3, kBlue, false, false}, {3, 4, kGreen, false, false}}},
        {"three blue runs in one bold run",
         listOf({run(0, 10, kBlack, true), run(1, 1, kBlue), run(3, 1, kBlue), run(5, 1, kBlue)}),
         {{0, 1, kBlack, true, false}, {1, 1, kBlue, true, false}, {2, 1, kBlack, true, false},
          {3, 1, kBlue, true, false}, {4, 1, kBlack, true, false}, {5, 1, kBlue, true, false},
          {6, 4, kBlack, true, false}}},
        // A search for "12." over the sense number "12.": the bold number run
        // covers the digits, the blue match goes on over the period.
        {"match ends after a sense number",
         listOf({run(0, 2, kBlack, true), run(0, 3, kBlue)}),
         {{0, 2, kBlue, true, false}, {2, 1, kBlue, false, false}}},
        // Headword "1.5 kg" searched as "1.5": bold headword, bold "1.", blue
        // match starting inside the number run.
        {"three deep",
         listOf({run(0, 8, kBlack, true), run(2, 2, kBlack, true), run(2, 3, kBlue)}),
         {{0, 2, kBlack, true, false}, {2, 2, kBlue, true, false}, {4, 1, kBlue, true, false},
          {5, 3, kBlack, true, false}}},
        {"later run reaching past two others",
         listOf({run(0, 4, kGreen), run(2, 6, kBlue, false, true), run(3, 1, kBlack, true)}),
         {{0, 2, kGreen, false, false}, {2, 1, kBlue, false, true}, {3, 1, kBlack, true, true},
          {4, 4, kBlue, false, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CStyleData d = c.in;
        d.deOverlap();
        expectPieces(d, c.out);
        // Each run must start where the previous one ends, so no gap or overlap remains.
        for (qsizetype k = 1; k < d.StyleRun.size(); ++k)
            EXPECT_EQ(d.StyleRun[k].Start, d.StyleRun[k - 1].end());
    }
}

TEST(CStyleData, GapTakesTheLeftRunsFontAndSize)
{
    // The filled gap 3-5 is plain black, as the gap case above shows, but takes Times 12 from the
    // run on its left, not Geneva 20 from the right.
    CStyleData d = listOf({run(0, 3, kBlue, true, true, "Times", 12), run(5, 2, kGreen, false, false, "Geneva", 20)});
    d.deOverlap();
    ASSERT_EQ(d.Count(), 3);
    EXPECT_EQ(d.StyleRun[1].TextFont, "Times");
    EXPECT_EQ(d.StyleRun[1].TextSize, 12);
}

TEST(CStyleData, InsertManyPlacesRunsTogetherAtIndex)
{
    CStyleData d = listOf({run(0, 1), run(9, 1)});
    // The inserted runs go in at index 1 in their own order, and the run that was at 1 moves to
    // index 3; nothing is re-sorted by start.
    d.insertMany(1, listOf({run(1, 2, kBlue), run(3, 6, kGreen)}));
    ASSERT_EQ(d.Count(), 4);
    EXPECT_EQ(d.StyleRun[1].TextColor, kBlue);
    EXPECT_EQ(d.StyleRun[2].TextColor, kGreen);
    EXPECT_EQ(d.StyleRun[3].Start, 9);
}

TEST(CStyleData, BinaryDataBytes)
{
    // An empty list writes no bytes at all, not even a count.
    const FixedStyleMetrics metrics(19, 15);
    EXPECT_EQ(CStyleData().BinaryData(metrics), QByteArray());

    CStyleRun grey = run(0x01020304, 5, QColor(146, 146, 147), true, true, "Baskerville", 16);
    const QByteArray one = listOf({grey}).BinaryData(metrics);
    // The layout is a 2-byte count followed by 20 bytes per run, big-endian: a 4-byte start, then
    // 0013 and 000f (the metrics' 19 and 15), 0400 (1024, Baskerville's ID checked below), 03, 00,
    // 0010 (size 16), and three 16-bit channels that hold each colour value in their high byte, so
    // 146 becomes 9200.
    const QByteArray want = QByteArray::fromHex("0001"
                                                "01020304" "0013" "000f" "0400" "03" "00" "0010"
                                                "9200" "9200" "9300");
    EXPECT_EQ(one.toHex(), want.toHex());
    EXPECT_EQ(one.size(), 22);

    const QByteArray two = listOf({run(0, 3, kBlue), run(3, 1, QColor(255, 255, 255))}).BinaryData(metrics);
    // 42 bytes is 2 plus 2 runs of 20.
    ASSERT_EQ(two.size(), 42);
    EXPECT_EQ(two.left(2).toHex(), "0002");
    // Bytes 14 to 19 of a record are the colour; blue gives 0000, 0000, ff00.
    EXPECT_EQ(two.mid(2 + 14, 6).toHex(), "00000000ff00");
    EXPECT_EQ(two.mid(22 + 14, 6).toHex(), "ff00ff00ff00");   // 255 widens to FF00, not FFFF
    // Offset 10 of the second record reads 0000 for a plain run, where the bold italic run above
    // had 03 00.
    EXPECT_EQ(two.mid(22 + 10, 2).toHex(), "0000");
}

TEST(MStyledText, FontFamilyIDsAreStableAndMapBack)
{
    // Known names have fixed IDs and the empty name is 0. An unlisted name gets an ID of 0x4000 or
    // above that repeats on each call, differs from other names and maps back through
    // FontFamilyName; an ID never handed out, such as 999, gives a null string.
    EXPECT_EQ(MStyledText::GetFontFamilyID("Baskerville"), 1024);
    EXPECT_EQ(MStyledText::GetFontFamilyID("Helvetica"), 21);
    EXPECT_EQ(MStyledText::GetFontFamilyID(""), 0);
    const qint16 other = MStyledText::GetFontFamilyID("Some Unlisted Face");
    EXPECT_EQ(other, MStyledText::GetFontFamilyID("Some Unlisted Face"));
    EXPECT_GE(other, 0x4000);
    EXPECT_NE(other, MStyledText::GetFontFamilyID("Some Unlisted Face 2"));
    EXPECT_EQ(MStyledText::FontFamilyName(other), "Some Unlisted Face");
    EXPECT_EQ(MStyledText::FontFamilyName(1024), "Baskerville");
    EXPECT_EQ(MStyledText::FontFamilyName(999), QString());
}

TEST(StyleScrap, DecodeGivesBackWhatWasWritten)
{
    CStyleData d = listOf({run(1, 2, kBlack, true), run(3, 5, kBlue, true), run(8, 25),
                           run(33, 22, kGreen, false, true), run(55, 15, QColor(146, 146, 147))});
    // With 71 text bytes, the last run, written as start 55 and length 15, comes back with length
    // 16 (71 minus 55), because its length is taken from the text size.
    const auto runs = StyleScrap::decode(d.BinaryData(FixedStyleMetrics(19, 15)), 71);
    ASSERT_TRUE(runs.has_value());
    ASSERT_EQ(runs->size(), 5);
    for (qsizetype k = 0; k < 4; ++k)
        EXPECT_EQ(runs->at(k), d.StyleRun.at(k)) << k;
    EXPECT_EQ(runs->at(4).Length, 16);   // the last run reaches to the end of the text
    EXPECT_EQ(runs->at(4).TextColor, QColor(146, 146, 147));
}

TEST(StyleScrap, DecodeRejectsMalformedScraps)
{
    const FixedStyleMetrics m(19, 15);
    const QByteArray good = listOf({run(0, 3), run(3, 4, kBlue)}).BinaryData(m);
    ASSERT_TRUE(StyleScrap::decode(good, 7).has_value());
    // An empty scrap with no text is an empty list, not a failure, while a 2-byte scrap with count
    // zero is rejected.
    EXPECT_TRUE(StyleScrap::decode(QByteArray(), 0).value().isEmpty());

    QByteArray countTooHigh = good;
    // The count is big-endian, so byte 1 is its low byte: 2 becomes 3 with only two records
    // present.
    countTooHigh[1] = 3;
    QByteArray negativeCount = good;
    // Setting the high byte to FF makes the count negative as a signed 16-bit value.
    negativeCount[0] = char(0xFF);
    QByteArray startsFalling = listOf({run(3, 4), run(0, 3)}).BinaryData(m);
    QByteArray negativeStart = listOf({run(-1, 4)}).BinaryData(m);
    const struct {
        const char* name;
        QByteArray scrap;
        qsizetype textBytes;
    } bad[] = {
        {"one byte", QByteArray(1, '\0'), 7},
        {"count zero", QByteArray(2, '\0'), 7},
        {"count says three", countTooHigh, 7},
        {"negative count", negativeCount, 7},
        {"truncated", good.left(good.size() - 1), 7},
        {"trailing byte", good + QByteArray(1, '\0'), 7},
        {"run beyond the text", good, 3},
        {"starts not rising", startsFalling, 7},
        {"negative start", negativeStart, 7},
    };
    for (const auto& b : bad)
        EXPECT_FALSE(StyleScrap::decode(b.scrap, b.textBytes).has_value()) << b.name;
}
