// How the result lies in its field at every size the Preferences offer, at
// the narrowest the window allows: the rule under each entry stays one line
// (cut at the edge, the text never sliding sideways), wrapped lines start
// under their paragraph's text, never at the margin, and the characters stay
// those the look-up built.
#include "lookup/ResultRenderer.h"
#include "mainwindow/ResultFieldLayout.h"
#include "mainwindow/Select_Clicked_Word.h"
#include "ui/ResultFace.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QRegularExpression>
#include <QTextLayout>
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

} // namespace
