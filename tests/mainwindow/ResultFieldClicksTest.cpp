// The result field's clicks. First its click rules on plain text: the word
// rule's letters, word spans, entry numbers from the markers, the image-search
// separator window and the web-search addresses. Then clicks in a rendered
// result: a double-click looks up the word under it by the field's own word
// rule, a click inside the web-search texts asks for the entry's text or image
// search, plain text and link edges do nothing, arrow keys open nothing, and a
// long selection offers itself to the clipboard.
#include "lookup/ResultRenderer.h"
#include "mainwindow/ResultFieldClicks.h"
#include "mainwindow/Select_Clicked_Word.h"
#include "tests/support/CaseName.h"
#include "ui/AppFlags.h"

#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>
#include <ostream>

using namespace ResultFieldClicks;

namespace {

struct LetterCase {
    const char* name;
    const char* character;   // UTF-8
    bool letter;
};

void PrintTo(const LetterCase& c, std::ostream* os)
{
    *os << c.name;
}

class WordRuleLetters : public ::testing::TestWithParam<LetterCase> {};

TEST_P(WordRuleLetters, FollowTheListedSet)
{
    const QString c = QString::fromUtf8(GetParam().character);
    ASSERT_EQ(c.size(), 1);
    EXPECT_EQ(isNotAletter(c.at(0)), !GetParam().letter);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WordRuleLetters,
    ::testing::Values(LetterCase{"hyphen", "-", true}, LetterCase{"at", "@", true}, LetterCase{"digit", "9", true},
                      LetterCase{"capital", "Q", true}, LetterCase{"y_diaeresis", "ÿ", true},
                      LetterCase{"fi_ligature", "ﬁ", true}, LetterCase{"n_tilde", "ñ", true},
                      LetterCase{"capital_U_grave", "Ù", true}, LetterCase{"apostrophe", "'", false},
                      LetterCase{"sharp_s", "ß", false}, LetterCase{"ae", "æ", false},
                      LetterCase{"bar", "|", false}, LetterCase{"tab", "\t", false},
                      LetterCase{"carriage_return", "\r", false}, LetterCase{"space", " ", false},
                      LetterCase{"bracket", "]", false}, LetterCase{"greek_alpha", "α", false},
                      LetterCase{"capital_Y_acute", "Ý", false}),
    testsupport::CaseName());

struct SpanCase {
    const char* name;
    const char* text;
    int caret;
    const char* word;
};

void PrintTo(const SpanCase& c, std::ostream* os)
{
    *os << c.name;
}

class WordSpan : public ::testing::TestWithParam<SpanCase> {};

TEST_P(WordSpan, IsTheRunOfLettersAroundTheCaret)
{
    const QString text = QString::fromUtf8(GetParam().text);
    const Span s = wordAround(text, GetParam().caret);
    EXPECT_EQ(text.mid(s.start, s.length), QString::fromUtf8(GetParam().word));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WordSpan,
    ::testing::Values(SpanCase{"accented", "la canción; el", 6, "canción"},
                      SpanCase{"hyphen_digits_at", "x e-mail2@a y", 4, "e-mail2@a"},
                      SpanCase{"start_of_text", "casa blanca", 0, "casa"},
                      SpanCase{"end_of_text", "casa blanca", 11, "blanca"},
                      SpanCase{"before_apostrophe", "l'eau", 1, "l"},
                      SpanCase{"after_apostrophe", "l'eau", 3, "eau"},
                      SpanCase{"between_two_spaces", "a  b", 2, ""},
                      SpanCase{"space_and_comma", "a ,b", 2, ""},
                      SpanCase{"line_breaks", "\rperro\r", 3, "perro"}),
    testsupport::CaseName());

// Three entries as the look-up ends them; the second translation holds "] G".
const QString kThree = QStringLiteral("  uno\r\tone\r\t    [Main] Google | Images\r"
                                      "  dos\r\ttwo [sic] Go\r\t    [Main] Google | Images\r"
                                      "  tres\r\tthree\r\t    [Main] Google | Images\r");

TEST(EntryNumber, CountsTheMarkersBeforeTheCaret)
{
    const int first = int(kThree.indexOf("Google"));
    const int last = int(kThree.lastIndexOf("Google"));
    EXPECT_EQ(markerCount(kThree, 0, kWebSearchMarker), 0);
    EXPECT_EQ(markerCount(kThree, first + 1, kWebSearchMarker), 1);
    // A marker counts once it begins before the caret, even when the caret is inside it.
    EXPECT_EQ(markerCount(kThree, first - 1, kWebSearchMarker), 1);
    EXPECT_EQ(markerCount(kThree, first - 2, kWebSearchMarker), 0);
    // The translation's "] Go" makes the last entry's click count four.
    EXPECT_EQ(markerCount(kThree, last + 1, kWebSearchMarker), 4);
    EXPECT_EQ(markerCount(kThree, last + 1, kEditLinkMarker), 0);
}

TEST(EntryNumber, MustNameAnEntryOfTheRecords)
{
    const int records = 3 * 4 + 1;   // three entries and the searched word
    EXPECT_FALSE(entryInRecords(0, records));
    EXPECT_TRUE(entryInRecords(1, records));
    EXPECT_TRUE(entryInRecords(3, records));
    EXPECT_FALSE(entryInRecords(4, records)) << "a marker inside a translation reaches past the records";
    EXPECT_FALSE(entryInRecords(-1, records));
    EXPECT_FALSE(entryInRecords(1, 0));
}

TEST(SeparatorNear, MarksTheImageSearchCarets)
{
    const QString line = QStringLiteral("\t    [Main] Google | Images\r");
    const int g = int(line.indexOf("Google"));
    // Inside "Google" and right after it: the text search.
    for (int caret = g + 1; caret <= g + 6; ++caret)
        EXPECT_FALSE(separatorNear(line, caret)) << caret;
    // From after the space before "|" up to seven characters into "Images".
    for (int caret = g + 7; caret <= g + 16; ++caret)
        EXPECT_TRUE(separatorNear(line, caret)) << caret;
    EXPECT_FALSE(separatorNear(line, g + 17));
    EXPECT_FALSE(separatorNear(QStringLiteral(" | "), 0));
    EXPECT_TRUE(separatorNear(QStringLiteral(" | "), 1));
}

struct AddressCase {
    const char* name;
    const char* headword;
    bool images;
    const char* address;
};

void PrintTo(const AddressCase& c, std::ostream* os)
{
    *os << c.name;
}

class WebSearchAddress : public ::testing::TestWithParam<AddressCase> {};

TEST_P(WebSearchAddress, EncodesTheHeadwordAsUtf8)
{
    EXPECT_EQ(webSearchAddress(QString::fromUtf8(GetParam().headword), GetParam().images),
              QString::fromLatin1(GetParam().address));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WebSearchAddress,
    ::testing::Values(
        AddressCase{"text_search", "apple", false, "https://www.google.com/search?hl=en&q=apple&btnG=Google+Search"},
        AddressCase{"image_search", "apple", true,
                    "https://images.google.com/images?hl=en&q=apple&btnG=Search+Images&gbv=2"},
        AddressCase{"accent_and_space", "canción de cuna", false,
                    "https://www.google.com/search?hl=en&q=canci%C3%B3n%20de%20cuna&btnG=Google+Search"},
        AddressCase{"query_characters", "a&b=c#d+e?", true,
                    "https://images.google.com/images?hl=en&q=a%26b%3Dc%23d%2Be%3F&btnG=Search+Images&gbv=2"}),
    testsupport::CaseName());

} // namespace

