// Lazy document layout: one paragraph rule for measuring and for drawing, so
// a height measured on one thread is the height the lines drawn on another
// take. A paragraph is laid out on first need on the drawing thread and keeps
// its lines until the text or the look changes; every paragraph's top is
// kept, so finding the ones a rectangle or a point touches is a search.
#include "platform/window/LazyDocumentLayout.h"

#include "platform/internal/core/PlatformLog.h"

#include <QEvent>
#include <QHash>
#include <QPainter>
#include <QPointer>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <algorithm>
#include <atomic>
#include <cmath>

namespace {

struct Laid
{
    qreal height = 0;
    qreal widest = 0;
};

bool alignedLeft(Qt::Alignment alignment)
{
    const Qt::Alignment horizontal = alignment & Qt::AlignHorizontal_Mask;
    return horizontal == Qt::AlignLeft || horizontal == (Qt::AlignLeft | Qt::AlignAbsolute);
}

// What Qt's layout does with these, this one does not: margins between
// paragraphs merge, lines take set heights, indents are levels, paragraphs
// right to left are mirrored, lists and rules and backgrounds are drawn.
bool knownParagraph(const QTextBlock& block)
{
    const QTextBlockFormat format = block.blockFormat();
    if (block.textDirection() != Qt::LeftToRight || block.textList())
        return false;
    if (format.hasProperty(QTextFormat::BlockAlignment) && !alignedLeft(format.alignment()))
        return false;
    if (format.topMargin() != 0 || format.bottomMargin() != 0 || format.indent() != 0
        || format.lineHeightType() != QTextBlockFormat::SingleHeight
        || format.marker() != QTextBlockFormat::MarkerType::NoMarker
        || format.hasProperty(QTextFormat::BackgroundBrush)
        || format.hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth))
        return false;
    for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
        if (it.fragment().charFormat().objectType() != QTextFormat::NoObject)
            return false;
    }
    return true;
}

// One frame, the root, with the document's margin only, on a page of
// endless height.
bool knownDocument(const QTextDocument& document)
{
    const QTextFrame* root = document.rootFrame();
    const QTextFrameFormat frame = root->frameFormat();
    const qreal margin = document.documentMargin();
    return root->childFrames().isEmpty() && alignedLeft(document.defaultTextOption().alignment())
        && document.defaultTextOption().textDirection() != Qt::RightToLeft && document.pageSize().height() < 0
        && frame.border() == 0 && frame.padding() == 0 && !frame.hasProperty(QTextFormat::BackgroundBrush)
        && frame.topMargin() == margin && frame.bottomMargin() == margin && frame.leftMargin() == margin
        && frame.rightMargin() == margin;
}

// Qt's layout counts in 64ths of a pixel.
qreal fixed(qreal x)
{
    return std::round(x * 64) / 64;
}

// Lays the lines of one paragraph out as Qt's document layout does for a
// left-to-right paragraph: within the margins, the first line moved by its
// indent; a word wider than its line broken anywhere, once, and the rest of
// the paragraph wrapped at words only.
Laid layOutLines(QTextLayout& layout, const QTextBlockFormat& format, const DocumentLook& look)
{
    QTextOption option = look.option;
    option.setTabs(format.tabPositions());
    if (format.hasProperty(QTextFormat::BlockAlignment))
        option.setAlignment(format.alignment());
    if (format.nonBreakableLines() || look.width < 0)
        option.setWrapMode(QTextOption::ManualWrap);
    layout.setTextOption(option);
    const bool wordOrAnywhere = option.wrapMode() == QTextOption::WrapAtWordBoundaryOrAnywhere;
    const qreal left = fixed(look.margin + format.leftMargin());
    const qreal right = fixed(std::max<qreal>(look.width, 0) - look.margin - format.rightMargin());
    Laid laid;
    qreal y = format.topMargin();
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLeadingIncluded(true);
        const qreal x = line.textStart() == 0 ? left + fixed(format.textIndent()) : left;
        line.setLineWidth(right - x);
        if (fixed(line.naturalTextWidth()) > right - x) {
            if (wordOrAnywhere) {
                option.setWrapMode(QTextOption::WrapAnywhere);
                layout.setTextOption(option);
            }
            line.setLineWidth(std::max(line.naturalTextWidth(), right - x));
            if (wordOrAnywhere) {
                option.setWrapMode(QTextOption::WordWrap);
                layout.setTextOption(option);
            }
        }
        line.setPosition(QPointF(x, y));
        y += line.height();
        laid.widest = std::max(laid.widest, x + line.naturalTextWidth());
    }
    // An unbreakable line is drawn cut at the right margin (see draw).
    if (format.nonBreakableLines() && look.width >= 0)
        laid.widest = std::min(laid.widest, right);
    layout.endLayout();
    laid.height = y + format.bottomMargin();
    return laid;
}

