// Rendering of found rows: text bytes, style runs, scrap and records.
#include "lookup/LookupQuery.h"
#include "lookup/ResultRenderer.h"

#include <gtest/gtest.h>

namespace {

// Style run colours as the renderer writes them. The scrap stores each 8-bit component in the high
// byte of a 16-bit word, so green 180 shows up as b400 and grey as 9200 9200 9300.
const QColor kBlack(0, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kGreen(0, 180, 0);
const QColor kGrey(146, 146, 147);
// The gap between two entries is "\r", three blanks, 77 underscores and "\r\r", 83 bytes in all.
// That is the length of the plain separator run checked in TwoEntriesWithSeparator.
const QByteArray kSeparator = "\r   " + QByteArray(77, '_') + "\r\r";

// Every style run and scrap entry is checked against this font, size, line height and ascent. In
// the scrap, 16 appears as 0010, 19 as 0013 and 15 as 000f.
LookupRequest request(const QString& word, int kind)
{
    LookupRequest r;
    r.typedText = word;
    r.kind = kind;
    r.fontName = "Baskerville";
    r.fontSize = 16;
    r.lineHeight = 19;
    r.ascent = 15;
    return r;
}

ResultRow row(const QString& original, const QString& translated, const QString& book = "Main Dictionary",
              const QString& alt = QString())
{
    // Every row gets the same second field, 2; alt is the key that ends up in the row's "K"
    // record.
    return ResultRow{original, 2, translated, book, alt};
}

// Folds the trimmed, escaped word before handing it to the renderer. A negative count means "as
// many as the rows given", so found stays 0.
LookupResult render(const QString& word, int kind, const std::vector<ResultRow>& rows, int count = -1)
{
    const QString folded = LookupQuery::fold(LookupQuery::escapeString(word.trimmed()));
    return ResultRenderer::render(request(word, kind), folded, rows, count < 0 ? int(rows.size()) : count);
}

struct Piece {
    qint32 start, length;
    QColor colour;
    bool bold, italic;
};

// Checks the number of runs first, then each run's offset, length, colour and weight. It also
// checks the font and size that request() sets.
void expectRuns(const CStyleData& d, const std::vector<Piece>& want)
{
    ASSERT_EQ(d.Count(), qint32(want.size()));
    for (size_t k = 0; k < want.size(); ++k) {
        const CStyleRun& r = d.StyleRun.at(qsizetype(k));
        SCOPED_TRACE(testing::Message() << "run " << k << " at " << r.Start);
        EXPECT_EQ(r.Start, want[k].start);
        EXPECT_EQ(r.Length, want[k].length);
        EXPECT_EQ(r.TextColor, want[k].colour);
        EXPECT_EQ(r.Bold, want[k].bold);
        EXPECT_EQ(r.Italic, want[k].italic);
        EXPECT_EQ(r.TextFont, "Baskerville");
        EXPECT_EQ(r.TextSize, 16);
    }
}

// The collection counts from 1, so the loop runs from 1 to Count() inclusive.
QList<std::pair<QString, QString>> items(const CollectionRef& c)
{
    QList<std::pair<QString, QString>> out;
    for (int i = 1; i <= c->Count(); ++i)
        out.append({c->Key(i), c->Item(i)});
    return out;
}

// The blue runs of a result, as the text they cover.
QList<QByteArray> blueTexts(const LookupResult& r)
{
    QList<QByteArray> out;
    // Run offsets are byte positions in the UTF-8 text, so mid() yields exactly the highlighted
    // bytes.
    for (const CStyleRun& run : r.runs.StyleRun)
        if (run.TextColor == kBlue)
            out << r.text.mid(run.Start, run.Length);
    return out;
}

// Takes only runs starting at or after from, so a caller can skip the bold headword line.
QList<QByteArray> boldTexts(const LookupResult& r, qint32 from)
{
    QList<QByteArray> out;
    for (const CStyleRun& run : r.runs.StyleRun)
        if (run.Bold && run.Start >= from)
            out << r.text.mid(run.Start, run.Length);
    return out;
}

}

TEST(ResultRenderer, OneEntryByteForByte)
{
    // "más" before the second match: its offset counts á as two bytes.
    const LookupResult r = render("casa", 0, {row("casa", "house; más casa")});
    ASSERT_EQ(r.error(), LookupError::None);
    EXPECT_EQ(r.displayed, 1);
    EXPECT_EQ(r.found, 0);
    // Each "; "-separated sense gets its own line, opened by "\r\t" and four blanks. The book line
    // and the two search links follow, and a "\r" opens and closes the entry.
    EXPECT_EQ(r.text, QByteArray("\r"
                                 "  casa"
                                 "\r\t    house"
                                 "\r\t    m\xC3\xA1s casa"
                                 "\r\t    [Main Dictionary] "
                                 "Google | Images"
                                 "\r"));
    // Worked offsets: the two blanks sit at 1 and "casa" at 3..6. The 22 plain bytes "\r\t
    // house\r\t    más " (á is two bytes) put the second "casa" at 29. "\r\t" is at 33, the green
    // "    [Main Dictionary] " (22 bytes) at 35, and the grey links at 57.
    expectRuns(r.runs, {{1, 2, kBlack, true, false},
                        {3, 4, kBlue, true, false},
                        {7, 22, kBlack, false, false},
                        {29, 4, kBlue, false, false},
                        {33, 2, kBlack, false, false},
                        {35, 22, kGreen, false, true},
                        {57, 15, kGrey, false, false}});
    // The scrap is a 2-byte run count followed by 20 bytes per run. Each entry holds a 4-byte
    // start, line height, ascent, a fixed 0400, a style byte (01 bold, 02 italic, 00 plain), a pad
    // byte, the size and three colour words.
    EXPECT_EQ(r.scrap.size(), 2 + 20 * 7);
    EXPECT_EQ(r.scrap.left(2 + 20).toHex(), "0007" "00000001" "0013" "000f" "0400" "01" "00" "0010" "0000" "0000" "0000");
    // Entry 3 is the blue match at 0x1d = 29, entry 5 the italic green book line at 0x23 = 35, and
    // entry 6 the grey links at 0x39 = 57.
    EXPECT_EQ(r.scrap.mid(2 + 20 * 3, 20).toHex(), "0000001d" "0013" "000f" "0400" "00" "00" "0010" "0000" "0000" "ff00");
    EXPECT_EQ(r.scrap.mid(2 + 20 * 5, 20).toHex(), "00000023" "0013" "000f" "0400" "02" "00" "0010" "0000" "b400" "0000");
    EXPECT_EQ(r.scrap.mid(2 + 20 * 6, 20).toHex(), "00000039" "0013" "000f" "0400" "00" "00" "0010" "9200" "9200" "9300");

    // Each row gives four records: headword, whole translation, alt key and source book name. One
    // last record holds the typed word.
    const QList<std::pair<QString, QString>> records = {
        {"W", "casa"}, {"T", "house; más casa"}, {"K", ""}, {"D", "Main Dictionary"}, {"ParolaRicercata", "casa"}};
    EXPECT_EQ(items(r.records), records);
}

TEST(ResultRenderer, TwoEntriesWithSeparator)
{
    const LookupResult r = render("apple", 0, {row("apple", "manzana; poma"), row("apple tree", "manzano", "Slang", "pomme")});
    // The second entry has no leading "\r" because the separator already ends with "\r\r".
    const QByteArray first = "\r  apple\r\t    manzana\r\t    poma\r\t    [Main Dictionary] Google | Images";
    const QByteArray second = "  apple tree\r\t    manzano\r\t    [Slang] Google | Images\r";
    EXPECT_EQ(r.text, first + kSeparator + second);
    const qint32 s = qint32(first.size());            // the separator's first byte
    const qint32 h = s + qint32(kSeparator.size());   // the second headword line
    EXPECT_EQ(s, 70);
    // In the second headword only "apple" is blue, while " tree" stays bold black at h + 7. The 15
    // bytes at h + 12 are "\r\t    manzano\r\t".
    expectRuns(r.runs, {{1, 2, kBlack, true, false},
                        {3, 5, kBlue, true, false},
                        {8, 25, kBlack, false, false},
                        {33, 22, kGreen, false, true},
                        {55, 15, kGrey, false, false},
                        {70, 83, kBlack, false, false},   // separator: a plain gap
                        {h, 2, kBlack, true, false},
                        {h + 2, 5, kBlue, true, false},
                        {h + 7, 5, kBlack, true, false},
                        {h + 12, 15, kBlack, false, false},
                        {h + 27, 12, kGreen, false, true},
                        {h + 39, 15, kGrey, false, false}});
    const QList<std::pair<QString, QString>> records = {
        {"W", "apple"},      {"T", "manzana; poma"}, {"K", ""},      {"D", "Main Dictionary"},
        {"W", "apple tree"}, {"T", "manzano"},       {"K", "pomme"}, {"D", "Slang"},
        {"ParolaRicercata", "apple"}};
    EXPECT_EQ(items(r.records), records);
}

TEST(ResultRenderer, DisplayLimitOf120)
{
    std::vector<ResultRow> rows;
    for (int i = 0; i < 121; ++i)
        rows.push_back(row(QString("word%1").arg(i), "x"));
    const struct {
        int count;
        qint32 displayed, found;
    } cases[] = {{120, 120, 0}, {121, 120, 121}, {5000, 120, 5000}};
    for (const auto& c : cases) {
        const LookupResult r = render("word", 0, rows, c.count);
        EXPECT_EQ(r.displayed, c.displayed) << c.count;
        EXPECT_EQ(r.found, c.found) << c.count;
        EXPECT_EQ(r.text.count("[Main Dictionary]"), 120) << c.count;
        // There are 4 records for each of the 120 shown rows plus the typed-word record; the 121st
        // row, "word120", is never rendered.
        EXPECT_EQ(r.records->Count(), 4 * 120 + 1) << c.count;
        EXPECT_FALSE(r.text.contains("word120"));
    }
    // No rows with a count of 0 is reported as an error rather than as an empty text.
    EXPECT_EQ(render("word", 0, {}, 0).error(), LookupError::NotFound);
}

TEST(ResultRenderer, HighlightNeighbourRulePerKind)
{
    const struct {
        int kind;
        const char* translation;
        QList<QByteArray> blue;
    } cases[] = {
        {0, "the art", {"art"}},
        {0, "start", {}},
        {0, "arts", {"art"}},
        {0, "(art)", {"art"}},
        {0, "caf\xC3\xA9" "art", {"art"}},   // a byte of a multi-byte letter is no letter
        {1, "start; the art", {"art"}},        // the separator row searches as "begin with"
        {2, "the art", {"art"}},
        {2, "arts", {}},
        {2, "start", {}},
        {2, "art.", {"art"}},
        {3, "start; arts; the art", {"art", "art", "art"}},
        {0, "ART", {"ART"}},                   // without regard to case
    };
    for (const auto& c : cases) {
        const LookupResult r = render("art", c.kind, {row("zz", QString::fromUtf8(c.translation))});
        EXPECT_EQ(blueTexts(r), c.blue) << c.kind << " " << c.translation;
    }
}

TEST(ResultRenderer, SenseNumbers)
{
    // 12. bolds the two digits, not the period; in 21. the pattern finds "1.".
    const LookupResult r = render("zz", 0, {row("zz", "1. one; 12. twelve; 21. twenty-one")});
    // The body begins at the first "\r\t", which leaves out the bold headword run.
    const qint32 body = qint32(r.text.indexOf("\r\t"));
    EXPECT_EQ(boldTexts(r, body), (QList<QByteArray>{"1.", "12", "1."}));
}

TEST(ResultRenderer, MatchOverASenseNumber)
{
    // The blue match "12." goes on over the period that the bold run leaves out.
    const LookupResult r = render("12.", 3, {row("zz", "12. doce")});
    // Kind 3 finds "12." anywhere. The match is split where the sense-number bold ends, giving a
    // 2-byte blue bold run and a 1-byte blue plain run.
    const qint32 at = qint32(r.text.indexOf("12."));
    bool seen = false;
    for (const CStyleRun& run : r.runs.StyleRun) {
        if (run.Start == at) {
            EXPECT_EQ(run.Length, 2);
            EXPECT_TRUE(run.Bold);
            EXPECT_EQ(run.TextColor, kBlue);
        }
        if (run.Start == at + 2) {
            seen = true;
            EXPECT_EQ(run.Length, 1);
            EXPECT_FALSE(run.Bold);
            EXPECT_EQ(run.TextColor, kBlue);
        }
    }
    EXPECT_TRUE(seen);
}

TEST(ResultRenderer, DictionaryLineIsNeverSearchedAndShowsCaptions)
{
    LookupRequest req = request("book", 3);
    req.phraseBookCaption = "Libro de frases";
    const QString folded = LookupQuery::fold(LookupQuery::escapeString("book"));
    // Kind 3 would mark "book" anywhere, yet only the translation's "book" turns blue. The caption
    // replaces the shown book name, while the "D" record keeps "Phrase Book".
    const LookupResult r = ResultRenderer::render(req, folded, {row("zz", "a book", "Phrase Book")}, 1);
    EXPECT_TRUE(r.text.contains("    [Libro de frases] Google | Images"));
    EXPECT_EQ(blueTexts(r), QList<QByteArray>{"book"});
    EXPECT_EQ(items(r.records).at(3), std::make_pair(QString("D"), QString("Phrase Book")));
}

TEST(ResultRenderer, AccentedHeadwordFoundByPlainWord)
{
    // Folding lets "arbol" match "Árbol", and the blue run spans the headword's five letters as
    // six bytes.
    const LookupResult r = render("arbol", 0, {row("Árbol", "tree")});
    EXPECT_EQ(blueTexts(r), QList<QByteArray>{"\xC3\x81rbol"});
}

TEST(ResultRenderer, RowFoundByItsKeyShowsTheSourceHeadwordUnmarked)
{
    // "gray" finds "grey" by its American key: the headword stays the
    // source's, nothing in the shown text is marked, the key is a record.
    const LookupResult r = render("gray", 2, {row("grey", "gris", "Main Dictionary", "gray ")});
    EXPECT_TRUE(r.text.startsWith("\r  grey\r")) << r.text.toStdString();
    EXPECT_FALSE(r.text.contains("gray"));
    EXPECT_TRUE(blueTexts(r).isEmpty());
    EXPECT_EQ(items(r.records).at(2), std::make_pair(QString("K"), QString("gray ")));
}
