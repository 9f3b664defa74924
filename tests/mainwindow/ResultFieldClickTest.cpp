// Clicks in a rendered result: a double-click looks up the word under it by
// the field's own word rule, a click inside the web-search texts asks for the
// entry's text or image search, plain text and link edges do nothing, arrow
// keys open nothing, and a long selection offers itself to the clipboard.
#include "lookup/ResultRenderer.h"
#include "mainwindow/Select_Clicked_Word.h"
#include "ui/AppFlags.h"

#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

// Renders three entries with a fixed font and size, so caret positions map to stable pixels. The
// field's clock and double-click interval are replaced, so timing does not depend on the machine.
class ResultFieldClickTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        field.setReadOnly(true);
        field.setTextFont(QFont(QStringLiteral("DejaVu Sans"), 14));
        field.resize(681, 500);
        // The field's clock reads now, which click and doubleClick advance by hand.
        field.Ticks = [this] { return now; };
        field.doubleClickInterval = [] { return 500; };
        LookupRequest request;
        request.typedText = QStringLiteral("co");
        request.fontName = QStringLiteral("DejaVu Sans");
        request.fontSize = 14;
        // The second translation's "[sic] Go" adds a marker-like text that shifts the entry
        // numbers counted after it.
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
        // Starts at -1 so the first search begins at 0; each later search starts one past the
        // previous hit, e.g. n = 1 finds the second "Google".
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
        // A 2000 ms gap, far above the 500 ms interval, so separate clicks never pair into a
        // double-click.
        now += 2000;
        QTest::mouseClick(field.textEditor()->viewport(), Qt::LeftButton, {}, at(caret));
    }
    // The first click of a double-click, then the second, 100 ms later.
    void doubleClick(int caret)
    {
        click(caret);
        // 100 ms is within the 500 ms interval, so the two presses count as a double-click.
        now += 100;
        QTest::mouseDClick(field.textEditor()->viewport(), Qt::LeftButton, {}, at(caret));
    }

    qint64 now = 100000;
    Select_Clicked_Word field;
    // words records each WordClicked word; searches records each WebSearchClicked pair of entry
    // number and image flag.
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
        // The pending double-click is cleared once its word has been looked up.
        EXPECT_FALSE(field.doppioclick);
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
    // Inside the plain translation, right before "Google", right after the end of "Images", and
    // inside the "[Main" label.
    const int carets[] = {pos(QStringLiteral("coffee")) + 2, pos(QStringLiteral("Google")),
                          pos(QStringLiteral("Images")) + 6, pos(QStringLiteral("[Main")) + 3};
    for (int caret : carets) {
        click(caret);
        // The caret stays exactly where the click put it.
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

TEST_F(ResultFieldClickTest, IgnoredWhileTheResultIsBeingReplaced)
{
    // While the result is flagged as being replaced, both the double-click and the link click must
    // be ignored.
    field.avoidClickWord = true;
    doubleClick(pos(QStringLiteral("coffee")) + 1);
    click(pos(QStringLiteral("Google")) + 2);
    field.avoidClickWord = false;
    EXPECT_EQ(words.count(), 0);
    EXPECT_EQ(searches.count(), 0);
    EXPECT_FALSE(field.doppioclick) << "no double-click is left pending for later";
}

TEST_F(ResultFieldClickTest, DoubleClickNeedsTheSecondDownWithinTheInterval)
{
    field.Event_MouseDown(0, 0);
    now += 500;
    // 500 ms apart equals the interval, which still counts as a double-click; 501 ms below does
    // not.
    field.Event_MouseDown(0, 0);
    EXPECT_TRUE(field.doppioclick) << "exactly the interval apart";
    field.doppioclick = false;
    now += 501;
    field.Event_MouseDown(0, 0);
    EXPECT_FALSE(field.doppioclick);
}

TEST_F(ResultFieldClickTest, OnlyASelectionOfMoreThan250CharactersIsOffered)
{
    QByteArray text(600, 'a');
    field.SetTextAndStyle(text, QByteArray());
    AppFlags::testoClipboard = true;
    field.setSelStart(10);
    // A 250-character selection is not enough, so the flag is cleared.
    field.setSelLength(250);
    EXPECT_FALSE(AppFlags::testoClipboard);
    field.setSelLength(251);
    EXPECT_TRUE(AppFlags::testoClipboard);
    // A caret at the very end changes nothing, not even the offer.
    field.setSelStart(600);
    EXPECT_TRUE(AppFlags::testoClipboard);
    // Restores the global flag so other tests start without an offer.
    AppFlags::testoClipboard = false;
}

} // namespace
