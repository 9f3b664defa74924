// The lazy layout against Qt's own: the same paragraphs break at the same
// places and every line lies where Qt puts it, at every width and size, so
// swapping the layout changes nothing a reader sees; heights measured on a
// worker are the heights the lines drawn take.
#include "platform/window/LazyDocumentLayout.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QThread>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Paragraphs of the kinds a result has: a heading in a larger bold face, a
// hanging indent reached by blanks and a tab, coloured and italic runs, an
// empty paragraph, and a rule that must not wrap.
std::unique_ptr<QTextDocument> sample(int size, qreal width, QTextOption::WrapMode wrap)
{
    auto document = std::make_unique<QTextDocument>();
    QTextOption option = document->defaultTextOption();
    option.setWrapMode(wrap);
    document->setDefaultTextOption(option);
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(size);
    document->setDefaultFont(font);
    document->setDocumentMargin(4);
    document->setPageSize(QSizeF(width, -1));
    QTextCursor cursor(document.get());
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    bold.setProperty(QTextFormat::FontPixelSize, size + 4);
    QTextCharFormat italic;
    italic.setFontItalic(true);
    italic.setForeground(QColor(0, 0, 180));
    const QTextCharFormat plain;
    cursor.insertText(QStringLiteral("apple tree"), bold);
    cursor.insertBlock();
    QTextBlockFormat hanging;
    hanging.setLeftMargin(3 * size);
    hanging.setTextIndent(-3 * size);
    cursor.setBlockFormat(hanging);
    cursor.insertText(QStringLiteral("  \tn. "), italic);
    cursor.insertText(QStringLiteral("manzano, árbol frutal de la familia de las rosáceas que da manzanas "
                                     "en otoño; pomar; "), plain);
    cursor.insertText(QStringLiteral("Main Dictionary  Google | Images"), italic);
    cursor.insertBlock(QTextBlockFormat());
    cursor.insertBlock();
    QTextBlockFormat rule;
    rule.setNonBreakableLines(true);
    cursor.setBlockFormat(rule);
    cursor.insertText(QString(120, u'_'), plain);
    cursor.insertBlock(QTextBlockFormat());
    cursor.insertText(QStringLiteral("supercalifragilisticexpialidocious-and-no-space-to-break-it-anywhere "
                                     "and after it some words"), plain);
    return document;
}

struct Line
{
    int start, length;
    QRectF rect;
};

std::vector<Line> linesOf(QTextDocument& document)
{
    std::vector<Line> lines;
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        layout->blockBoundingRect(block);
        const QTextLayout* laid = block.layout();
        for (int i = 0; i < laid->lineCount(); ++i) {
            const QTextLine line = laid->lineAt(i);
            lines.push_back({block.position() + line.textStart(), line.textLength(),
                             line.naturalTextRect().translated(laid->position())});
        }
    }
    return lines;
}

template <typename A, typename B, typename C>
std::vector<std::tuple<A, B, C>> combinations(std::initializer_list<A> as, std::initializer_list<B> bs,
                                              const C (&cs)[3])
{
    std::vector<std::tuple<A, B, C>> all;
    for (const A& a : as)
        for (const B& b : bs)
            for (const C& c : cs)
                all.emplace_back(a, b, c);
    return all;
}

TEST(LazyDocumentLayout, LinesBreakAndLieWhereQtsOwnLayoutPutsThem)
{
    // A text area's wrap, a document's own, and none.
    const QTextOption::WrapMode wraps[] = {QTextOption::WrapAtWordBoundaryOrAnywhere, QTextOption::WordWrap,
                                           QTextOption::NoWrap};
    for (const auto [size, width, wrap] : combinations({8, 12, 16, 24, 36}, {-1.0, 0.0, 140.0, 320.0, 681.0}, wraps)) {
        SCOPED_TRACE(testing::Message() << "size " << size << ", width " << width << ", wrap " << wrap);
        auto qts = sample(size, width, wrap);
        auto ours = sample(size, width, wrap);
        ours->setDocumentLayout(new LazyDocumentLayout(ours.get()));
        const std::vector<Line> expected = linesOf(*qts);
        const std::vector<Line> actual = linesOf(*ours);
        ASSERT_EQ(actual.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(actual[i].start, expected[i].start) << "line " << i;
            EXPECT_EQ(actual[i].length, expected[i].length) << "line " << i;
            EXPECT_EQ(actual[i].rect, expected[i].rect) << "line " << i;
        }
        EXPECT_EQ(ours->size().height(), qts->size().height());
    }
}

