// The result field: text and scrap applied as the model built them (UTF-8
// offsets, CR line breaks), colours and faces answered from its own model,
// an unusable scrap shown unstyled, and the scroll position.
#include "lookup/CStyleData.h"
#include "mainwindow/Select_Clicked_Word.h"

#include <QTest>
#include <QThread>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <functional>
#include <gtest/gtest.h>
#include <thread>

namespace {

const QColor kBlack(0, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kGreen(0, 128, 0);
const QColor kWebGrey(146, 146, 147);

struct Entry
{
    QByteArray text;
    CStyleData runs;
};

qint32 bytesBefore(const QByteArray& text, const char* piece)
{
    const qsizetype at = text.indexOf(piece);
    EXPECT_GE(at, 0) << piece;
    return qint32(at);
}

CStyleRun styled(qint32 start, qint32 length, QColor colour, bool bold, bool italic)
{
    CStyleRun r(start, length);
    r.TextFont = QStringLiteral("Baskerville");
    r.TextSize = 16;
    r.TextColor = colour;
    r.Bold = bold;
    r.Italic = italic;
    return r;
}

// One dictionary entry as the look-up renders it: an accented bold headword
// holding a blue match, a sense line, the green italic dictionary name and
// the grey web-search texts.
Entry oneEntry()
{
    Entry e;
    e.text = QByteArray("\r") + "café casa" + "\r\t1. house; home" + "\r\t    [Main Dictionary] "
             + "Google | Images" + "\r";
    const qint32 head = bytesBefore(e.text, "café");
    const qint32 match = bytesBefore(e.text, "casa");
    const qint32 name = bytesBefore(e.text, "    [Main");
    const qint32 web = bytesBefore(e.text, "Google");
    e.runs.append(styled(0, head, kBlack, false, false));
    e.runs.append(styled(head, 10, kBlack, true, false));    // "café casa" is 10 bytes
    e.runs.append(styled(match, 4, kBlue, false, false));
    e.runs.append(styled(head + 10, name - head - 10, kBlack, false, false));
    e.runs.append(styled(name, web - name, kGreen, false, true));
    e.runs.append(styled(web, 15, kWebGrey, false, false));
    e.runs.deOverlap();
    return e;
}

TEST(ResultFieldModel, ByteOffsetsBecomeCharacterPositions)
{
    const QByteArray text = "más café\r\xF0\x9F\x98\x80x";
    EXPECT_EQ(ResultFieldModel::positionOfByte(text, 0), 0);
    EXPECT_EQ(ResultFieldModel::positionOfByte(text, 3), 2) << "á takes two bytes";
    EXPECT_EQ(ResultFieldModel::positionOfByte(text, 2), 2) << "inside á counts á";
    EXPECT_EQ(ResultFieldModel::positionOfByte(text, 11), 9) << "after é and the CR";
    EXPECT_EQ(ResultFieldModel::positionOfByte(text, 15), 11) << "an emoji is two UTF-16 units";
    EXPECT_EQ(ResultFieldModel::positionOfByte(text, 99), 12);
}

// A damaged start-up snapshot may hold ill-formed UTF-8; positions must
// match the text as Qt decodes it (each stray byte one U+FFFD), else runs
// land past the text's end. Found by fuzzing ("\xF2i" counted 3, shows as 2).
TEST(ResultFieldModel, IllFormedBytesCountAsTheDecodedTextShowsThem)
{
    const char* const sequences[] = {
        "F269", "F0808080", "C080", "C1BF", "EDA080", "F4908080", "F5808080", "E282", "E28261", "80",
        "8080", "F09F98", "F09F9861", "C3", "FF", "E08080", "F08F8080", "E0A080", "F0908080", "C280",
        "EFBFBE", "F09F9880",
    };
    for (const char* hex : sequences) {
        const QByteArray text = "a" + QByteArray::fromHex(hex) + "b";
        const int decoded = int(QString::fromUtf8(text).size());
        EXPECT_EQ(ResultFieldModel::positionOfByte(text, text.size()), decoded) << hex;
        EXPECT_EQ(ResultFieldModel::positionOfByte(text, text.size() - 1), decoded - 1) << hex;
    }
}

class ResultFieldTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        field.setTextFont(QFont(QStringLiteral("Baskerville"), 16));
        field.setReadOnly(true);
        field.resize(681, 265);
    }
    int pos(const char* piece) const { return int(field.Text().indexOf(QString::fromUtf8(piece))); }
    QTextCharFormat shownFormat(int position) const
    {
        QTextCursor c(field.textEditor()->document());
        c.setPosition(position + 1);   // the format of the character before
        return c.charFormat();
    }
    Select_Clicked_Word field;
};

