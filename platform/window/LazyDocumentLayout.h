// LazyDocumentLayout: a text document's layout that knows every paragraph's
// height but shapes only the paragraphs that are drawn or asked about. Qt's
// own layout shapes the whole document after the first paint, in steps, to
// learn its height; here the heights are measured where the document is
// made (on a worker), so the text area has nothing left to do once painted.
// Lines break and lie where Qt's own layout puts them, for the formats it
// knows (install); a document with others is left to Qt's layout. One
// difference, on purpose: an unbreakable line wider than its page (a rule of
// underscores) is drawn cut at the page's right margin, not past it.
#pragma once

#include "platform/window/DocumentLook.h"

#include <QAbstractTextDocumentLayout>
#include <vector>

class QTextBlock;
class QTextLayout;

class LazyDocumentLayout : public QAbstractTextDocumentLayout
{
    Q_OBJECT
public:
    // Gives `document` this layout when every format in it is one this
    // layout lays out as Qt's own does: left-to-right paragraphs aligned
    // left, left and right margins, first-line indents, unbreakable lines,
    // tab positions, character formats without objects (no images), no
    // tables, lists or other frames. Else the document keeps Qt's own layout
    // and false comes back. A text changed later to hold other formats is
    // handed to Qt's layout then, in the next pass of the event loop.
    static bool install(QTextDocument& document);

    // Measures the document when it takes this layout, and again when its
    // text or look changes (a document with formats it does not know is
    // handed to Qt's layout as install says). That may happen on a thread the document is then
    // handed away from: the lines laid out there stay behind, only the
    // heights travel, and what is drawn is laid out where it is drawn.
    explicit LazyDocumentLayout(QTextDocument* document);

    // How many whole documents have been measured in this process, on any
    // thread: what a change costs in layout passes, counted without a clock.
    static quint64 measuresMade();

    void draw(QPainter* painter, const PaintContext& context) override;
    int hitTest(const QPointF& point, Qt::HitTestAccuracy accuracy) const override;
    int pageCount() const override;
    QSizeF documentSize() const override;
    QRectF frameBoundingRect(QTextFrame* frame) const override;
    QRectF blockBoundingRect(const QTextBlock& block) const override;

protected:
    void documentChanged(int from, int charsRemoved, int charsAdded) override;
    bool event(QEvent* event) override;

private:
    // Each paragraph's height, and the widest line, at the document's look.
    struct Heights
    {
        DocumentLook look;
        std::vector<qreal> heights;
        qreal widest = 0;
        bool supported = true;   // every format one this layout knows
    };

    // Lays out the document's paragraphs (of those repeated word for word,
    // the first) and keeps their heights.
    static Heights measure(const QTextDocument& document);
    // The block's lines, laid out here on first need.
    QTextLayout* laidOut(const QTextBlock& block) const;
    void placeBlocks();
    int blockIndexAt(qreal y) const;
    void handToQtsLayout();

    Heights m_measured;
    std::vector<qreal> m_tops;   // each paragraph's top, then the end of the last
    bool m_textChanged = false;
    bool m_installed = false;
    bool m_handingOver = false;   // to Qt's layout, in the next pass of the event loop
};