std::unique_ptr<QTextDocument> longSample(qreal width, QTextOption::WrapMode wrap)
{
    auto document = sample(16, width, wrap);
    QTextCursor end(document.get());
    end.movePosition(QTextCursor::End);
    const QTextDocumentFragment page(document.get());
    for (int i = 0; i < 40; ++i)
        end.insertFragment(page);
    return document;
}

void showIn(QTextEdit& area, QTextDocument* document)
{
    area.setReadOnly(true);
    area.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    area.resize(480, 300);
    area.show();
    if (document) {
        document->setParent(&area);
        area.setDocument(document);
    }
}

// A long document made and measured on a worker, as the look-up does, then
// shown beside the same document under Qt's own layout: the scroll range is
// the same, only the paragraphs painted or asked about have lines, and at the
// top, with a selection across paragraphs, at the end and in a narrower
// field the two look the same to the pixel and answer a click alike.
TEST(LazyDocumentLayout, AMeasuredDocumentShowsAsQtsOwnLayoutWouldLayingOutOnlyWhatShows)
{
    QTextEdit qts;
    showIn(qts, nullptr);
    const qreal width = qts.viewport()->width();
    const QTextOption::WrapMode wrap = qts.document()->defaultTextOption().wrapMode();
    showIn(qts, longSample(width, wrap).release());

    QTextDocument* made = nullptr;
    std::unique_ptr<QThread> worker(QThread::create([&] {
        auto document = longSample(width, wrap);
        // Measuring lays out lines here; they hold this thread's fonts, gone
        // with it, and must not travel.
        document->setDocumentLayout(new LazyDocumentLayout(document.get()));
        document->documentLayout()->blockBoundingRect(document->lastBlock());
        document->moveToThread(qts.thread());
        made = document.release();
    }));
    worker->start();
    worker->wait();
    ASSERT_NE(made, nullptr);
    QTextEdit ours;
    showIn(ours, made);
    ours.viewport()->repaint();
    // Qt's own layout learns its height in steps after the paint.
    qts.document()->size();
    QCoreApplication::processEvents();

    EXPECT_EQ(ours.verticalScrollBar()->maximum(), qts.verticalScrollBar()->maximum());
    EXPECT_GT(made->begin().layout()->lineCount(), 0) << "the first paragraph, painted";
    EXPECT_EQ(made->lastBlock().layout()->lineCount(), 0) << "the last paragraph, laid out unseen";

    auto sameToThePixel = [&](const char* where) {
        SCOPED_TRACE(where);
        EXPECT_EQ(ours.viewport()->grab().toImage(), qts.viewport()->grab().toImage()) << "they look different";
        for (int y = 6; y < ours.viewport()->height(); y += 23) {
            for (const int x : {6, 60, 250, ours.viewport()->width() - 4}) {
                EXPECT_EQ(ours.cursorForPosition(QPoint(x, y)).position(), qts.cursorForPosition(QPoint(x, y)).position())
                    << "a click at " << x << "," << y;
            }
        }
    };
    sameToThePixel("top");
    for (QTextEdit* area : {&qts, &ours}) {
        QTextCursor selection(area->document());
        selection.setPosition(30);
        selection.setPosition(700, QTextCursor::KeepAnchor);
        area->setTextCursor(selection);
    }
    sameToThePixel("a selection across paragraphs");
    for (QTextEdit* area : {&qts, &ours})
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    sameToThePixel("the end");
    EXPECT_GT(made->lastBlock().layout()->lineCount(), 0);
    EXPECT_EQ(made->size().height(), qts.document()->size().height()) << "a paragraph drawn took another height";

    // A narrower field measures again here; the lines laid out at the old width go.
    for (QTextEdit* area : {&qts, &ours}) {
        area->resize(260, 300);
        area->document()->size();
        QCoreApplication::processEvents();
        area->verticalScrollBar()->setValue(0);
    }
    EXPECT_EQ(ours.verticalScrollBar()->maximum(), qts.verticalScrollBar()->maximum());
    sameToThePixel("narrower, at the top again");
}

} // namespace