// Clicks in a rendered result.
namespace {

class ResultFieldClickTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        field.setReadOnly(true);
        field.setTextFont(QFont(QStringLiteral("DejaVu Sans"), 14));
        field.resize(681, 500);
        field.Ticks = [this] { return now; };
        field.doubleClickInterval = [] { return 500; };
        LookupRequest request;
        request.typedText = QStringLiteral("co");
        request.fontName = QStringLiteral("DejaVu Sans");
        request.fontSize = 14;
        const std::vector<ResultRow> rows = {
            {QStringLiteral("café"), 1, QStringLiteral("coffee"), QStringLiteral("Main Dictionary"), QString()},
            {QStringLiteral("e-mail"), 1, QStringLiteral("correo; [sic] Go on"), QStringLiteral("Main Dictionary"),
             QString()},
            {QStringLiteral("cola"), 1, QStringLiteral("tail"), QStringLiteral("Main Dictionary"), QString()},
        };
        const LookupResult result = ResultRenderer::render(request, QStringLiteral("co"), rows, 3);
        field.SetTextAndStyle(result.text, result.scrap);
        field.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&field));
    }

    // The n-th occurrence (from 0) of piece in the text.
    int pos(const QString& piece, int n = 0) const
    {
        int at = -1;
        for (int i = 0; i <= n; ++i)
            at = int(field.Text().indexOf(piece, at + 1));
        EXPECT_GE(at, 0) << piece.toStdString();
        return at;
    }
    // A point just right of caret p, so a click there puts the caret at p.
    QPoint at(int p) const
    {
        QTextCursor c(field.textEditor()->document());
        c.setPosition(p);
        const QRect r = field.textEditor()->cursorRect(c);
        return QPoint(r.left() + 1, r.center().y());
    }
    void click(int caret)
    {
        now += 2000;
        QTest::mouseClick(field.textEditor()->viewport(), Qt::LeftButton, {}, at(caret));
    }
    // The first click of a double-click, then the second, 100 ms later.
    void doubleClick(int caret)
    {
        click(caret);
        now += 100;
        QTest::mouseDClick(field.textEditor()->viewport(), Qt::LeftButton, {}, at(caret));
    }

    qint64 now = 100000;
    Select_Clicked_Word field;
    QSignalSpy words{&field, &Select_Clicked_Word::WordClicked};
    QSignalSpy searches{&field, &Select_Clicked_Word::WebSearchClicked};
};