// Where an unbreakable paragraph's lines are cut: the page's right margin.
qreal cutAt(const QTextBlockFormat& format, const DocumentLook& look)
{
    return fixed(look.width - look.margin - format.rightMargin());
}

std::atomic<quint64> s_measures{0};

void forgetLines(const QTextDocument& document)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        block.clearLayout();
}

} // namespace

bool LazyDocumentLayout::install(QTextDocument& document)
{
    auto* layout = new LazyDocumentLayout(&document);
    document.setDocumentLayout(layout);   // measures
    if (layout->m_measured.supported)
        return true;
    // Deletes ours; the document makes Qt's own when it is next asked for one.
    document.setDocumentLayout(nullptr);
    return false;
}

quint64 LazyDocumentLayout::measuresMade()
{
    return s_measures.load(std::memory_order_relaxed);
}

LazyDocumentLayout::Heights LazyDocumentLayout::measure(const QTextDocument& document)
{
    s_measures.fetch_add(1, std::memory_order_relaxed);
    Heights measured;
    measured.look = lookOf(document);
    measured.heights.reserve(size_t(document.blockCount()));
    // A result repeats many of its paragraphs word for word (rules, the
    // dictionaries' lines): only the first of each is laid out, the others
    // when they are drawn. Formats are told apart by their index.
    struct Seen
    {
        std::vector<int> formats;
        Laid laid;
    };
    QHash<QString, std::vector<Seen>> seen;
    std::vector<int> formats;
    measured.supported = knownDocument(document);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        formats.assign({block.blockFormatIndex(), block.charFormatIndex()});
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it)
            formats.insert(formats.end(), {it.fragment().charFormatIndex(), it.fragment().length()});
        std::vector<Seen>& same = seen[block.text()];
        auto found = std::find_if(same.begin(), same.end(), [&](const Seen& s) { return s.formats == formats; });
        if (found == same.end()) {
            measured.supported = measured.supported && knownParagraph(block);
            same.push_back({formats, layOutLines(*block.layout(), block.blockFormat(), measured.look)});
            found = same.end() - 1;
        }
        measured.heights.push_back(found->laid.height);
        measured.widest = std::max(measured.widest, found->laid.widest);
    }
    return measured;
}

LazyDocumentLayout::LazyDocumentLayout(QTextDocument* document) : QAbstractTextDocumentLayout(document)
{
    // Tells a change of the text apart from a change of the look: both come
    // to documentChanged, only the text's comes through here first (and so
    // does the document taking this layout, which is no change).
    connect(document, &QTextDocument::contentsChange, this, [this] { m_textChanged = m_installed; });
}

bool LazyDocumentLayout::event(QEvent* event)
{
    // Lines hold the fonts of the thread that shaped them (the worker's, when
    // it measured): a document handed to another thread takes none along.
    if (event->type() == QEvent::ThreadChange)
        forgetLines(*document());
    return QAbstractTextDocumentLayout::event(event);
}