TEST_F(ResultFieldTest, ScrapGivesTheModelsColoursAndFaces)
{
    const Entry e = oneEntry();
    field.SetTextAndStyle(e.text, e.runs.BinaryData());
    ASSERT_EQ(field.Text(), QString::fromUtf8(e.text));

    struct Want
    {
        const char* what;
        int position;
        QColor colour;
        bool bold, italic;
    };
    const Want wants[] = {
        {"headword", pos("café"), kBlack, true, false},
        {"accented letter of the headword", pos("é"), kBlack, true, false},
        {"match inside the headword", pos("casa"), kBlue, true, false},
        {"last letter of the match", pos("casa") + 3, kBlue, true, false},
        {"sense", pos("house"), kBlack, false, false},
        {"dictionary name", pos("[Main"), kGreen, false, true},
        {"web search text", pos("Google"), kWebGrey, false, false},
        {"image search text", pos("Images") + 5, kWebGrey, false, false},
    };
    for (const Want& w : wants) {
        SCOPED_TRACE(w.what);
        const ResultFieldModel::Run* run = field.styleAt(w.position);
        ASSERT_NE(run, nullptr);
        EXPECT_EQ(run->color, w.colour);
        EXPECT_EQ(run->bold, w.bold);
        EXPECT_EQ(run->italic, w.italic);
        EXPECT_EQ(run->font, QStringLiteral("Baskerville"));
        EXPECT_EQ(run->size, 16);

        const QTextCharFormat shown = shownFormat(w.position);
        EXPECT_EQ(shown.foreground().color(), w.colour) << "what the widget draws";
        EXPECT_EQ(shown.fontWeight() >= QFont::Bold, w.bold);
        EXPECT_EQ(shown.fontItalic(), w.italic);
        EXPECT_EQ(shown.intProperty(QTextFormat::FontPixelSize), 16) << "sizes are 72-dpi points: pixels";
    }
}

TEST_F(ResultFieldTest, CarriageReturnsBecomeParagraphsWithoutMovingPositions)
{
    const Entry e = oneEntry();
    field.SetTextAndStyle(e.text, e.runs.BinaryData());
    QTextDocument* doc = field.textEditor()->document();
    EXPECT_EQ(doc->blockCount(), int(e.text.count('\r')) + 1);
    EXPECT_EQ(doc->characterCount() - 1, field.Text().size());
    // The widget's selection is the model's: select the match and read it back.
    field.setSelStart(pos("casa"));
    field.setSelLength(4);
    EXPECT_EQ(field.SelText(), QStringLiteral("casa"));
    EXPECT_EQ(field.SelTextColor(), kBlue);
}

TEST_F(ResultFieldTest, ColourAtTheCaretIsThatOfTheCharacterBeforeIt)
{
    const Entry e = oneEntry();
    field.SetTextAndStyle(e.text, e.runs.BinaryData());
    field.setSelStart(pos("Google") + 1);
    EXPECT_EQ(field.SelTextColor(), kWebGrey);
    field.setSelStart(pos("Google"));
    EXPECT_EQ(field.SelTextColor(), kGreen) << "the caret right after the name";
}

TEST_F(ResultFieldTest, UnusableScrapShowsTheTextUnstyled)
{
    const Entry e = oneEntry();
    const QByteArray good = e.runs.BinaryData();
    QByteArray pastTheEnd = good;
    pastTheEnd[2 + 20 * (e.runs.Count() - 1) + 3] = char(0x7F);   // last run starts past the text
    const QByteArray cases[] = {good.left(good.size() - 1), good + "x", pastTheEnd, QByteArray("\x00", 1)};
    for (const QByteArray& scrap : cases) {
        field.SetTextAndStyle(e.text, scrap);
        EXPECT_EQ(field.Text(), QString::fromUtf8(e.text));
        EXPECT_TRUE(field.model().runs().isEmpty());
        EXPECT_EQ(field.styleAt(pos("casa")), nullptr);
        EXPECT_EQ(field.SelTextColor(), kBlack);
    }
}

TEST_F(ResultFieldTest, PlainTextReplacesTextAndRuns)
{
    const Entry e = oneEntry();
    field.SetTextAndStyle(e.text, e.runs.BinaryData());
    field.setText(QString());
    EXPECT_TRUE(field.Text().isEmpty());
    EXPECT_TRUE(field.model().runs().isEmpty());
    EXPECT_TRUE(field.textEditor()->document()->isEmpty());
}