TEST_F(ResultFieldClickTest, DoubleClickLooksUpTheWordUnderIt)
{
    struct Case {
        const char* name;
        int caret;
        QString word;
    };
    const Case cases[] = {
        {"accented headword", pos(QStringLiteral("café")) + 2, QStringLiteral("café")},
        {"hyphenated headword", pos(QStringLiteral("e-mail")) + 3, QStringLiteral("e-mail")},
        {"word before a semicolon", pos(QStringLiteral("correo")) + 1, QStringLiteral("correo")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        words.clear();
        doubleClick(c.caret);
        ASSERT_EQ(words.count(), 1);
        EXPECT_EQ(words.at(0).at(0).toString(), c.word);
        EXPECT_EQ(field.SelText(), c.word);
        EXPECT_FALSE(field.doubleClickPending());
    }
}

TEST_F(ResultFieldClickTest, WordAtTheVeryStartAndEndOfAPlainText)
{
    field.SetTextAndStyle("uno dos tres", QByteArray());
    doubleClick(1);
    ASSERT_EQ(words.count(), 1);
    EXPECT_EQ(words.at(0).at(0).toString(), QStringLiteral("uno"));
    doubleClick(10);
    ASSERT_EQ(words.count(), 2);
    EXPECT_EQ(words.at(1).at(0).toString(), QStringLiteral("tres"));
}

TEST_F(ResultFieldClickTest, WebSearchTextsNameTheirEntry)
{
    struct Case {
        const char* name;
        int caret;
        int entry;
        bool images;
    };
    // The second translation holds "] Go": the third entry counts four markers.
    const Case cases[] = {
        {"first Google", pos(QStringLiteral("Google"), 0) + 2, 1, false},
        {"first Images", pos(QStringLiteral("Images"), 0) + 2, 1, true},
        {"second Google", pos(QStringLiteral("Google"), 1) + 3, 3, false},
        {"last Images", pos(QStringLiteral("Images"), 2) + 4, 4, true},
        {"right after Google", pos(QStringLiteral("Google"), 0) + 6, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        searches.clear();
        click(c.caret);
        ASSERT_EQ(searches.count(), 1);
        EXPECT_EQ(searches.at(0).at(0).toInt(), c.entry);
        EXPECT_EQ(searches.at(0).at(1).toBool(), c.images);
        EXPECT_EQ(field.SelStart(), c.caret + 1) << "the caret one place right of the click";
        EXPECT_EQ(field.SelLength(), 0);
    }
    EXPECT_EQ(words.count(), 0);
}

TEST_F(ResultFieldClickTest, PlainTextAndLinkEdgesOpenNothing)
{
    const int carets[] = {pos(QStringLiteral("coffee")) + 2, pos(QStringLiteral("Google")),
                          pos(QStringLiteral("Images")) + 6, pos(QStringLiteral("[Main")) + 3};
    for (int caret : carets) {
        click(caret);
        EXPECT_EQ(field.SelStart(), caret);
    }
    EXPECT_EQ(searches.count(), 0);
    EXPECT_EQ(words.count(), 0);
}

TEST_F(ResultFieldClickTest, ArrowKeysOntoALinkOpenNothing)
{
    field.setFocus();
    click(pos(QStringLiteral("Google")));
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(field.textEditor(), Qt::Key_Right);
    EXPECT_EQ(field.SelStart(), pos(QStringLiteral("Google")) + 3);
    EXPECT_EQ(searches.count(), 0);
}

// Only a click or Return opens a link: the other keys that move the caret
// into one open nothing and look nothing up, whether the caret lands inside
// the link or right after it (where a click would open it).
TEST_F(ResultFieldClickTest, PageKeysAndEndOntoALinkOpenNothing)
{
    QTextEdit* area = field.textEditor();
    const int google = pos(QStringLiteral("Google"));
    const int nextGoogle = pos(QStringLiteral("Google"), 1);
    // A page is the distance from one entry's links to the next one's.
    const auto top = [&](int caret) {
        QTextCursor c(area->document());
        c.setPosition(caret);
        return area->cursorRect(c).top();
    };
    const int page = top(nextGoogle) - top(google);
    field.resize(field.width(), field.height() - area->viewport()->height() + page);
    const struct {
        const char* name;
        int from;
        Qt::Key key;
    } cases[] = {
        {"Page Down", google + 3, Qt::Key_PageDown},
        {"Page Up", nextGoogle + 3, Qt::Key_PageUp},
        {"End", pos(QStringLiteral("[Main")), Qt::Key_End},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        {
            const auto quiet = field.ignoreSelectionChanges();
            QTextCursor caret(area->document());
            caret.setPosition(c.from);
            area->setTextCursor(caret);
            area->ensureCursorVisible();
        }
        searches.clear();
        QTest::keyClick(area, c.key);
        const int at = field.SelStart();
        bool onLink = false;
        for (const Select_Clicked_Word::Link& link : Select_Clicked_Word::linksIn(field.model()))
            onLink = onLink || (at > link.start && at <= link.start + link.length);
        ASSERT_TRUE(onLink) << "the key left the caret at " << at << ", on no link";
        EXPECT_EQ(searches.count(), 0);
        EXPECT_EQ(words.count(), 0);
    }
}

TEST_F(ResultFieldClickTest, IgnoredWhileTheResultIsBeingReplaced)
{
    field.setBeingReplaced(true);
    doubleClick(pos(QStringLiteral("coffee")) + 1);
    click(pos(QStringLiteral("Google")) + 2);
    field.setBeingReplaced(false);
    EXPECT_EQ(words.count(), 0);
    EXPECT_EQ(searches.count(), 0);
    EXPECT_FALSE(field.doubleClickPending()) << "no double-click is left pending for later";
}

TEST_F(ResultFieldClickTest, DoubleClickNeedsTheSecondDownWithinTheInterval)
{
    field.Event_MouseDown(0, 0);
    now += 500;
    field.Event_MouseDown(0, 0);
    EXPECT_TRUE(field.doubleClickPending()) << "exactly the interval apart";
    field.forgetDoubleClick();
    now += 501;
    field.Event_MouseDown(0, 0);
    EXPECT_FALSE(field.doubleClickPending());
}

// A double-click that selected nothing new is forgotten by the next press:
// a later single click looks nothing up.
TEST_F(ResultFieldClickTest, ALaterSingleClickIsNoDoubleClick)
{
    field.Event_MouseDown(0, 0);
    now += 100;
    field.Event_MouseDown(0, 0);
    ASSERT_TRUE(field.doubleClickPending());
    click(pos(QStringLiteral("coffee")) + 2);
    EXPECT_EQ(words.count(), 0);
    EXPECT_FALSE(field.doubleClickPending());
}

TEST_F(ResultFieldClickTest, OnlyASelectionOfMoreThan250CharactersIsOffered)
{
    QByteArray text(600, 'a');
    field.SetTextAndStyle(text, QByteArray());
    AppFlags::testoClipboard = true;
    field.setSelStart(10);
    field.setSelLength(250);
    EXPECT_FALSE(AppFlags::testoClipboard);
    field.setSelLength(251);
    EXPECT_TRUE(AppFlags::testoClipboard);
    // A caret at the very end changes nothing, not even the offer.
    field.setSelStart(600);
    EXPECT_TRUE(AppFlags::testoClipboard);
    AppFlags::testoClipboard = false;
}

} // namespace
