// The lazy layout against Qt's own: the same paragraphs break at the same
// places and every line lies where Qt puts it, at every width and size, so
// swapping the layout changes nothing a reader sees; heights measured on a
// worker are the heights the lines drawn take; clicks land alike; and a
// document with formats it does not know goes to Qt's layout.
#include "platform/window/LazyDocumentLayout.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTextLayout>
#include <QThread>
#include <QUrl>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Paragraphs of the kinds a result has: a heading in a larger bold face, a
// hanging indent reached by blanks and a tab, coloured and italic runs, an
// empty paragraph, and a rule that must not wrap; and the other formats the
// lazy layout takes: a right margin, tab positions of the paragraph's own,
// an alignment to the left set on the paragraph.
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
    QTextBlockFormat ownTabs;
    ownTabs.setRightMargin(2 * size);
    ownTabs.setAlignment(Qt::AlignLeft);
    ownTabs.setTabPositions({QTextOption::Tab(size * 1.5, QTextOption::LeftTab),
                             QTextOption::Tab(size * 7.25, QTextOption::LeftTab)});
    cursor.insertBlock(ownTabs);
    cursor.insertText(QStringLiteral("house\tcasa\thogar, domicilio, vivienda y otras palabras que llenan la línea"), plain);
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
    // As the result field: the text never slides sideways.
    area.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area.resize(480, 300);
    area.show();
    if (document) {
        document->setParent(&area);
        area.setDocument(document);
    }
}

// What Qt's layout shows, with its unbreakable lines cut at the right
// margin, as ours draws them.
QImage cutAtTheMargin(const QTextEdit& area)
{
    QImage image = area.viewport()->grab().toImage();
    QPainter painter(&image);
    const QTextDocument* document = area.document();
    const QPointF scrolled(area.horizontalScrollBar()->value(), area.verticalScrollBar()->value());
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (!block.blockFormat().nonBreakableLines())
            continue;
        const QRectF rect = document->documentLayout()->blockBoundingRect(block).translated(-scrolled);
        const qreal cut = document->pageSize().width() - document->documentMargin() - scrolled.x();
        // Only sideways: an underscore may reach below its line.
        painter.fillRect(QRectF(cut, rect.top() - rect.height(), image.width() - cut, 3 * rect.height()),
                         area.viewport()->palette().color(QPalette::Base));
    }
    return image;
}

// A long document made and measured on a worker, as the look-up does, then
// shown beside the same document under Qt's own layout: the scroll range is
// the same, only the paragraphs painted or asked about have lines, and at the
// top, with a selection across paragraphs, at the end and in a narrower
// field the two look the same to the pixel (but for the rule, cut at the
// right margin) and answer a click alike.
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
        EXPECT_EQ(ours.viewport()->grab().toImage(), cutAtTheMargin(qts)) << "they look different";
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

// Every format the lazy layout does not lay out as Qt's does sends the
// document to Qt's own layout, whether it is there when the layout is
// installed or comes with a later change of the text; those it does are in
// the sample above, compared line by line.
TEST(LazyDocumentLayout, FormatsItDoesNotKnowLeaveTheDocumentToQtsOwnLayout)
{
    auto paragraph = [](std::function<void(QTextBlockFormat&)> set) {
        return [set](QTextCursor& cursor) {
            QTextBlockFormat format;
            set(format);
            cursor.insertBlock(format);
            cursor.insertText(QStringLiteral("a paragraph of its own"));
        };
    };
    auto option = [](std::function<void(QTextOption&)> set) {
        return [set](QTextCursor& cursor) {
            QTextOption option = cursor.document()->defaultTextOption();
            set(option);
            cursor.document()->setDefaultTextOption(option);
        };
    };
    const struct
    {
        const char* name;
        std::function<void(QTextCursor&)> add;
    } cases[] = {
        {"a paragraph right to left", paragraph([](QTextBlockFormat& f) { f.setLayoutDirection(Qt::RightToLeft); })},
        {"a paragraph of Hebrew",
         [](QTextCursor& cursor) {
             cursor.insertBlock();
             cursor.insertText(QStringLiteral("\u05E9\u05DC\u05D5\u05DD house"));
         }},
        {"the document right to left", option([](QTextOption& o) { o.setTextDirection(Qt::RightToLeft); })},
        {"the document centred", option([](QTextOption& o) { o.setAlignment(Qt::AlignHCenter); })},
        {"centred", paragraph([](QTextBlockFormat& f) { f.setAlignment(Qt::AlignHCenter); })},
        {"aligned right", paragraph([](QTextBlockFormat& f) { f.setAlignment(Qt::AlignRight); })},
        {"justified", paragraph([](QTextBlockFormat& f) { f.setAlignment(Qt::AlignJustify); })},
        {"a top margin", paragraph([](QTextBlockFormat& f) { f.setTopMargin(6); })},
        {"a bottom margin", paragraph([](QTextBlockFormat& f) { f.setBottomMargin(6); })},
        {"a line height", paragraph([](QTextBlockFormat& f) { f.setLineHeight(150, QTextBlockFormat::ProportionalHeight); })},
        {"an indent", paragraph([](QTextBlockFormat& f) { f.setIndent(1); })},
        {"a background", paragraph([](QTextBlockFormat& f) { f.setBackground(Qt::yellow); })},
        {"a horizontal rule",
         paragraph([](QTextBlockFormat& f) { f.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth, 1); })},
        {"a check box", paragraph([](QTextBlockFormat& f) { f.setMarker(QTextBlockFormat::MarkerType::Checked); })},
        {"a list", [](QTextCursor& cursor) { cursor.insertList(QTextListFormat::ListDisc); }},
        {"a table", [](QTextCursor& cursor) { cursor.insertTable(2, 2); }},
        {"an image",
         [](QTextCursor& cursor) {
             QImage image(20, 20, QImage::Format_RGB32);
             image.fill(Qt::red);
             cursor.document()->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("red.png")), image);
             cursor.insertImage(QStringLiteral("red.png"));
         }},
        {"a page height", [](QTextCursor& cursor) { cursor.document()->setPageSize(QSizeF(320, 400)); }},
    };
    auto isLazy = [](QTextDocument& document) {
        return qobject_cast<LazyDocumentLayout*>(document.documentLayout()) != nullptr;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto made = sample(16, 320, QTextOption::WrapAtWordBoundaryOrAnywhere);
        QTextCursor end(made.get());
        end.movePosition(QTextCursor::End);
        c.add(end);
        EXPECT_FALSE(LazyDocumentLayout::install(*made));
        EXPECT_FALSE(isLazy(*made));
        EXPECT_GT(made->size().height(), 0) << "Qt's own layout lays it out";

        auto changed = sample(16, 320, QTextOption::WrapAtWordBoundaryOrAnywhere);
        ASSERT_TRUE(LazyDocumentLayout::install(*changed));
        QTextCursor later(changed.get());
        later.movePosition(QTextCursor::End);
        c.add(later);
        QCoreApplication::processEvents();
        EXPECT_FALSE(isLazy(*changed)) << "changed later";
        EXPECT_EQ(changed->size(), made->size()) << "changed later, laid out as Qt's layout does";
    }
    auto plain = sample(16, 320, QTextOption::WrapAtWordBoundaryOrAnywhere);
    EXPECT_TRUE(LazyDocumentLayout::install(*plain)) << "the formats of the sample";
    EXPECT_TRUE(isLazy(*plain));
}