void LazyDocumentLayout::documentChanged(int, int, int)
{
    const bool fits = !m_textChanged && m_measured.look == lookOf(*document())
        && m_measured.heights.size() == size_t(document()->blockCount());
    m_textChanged = false;
    m_installed = true;
    const QSizeF before = documentSize();
    if (!fits) {
        // Another text or look: lines laid out before go, and all is measured again.
        forgetLines(*document());
        m_measured = measure(*document());
    }
    // A page height is no part of the look: it is looked at on every change.
    if (!m_measured.supported || !knownDocument(*document()))
        handToQtsLayout();
    placeBlocks();
    if (documentSize() != before)
        emit documentSizeChanged(documentSize());
    emit update();
}

void LazyDocumentLayout::handToQtsLayout()
{
    // Not from inside this layout's own call: the document deletes the
    // layout it lets go. Until then the lines lie as this layout puts them.
    if (m_handingOver)
        return;
    m_handingOver = true;
    qCDebug(lcPlatform) << "lazy layout: formats it does not lay out; Qt's own layout takes the document";
    QMetaObject::invokeMethod(document(), [document = QPointer<QTextDocument>(document()), self = QPointer(this)] {
        if (document && self && document->documentLayout() == self)
            document->setDocumentLayout(nullptr);
    }, Qt::QueuedConnection);
}

void LazyDocumentLayout::placeBlocks()
{
    m_tops.assign(1, m_measured.look.margin);
    qreal top = m_measured.look.margin;
    for (qreal height : m_measured.heights)
        m_tops.push_back(top += height);
}

QTextLayout* LazyDocumentLayout::laidOut(const QTextBlock& block) const
{
    QTextLayout* layout = block.layout();
    const size_t index = size_t(block.blockNumber());
    // Placed on each use: a paragraph above may have moved it.
    layout->setPosition(QPointF(0, index < m_tops.size() ? m_tops[index] : 0));
    if (layout->lineCount() > 0)
        return layout;
    const Laid laid = layOutLines(*layout, block.blockFormat(), m_measured.look);
    if (index < m_measured.heights.size() && laid.height != m_measured.heights[index]) {
        // Measured on another thread with another answer (it should not
        // be): the lines drawn win, and what lies below moves.
        qCWarning(lcPlatform).nospace() << "lazy layout: paragraph " << index << " measured "
                                        << m_measured.heights[index] << " px high, drawn " << laid.height << " px";
        auto* self = const_cast<LazyDocumentLayout*>(this);
        self->m_measured.heights[index] = laid.height;
        self->m_measured.widest = std::max(m_measured.widest, laid.widest);
        self->placeBlocks();
        QMetaObject::invokeMethod(self, [self] {
            emit self->documentSizeChanged(self->documentSize());
            emit self->update();
        }, Qt::QueuedConnection);
    }
    return layout;
}

int LazyDocumentLayout::blockIndexAt(qreal y) const
{
    if (m_tops.size() < 2)
        return -1;
    const auto after = std::upper_bound(m_tops.begin(), m_tops.end() - 1, y);
    return int(std::clamp<qsizetype>(after - m_tops.begin() - 1, 0, qsizetype(m_tops.size()) - 2));
}

