// A rendered result as the result field shows it: the field's decoding of the
// scrap gives the faces and colours the look-up wrote, on the right characters.
#include "lookup/LookupQuery.h"
#include "lookup/ResultRenderer.h"
#include "mainwindow/Select_Clicked_Word.h"

#include <gtest/gtest.h>

TEST(ResultInField, FieldShowsTheRenderedStyles)
{
    // The font name and size set here are what the renderer writes into every run, so each case
    // below expects Baskerville at 16.
    LookupRequest req;
    req.typedText = "casa";
    req.fontName = "Baskerville";
    req.fontSize = 16;
    req.lineHeight = 19;
    req.ascent = 15;
    // The folded, escaped typed text is what the renderer matches the row against, so both the
    // headword "casa" and the "casa" in the sense come out blue.
    const QString folded = LookupQuery::fold(LookupQuery::escapeString("casa"));
    const LookupResult r =
        ResultRenderer::render(req, folded, {ResultRow{"casa", 2, "1. house; más casa", "Main Dictionary", ""}}, 1);

    Select_Clicked_Word field;
    // The field decodes the scrap itself, and the next check makes sure its text is the rendered
    // bytes unchanged, so positions found in it line up with the scrap's runs.
    field.SetTextAndStyle(r.text, r.scrap);
    const QString text = field.Text();
    ASSERT_EQ(text, QString::fromUtf8(r.text));

    const struct {
        const char* what;
        QString at;          // the character looked at: first occurrence of this text
        int offset;          // within it
        bool bold, italic;
        QColor colour;
    } cases[] = {
        {"headword blanks", "  casa", 0, true, false, QColor(0, 0, 0)},
        {"headword match", "casa\r", 0, true, false, QColor(0, 0, 255)},
        {"sense number", "1. house", 1, true, false, QColor(0, 0, 0)},
        {"blank after it", "1. house", 2, false, false, QColor(0, 0, 0)},
        {"accented word before the match", "más", 1, false, false, QColor(0, 0, 0)},
        {"match after it", "más casa", 4, false, false, QColor(0, 0, 255)},
        {"dictionary name", "[Main", 1, false, true, QColor(0, 180, 0)},
        {"web search", "Google", 0, false, false, QColor(146, 146, 147)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // indexOf gives -1 when the text is absent, so pos falls below offset (for example -1 + 4
        // = 3, which is less than 4), and the assertion stops that case.
        const int pos = int(text.indexOf(c.at)) + c.offset;
        ASSERT_GE(pos, c.offset);
        const ResultFieldModel::Run* run = field.styleAt(pos);
        ASSERT_NE(run, nullptr);
        EXPECT_EQ(run->bold, c.bold);
        EXPECT_EQ(run->italic, c.italic);
        EXPECT_EQ(run->color, c.colour);
        EXPECT_EQ(run->font, "Baskerville");
        EXPECT_EQ(run->size, 16);
    }
}