TEST_F(ResultFieldTest, ScrollPositionZeroShowsTheTop)
{
    QByteArray text;
    for (int i = 0; i < 200; ++i)
        text += "line " + QByteArray::number(i) + "\r";
    field.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&field));
    field.SetTextAndStyle(text, QByteArray());
    field.setScrollPosition(40);
    EXPECT_EQ(field.ScrollPosition(), 40);
    field.setScrollPosition(0);
    EXPECT_EQ(field.ScrollPosition(), 0);
}

// A look-up's worker makes the field's document ahead; shown, it is that
// document, with the same text and styles as one the field makes itself. One
// made with another look than the field's now, in any part, is not used.
TEST_F(ResultFieldTest, DocumentMadeOnTheWorkerShowsTheSameResult)
{
    const Entry e = oneEntry();
    const QByteArray scrap = e.runs.BinaryData();
    const DocumentLook look = field.look();
    std::unique_ptr<ResultFieldDocument::Prepared> prepared;
    QThread* fieldThread = field.thread();
    std::thread worker([&] { prepared = ResultFieldDocument::prepare(e.text, scrap, look, fieldThread); });
    worker.join();
    ASSERT_TRUE(prepared && prepared->document);
    QTextDocument* made = prepared->document.get();
    EXPECT_EQ(made->thread(), fieldThread);

    field.SetTextAndStyle(e.text, scrap, std::move(prepared));
    EXPECT_EQ(field.textEditor()->document(), made);
    EXPECT_EQ(field.Text(), QString::fromUtf8(e.text));
    EXPECT_EQ(field.textEditor()->toPlainText(), QString::fromUtf8(e.text).replace(u'\r', u'\n'));
    ASSERT_NE(field.styleAt(pos("casa")), nullptr);
    EXPECT_EQ(field.styleAt(pos("casa"))->color, kBlue);
    EXPECT_EQ(shownFormat(pos("casa")).foreground().color(), kBlue);
    EXPECT_EQ(shownFormat(pos("[Main")).fontItalic(), true);
    EXPECT_EQ(shownFormat(pos("café")).fontWeight(), QFont::Bold);

    // Made at a look the field no longer has, in any part: not used, the
    // field makes its own at its look.
    const struct
    {
        const char* name;
        std::function<void(DocumentLook&)> change;
    } stales[] = {
        {"font", [](DocumentLook& l) { l.font.setPixelSize(l.font.pixelSize() + 7); }},
        {"width", [](DocumentLook& l) { l.width -= 40; }},
        {"margin", [](DocumentLook& l) { l.margin += 2; }},
        {"wrap", [](DocumentLook& l) { l.option.setWrapMode(QTextOption::NoWrap); }},
        {"tab stop", [](DocumentLook& l) { l.option.setTabStopDistance(l.option.tabStopDistance() + 9); }},
        {"tabs", [](DocumentLook& l) { l.option.setTabs({QTextOption::Tab(30, QTextOption::LeftTab)}); }},
    };
    for (const auto& s : stales) {
        SCOPED_TRACE(s.name);
        DocumentLook other = look;
        s.change(other);
        ASSERT_FALSE(other == look);
        auto stale = ResultFieldDocument::prepare(e.text, scrap, other, fieldThread);
        QTextDocument* staleDocument = stale->document.get();
        field.SetTextAndStyle(e.text, scrap, std::move(stale));
        EXPECT_NE(field.textEditor()->document(), staleDocument);
        EXPECT_EQ(field.textEditor()->document()->defaultFont(), look.font);
        EXPECT_EQ(shownFormat(pos("casa")).foreground().color(), kBlue);
    }
}

// The field lays a new result out lazily, as far as it shows; the scroll
// position still counts every wrapped line above, before any paint.
TEST_F(ResultFieldTest, ScrollPositionCountsWrappedLinesOfAFreshResult)
{
    QByteArray text;
    for (int i = 0; i < 120; ++i)
        text += "entry " + QByteArray::number(i) + " " + QByteArray(40, 'w').replace("w", "word ") + "\r";
    field.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&field));
    field.SetTextAndStyle(text, QByteArray());
    field.setScrollPosition(300);
    EXPECT_EQ(field.ScrollPosition(), 300);
    const QTextBlock first = field.textEditor()->document()->begin();
    EXPECT_GT(first.layout()->lineCount(), 1) << "the fixture's entries wrap";
}

} // namespace