void LazyDocumentLayout::draw(QPainter* painter, const PaintContext& context)
{
    const int first = blockIndexAt(context.clip.isValid() ? context.clip.top() : 0);
    if (first < 0)
        return;
    const qreal bottom = context.clip.isValid() ? context.clip.bottom() : m_tops.back();
    const QVariant cursorWidth = property("cursorWidth");
    const QPen pen = painter->pen();
    for (QTextBlock block = document()->findBlockByNumber(first);
         block.isValid() && m_tops[size_t(block.blockNumber())] <= bottom; block = block.next()) {
        QTextLayout* layout = laidOut(block);
        const int start = block.position();
        const int length = block.length();
        QList<QTextLayout::FormatRange> selections;
        for (const Selection& selection : context.selections) {
            const int from = selection.cursor.selectionStart() - start;
            const int to = selection.cursor.selectionEnd() - start;
            if (from < length && to > 0 && to > from)
                selections.append({from, to - from, selection.format});
        }
        painter->setPen(context.palette.color(QPalette::Text));
        const QTextBlockFormat format = block.blockFormat();
        if (format.nonBreakableLines() && m_measured.look.width >= 0) {
            // Cut at the right margin, as wrapped lines end there; never under
            // a scroll bar. Only sideways: an underscore may reach below its line.
            const size_t index = size_t(block.blockNumber());
            const qreal height = m_tops[index + 1] - m_tops[index];
            painter->save();
            painter->setClipRect(QRectF(0, m_tops[index] - height, cutAt(format, m_measured.look), 3 * height),
                                 Qt::IntersectClip);
            layout->draw(painter, QPointF(), selections, context.clip);
            painter->restore();
        } else {
            layout->draw(painter, QPointF(), selections, context.clip);
        }
        if (context.cursorPosition >= start && context.cursorPosition < start + length)
            layout->drawCursor(painter, QPointF(), context.cursorPosition - start,
                               cursorWidth.isValid() ? cursorWidth.toInt() : 1);
    }
    painter->setPen(pen);
}

int LazyDocumentLayout::hitTest(const QPointF& point, Qt::HitTestAccuracy accuracy) const
{
    // As Qt's layout answers: above the text its start, below it its end, a
    // point on the line between two paragraphs the end of the upper one.
    if (m_tops.size() < 2)
        return -1;
    const bool exact = accuracy == Qt::ExactHit;
    if (point.y() < m_tops.front())
        return exact ? -1 : 0;
    if (point.y() > m_tops.back())
        return exact ? -1 : document()->characterCount() - 1;
    const auto bottom = std::lower_bound(m_tops.begin() + 1, m_tops.end(), point.y());
    const QTextBlock block = document()->findBlockByNumber(int(bottom - m_tops.begin()) - 1);
    const QTextLayout* layout = laidOut(block);
    const QPointF inside = point - layout->position();
    int offset = 0;
    for (int i = 0; i < layout->lineCount(); ++i) {
        const QTextLine line = layout->lineAt(i);
        const QRectF rect = line.naturalTextRect();
        if (rect.top() > inside.y()) {
            offset = std::min(offset, line.textStart());
        } else if (rect.bottom() <= inside.y()) {
            offset = std::max(offset, line.textStart() + line.textLength());
        } else {
            if (exact && (inside.x() < rect.left() || inside.x() > rect.right()))
                return -1;
            offset = line.xToCursor(inside.x(), exact ? QTextLine::CursorOnCharacter
                                                      : QTextLine::CursorBetweenCharacters);
            return block.position() + offset;
        }
    }
    return exact ? -1 : block.position() + offset;
}

int LazyDocumentLayout::pageCount() const
{
    return 1;
}

QSizeF LazyDocumentLayout::documentSize() const
{
    if (m_tops.empty())
        return QSizeF();
    const qreal margin = m_measured.look.margin;
    return QSizeF(std::max(m_measured.look.width, m_measured.widest + margin), m_tops.back() + margin);
}

QRectF LazyDocumentLayout::frameBoundingRect(QTextFrame*) const
{
    return QRectF(QPointF(), documentSize());
}

QRectF LazyDocumentLayout::blockBoundingRect(const QTextBlock& block) const
{
    if (!block.isValid() || size_t(block.blockNumber()) >= m_measured.heights.size())
        return QRectF();
    const QTextLayout* layout = laidOut(block);
    const size_t index = size_t(block.blockNumber());
    return QRectF(layout->position(), QSizeF(documentSize().width(), m_measured.heights[index]));
}
