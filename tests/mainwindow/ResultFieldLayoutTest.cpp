// How the result lies in its field at every size the Preferences offer, at
// the narrowest the window allows and wider: the rule under each entry stays
// one line, cut at the field's right margin (the text never sliding
// sideways), wrapped lines start under their paragraph's text, never at the
// margin, the characters stay those the look-up built, and a resize keeps
// the paragraph at the top of the view.
#include "lookup/ResultRenderer.h"
#include "mainwindow/ResultFieldLayout.h"
#include "mainwindow/Select_Clicked_Word.h"
#include "ui/ResultFace.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QImage>
#include <QFontMetricsF>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QRegularExpression>
#include <QTextLayout>
#include <cmath>
#include <gtest/gtest.h>

namespace {

TEST(ResultFieldLayout, RulesAndIndentsAreToldByTheirBlanks)
{
    const struct
    {
        const char* paragraph;
        bool rule;
    } cases[] = {
        {"   ____________", true},
        {"_", true},
        {"\t___", true},
        {"   ", false},
        {"", false},
        {"   ___ x", false},
        {"  apple", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ResultFieldLayout::isRule(QString::fromLatin1(c.paragraph)), c.rule) << c.paragraph;

    QFont font = ResultFace::textFont(QStringLiteral("Baskerville"), 16);
    const QFontMetricsF metrics(font);
    const qreal space = metrics.horizontalAdvance(u' ');
    EXPECT_DOUBLE_EQ(ResultFieldLayout::textStart(QStringLiteral("  apple"), metrics, 80), 2 * space);
    EXPECT_DOUBLE_EQ(ResultFieldLayout::textStart(QStringLiteral("\t    manzana"), metrics, 80), 80 + 4 * space);
    EXPECT_DOUBLE_EQ(ResultFieldLayout::textStart(QStringLiteral("  \tx"), metrics, 80), 80) << "a tab goes to its stop";
    EXPECT_DOUBLE_EQ(ResultFieldLayout::textStart(QStringLiteral("apple"), metrics, 80), 0);
}

// Three entries as the look-up renders them, one with a translation and a
// dictionary name too long for one line at the larger sizes.
LookupResult threeEntries(int size)
{
    LookupRequest request;
    request.typedText = QStringLiteral("apple");
    request.kind = 2;
    request.setResultLook(QStringLiteral("Baskerville"), size);
    std::vector<ResultRow> rows = {
        {QStringLiteral("apple"), 2, QStringLiteral("manzana"), QStringLiteral("Main Dictionary"), QString()},
        {QStringLiteral("apple tree"), 2,
         QStringLiteral("manzano, árbol frutal de la familia de las rosáceas que da manzanas en otoño; pomar"),
         QStringLiteral("Main Dictionary"), QString()},
        {QStringLiteral("apple"), 5, QStringLiteral("1. manzana; 2. poma"),
         QStringLiteral("English-Spanish (Apertium)"), QString()},
    };
    return ResultRenderer::render(request, QStringLiteral("apple"), rows, qint32(rows.size()));
}

TEST(ResultFieldLayout, EverySizeKeepsRulesWholeAndWrappedLinesUnderTheirText)
{
    // The result field at the main window's minimum width.
    Select_Clicked_Word field;
    field.setMultiLine(true);
    field.setReadOnly(true);
    field.setBorder(true);
    field.setScrollBarVertical(true);
    field.setScrollBarHorizontal(false);
    field.resize(681, 265);
    field.show();
    QTextEdit* area = field.textEditor();

    for (const int size : {8, 9, 10, 12, 13, 14, 16, 18, 24, 36}) {
        SCOPED_TRACE(size);
        field.setTextFont(ResultFace::textFont(QStringLiteral("Baskerville"), size));
        const LookupResult result = threeEntries(size);
        field.SetTextAndStyle(result.text, result.scrap);

        QString shown = area->toPlainText();
        shown.replace(u'\n', u'\r');
        EXPECT_EQ(shown, QString::fromUtf8(result.text)) << "the text as built";
        EXPECT_EQ(field.Text(), QString::fromUtf8(result.text));

        QTextDocument* document = area->document();
        QAbstractTextDocumentLayout* layout = document->documentLayout();
        int rules = 0;
        int wrapped = 0;
        int webTexts = 0;
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            layout->blockBoundingRect(block);   // lays the block out
            const QTextLayout* lines = block.layout();
            const QString text = block.text();
            if (ResultFieldLayout::isRule(text)) {
                ++rules;
                EXPECT_EQ(lines->lineCount(), 1) << "the rule wraps";
                continue;
            }
            const qsizetype first = text.indexOf(QRegularExpression(QStringLiteral("[^ \t]")));
            if (first <= 0 || lines->lineCount() == 0)
                continue;
            const qreal start = lines->lineAt(0).cursorToX(int(first));
            for (int i = 1; i < lines->lineCount(); ++i) {
                ++wrapped;
                EXPECT_NEAR(lines->lineAt(i).x(), start, 0.5) << "line " << i << " of: " << text.toStdString();
            }
            const qsizetype google = text.indexOf(QStringLiteral("Google | Images"));
            if (google >= 0) {
                ++webTexts;
                const QTextLine line = lines->lineForTextPosition(int(google));
                EXPECT_GE(line.cursorToX(int(google)), start - 0.5) << "\"Google | Images\" left of its line's text";
            }
        }
        EXPECT_EQ(rules, 2);
        EXPECT_EQ(webTexts, 3);
        if (size >= 24)
            EXPECT_GT(wrapped, 0) << "the long translation wraps at this size";
        EXPECT_EQ(area->horizontalScrollBar()->maximum(), 0) << "the text slides sideways";
    }
}

// The result field as the main window makes it, `width` wide.
void makeResultField(Select_Clicked_Word& field, int width)
{
    field.setMultiLine(true);
    field.setReadOnly(true);
    field.setBorder(true);
    field.setScrollBarVertical(true);
    field.setScrollBarHorizontal(false);
    field.resize(width, 265);
    field.show();
}

// The rule under each entry (77 unbreakable underscores) ends at the field's
// right margin, as wrapped lines do: at every size the Preferences offer, in
// the field of the narrowest window (681) and of one 1024 wide (1025), no
// ink of it lies in the margin by the scroll bar; where it is longer than
// the field it is drawn up to that margin.
TEST(ResultFieldLayout, TheRuleEndsAtTheFieldsRightMarginAtEverySizeAndWidth)
{
    for (const int width : {681, 1025}) {
        Select_Clicked_Word field;
        makeResultField(field, width);
        QTextEdit* area = field.textEditor();
        for (const int size : {8, 9, 10, 12, 13, 14, 16, 18, 24, 36}) {
            SCOPED_TRACE(testing::Message() << "size " << size << ", field " << width);
            field.setTextFont(ResultFace::textFont(QStringLiteral("Baskerville"), size));
            const LookupResult result = threeEntries(size);
            field.SetTextAndStyle(result.text, result.scrap);
            QTextDocument* document = area->document();
            QTextBlock rule = document->begin();
            while (rule.isValid() && !ResultFieldLayout::isRule(rule.text()))
                rule = rule.next();
            ASSERT_TRUE(rule.isValid());
            ASSERT_EQ(rule.text().count(u'_'), 77);
            const QRectF box = document->documentLayout()->blockBoundingRect(rule);
            area->verticalScrollBar()->setValue(int(box.top()));
            const int top = int(box.top()) - area->verticalScrollBar()->value();
            const QImage shown = area->viewport()->grab().toImage();
            const QColor base = area->viewport()->palette().color(QPalette::Base);
            const int margin = int(document->documentMargin());
            const int edge = area->viewport()->width() - margin;   // where wrapped lines end
            // An underscore may reach below its line, into the empty paragraph after it.
            auto inkIn = [&](int fromX, int toX) {
                for (int y = std::max(0, top); y < std::min(shown.height(), top + int(box.height() * 1.5)); ++y)
                    for (int x = fromX; x < toX; ++x)
                        if (shown.pixelColor(x, y) != base)
                            return true;
                return false;
            };
            EXPECT_FALSE(inkIn(edge, shown.width())) << "the rule runs into the margin by the scroll bar";
            const qreal ruleWidth = rule.layout()->lineAt(0).naturalTextWidth();
            if (ruleWidth > edge - margin)
                EXPECT_TRUE(inkIn(edge - 3, edge)) << "the rule stops short of the margin";
            EXPECT_EQ(area->horizontalScrollBar()->maximum(), 0) << "the text slides sideways";
        }
    }
}

// Entries enough to scroll through at 36, their translations wrapping at
// the narrower width.
LookupResult entriesFrom(const QStringList& words, int size)
{
    LookupRequest request;
    request.typedText = QStringLiteral("ab");
    request.kind = 0;
    request.setResultLook(QStringLiteral("Baskerville"), size);
    std::vector<ResultRow> rows;
    for (const QString& word : words)
        rows.push_back({word, 2,
                        QStringLiteral("una palabra de ejemplo, con su traducción larga para que ocupe más de una "
                                       "línea en el campo: ") + word,
                        QStringLiteral("Main Dictionary"), QString()});
    return ResultRenderer::render(request, QStringLiteral("ab"), rows, qint32(rows.size()));
}

// The paragraph at the top of the view, and where in it the view starts.
QTextBlock paragraphAtTop(const QTextEdit& area)
{
    return area.cursorForPosition(QPoint(area.document()->documentMargin() + 2, 1)).block();
}

// Wider or narrower, the line at the top of the view stays there: a heading
// at the top stays at the top, and so does the paragraph of a wrapped line
// (the scroll bar keeping its pixel value would show an entry further on,
// or one before).
TEST(ResultFieldLayout, AResizeKeepsTheParagraphAtTheTopOfTheView)
{
    const QStringList words = {
        QStringLiteral("aback"),   QStringLiteral("abacus"),   QStringLiteral("abandon"),  QStringLiteral("abase"),
        QStringLiteral("abate"),   QStringLiteral("abbey"),    QStringLiteral("abbot"),    QStringLiteral("abdicate"),
        QStringLiteral("abdomen"), QStringLiteral("abduct"),   QStringLiteral("abet"),     QStringLiteral("abhor"),
        QStringLiteral("abide"),   QStringLiteral("ability"),  QStringLiteral("abject"),   QStringLiteral("ablaze"),
        QStringLiteral("able"),    QStringLiteral("abnormal"), QStringLiteral("aboard"),   QStringLiteral("abode"),
        QStringLiteral("abolish"), QStringLiteral("abominable"), QStringLiteral("abomination"), QStringLiteral("abort"),
        QStringLiteral("abound"),  QStringLiteral("about"),    QStringLiteral("above"),    QStringLiteral("abrasive"),
    };
    const struct
    {
        const char* name;
        int from, to;
        int line;   // of the paragraph put at the top
    } cases[] = {
        {"wider, a heading at the top", 681, 1025, 0},
        {"narrower, a heading at the top", 1025, 681, 0},
        {"wider, a wrapped translation's second line at the top", 681, 1025, 1},
        {"narrower, a wrapped translation's second line at the top", 1025, 681, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Select_Clicked_Word field;
        makeResultField(field, c.from);
        field.setTextFont(ResultFace::textFont(QStringLiteral("Baskerville"), 36));
        const LookupResult result = entriesFrom(words, 36);
        field.SetTextAndStyle(result.text, result.scrap);
        QTextEdit* area = field.textEditor();
        QTextDocument* document = area->document();

        const int abode = int(field.Text().indexOf(QStringLiteral("abode")));
        QTextBlock wanted = document->findBlock(abode);
        if (c.line > 0)
            wanted = wanted.next();   // its translation
        const QRectF box = document->documentLayout()->blockBoundingRect(wanted);
        ASSERT_GT(wanted.layout()->lineCount(), c.line) << wanted.text().toStdString();
        area->verticalScrollBar()->setValue(int(std::ceil(box.top() + wanted.layout()->lineAt(c.line).y())));
        ASSERT_EQ(paragraphAtTop(*area).blockNumber(), wanted.blockNumber());
        // The character that begins the line at the top.
        const int begins = wanted.layout()->lineAt(c.line).textStart();

        field.resize(c.to, field.height());
        QCoreApplication::processEvents();
        ASSERT_NE(area->viewport()->width(), 0);
        EXPECT_EQ(paragraphAtTop(*area).blockNumber(), wanted.blockNumber())
            << "at the top: " << paragraphAtTop(*area).text().toStdString();
        // Not only its paragraph: the line at the top is the one holding that character.
        const QTextCursor top = area->cursorForPosition(QPoint(document->documentMargin() + 2, 1));
        const QTextLayout* lines = top.block().layout();
        EXPECT_EQ(lines->lineForTextPosition(top.positionInBlock()).lineNumber(),
                  lines->lineForTextPosition(begins).lineNumber())
            << "at the top: line " << lines->lineForTextPosition(top.positionInBlock()).lineNumber();
    }
}

} // namespace