std::vector<std::pair<QtMsgType, QString>> g_layoutLog;

void recordLayoutLog(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (context.category && QByteArray(context.category) == "dictionary.platform")
        g_layoutLog.emplace_back(type, message);
}

// Heights are measured once; a paragraph whose lines, laid out when drawn,
// take another height than measured (here: a larger face set on its lines
// afterwards, as a highlighter would) moves what lies below, and says so.
TEST(LazyDocumentLayout, AParagraphDrawnAtAnotherHeightThanMeasuredIsLogged)
{
    auto document = sample(16, 320, QTextOption::WrapAtWordBoundaryOrAnywhere);
    ASSERT_TRUE(LazyDocumentLayout::install(*document));
    const qreal measured = document->size().height();
    const QTextBlock second = document->begin().next();
    QTextCharFormat larger;
    larger.setProperty(QTextFormat::FontPixelSize, 40);
    second.layout()->setFormats({{0, second.length(), larger}});
    second.layout()->clearLayout();

    g_layoutLog.clear();
    const QtMessageHandler previous = qInstallMessageHandler(recordLayoutLog);
    document->documentLayout()->blockBoundingRect(second);   // laid out again, as a paint would
    qInstallMessageHandler(previous);
    ASSERT_EQ(g_layoutLog.size(), 1u);
    EXPECT_EQ(g_layoutLog.front().first, QtWarningMsg);
    EXPECT_TRUE(g_layoutLog.front().second.contains(QStringLiteral("paragraph 1 "))) << g_layoutLog.front().second.toStdString();
    QCoreApplication::processEvents();
    EXPECT_GT(document->size().height(), measured) << "what lies below moves";
}

// A hit test asked for an exact hit answers as Qt's layout does: a point
// beside a line (left of its start, right of its end, in a hanging indent),
// between paragraphs, above or below the text hits nothing; a fuzzy one
// the nearest place. Points on a grid over the whole page and around it.
TEST(LazyDocumentLayout, HitTestsAnswerAsQtsOwnLayoutOnTheLinesAndBesideThem)
{
    for (const qreal width : {140.0, 320.0}) {
        auto qts = sample(16, width, QTextOption::WrapAtWordBoundaryOrAnywhere);
        auto ours = sample(16, width, QTextOption::WrapAtWordBoundaryOrAnywhere);
        ASSERT_TRUE(LazyDocumentLayout::install(*ours));
        const QSizeF size = qts->size();
        int exactHits = 0;
        int misses = 0;
        for (qreal y = -6; y < size.height() + 6; y += 2.5) {
            for (qreal x = -6; x < width + 40; x += 3.5) {
                const QPointF point(x, y);
                for (const Qt::HitTestAccuracy accuracy : {Qt::ExactHit, Qt::FuzzyHit}) {
                    const int expected = qts->documentLayout()->hitTest(point, accuracy);
                    ASSERT_EQ(ours->documentLayout()->hitTest(point, accuracy), expected)
                        << (accuracy == Qt::ExactHit ? "exact" : "fuzzy") << " at " << x << "," << y
                        << ", width " << width;
                    if (accuracy == Qt::ExactHit)
                        ++(expected < 0 ? misses : exactHits);
                }
            }
        }
        EXPECT_GT(exactHits, 100);
        EXPECT_GT(misses, 100);
    }
}

} // namespace
