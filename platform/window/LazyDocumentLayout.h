// LazyDocumentLayout: a text document's layout that knows every paragraph's
// height but shapes only the paragraphs that are drawn or asked about. Qt's
// own layout shapes the whole document after the first paint, in steps, to
// learn its height; here the heights are measured where the document is
// made (on a worker), so the text area has nothing left to do once painted.
// Lines break and lie where Qt's own layout puts them, for the formats a
// result uses: left margin, first-line indent, unbreakable lines.
#pragma once

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QTextOption>
#include <vector>

class QTextBlock;
class QTextLayout;

class LazyDocumentLayout : public QAbstractTextDocumentLayout
{
    Q_OBJECT
public:
    // What the heights depend on besides the text.
    struct Look
    {
        qreal width = -1;   // the page's; below 0: lines do not wrap
        qreal margin = 0;
        QFont font;
        QTextOption option;
        bool operator==(const Look& other) const;
    };

    // Measures the document when it takes this layout, and again when its
    // text or look changes. That may happen on a thread the document is then
    // handed away from: the lines laid out there stay behind, only the
    // heights travel, and what is drawn is laid out where it is drawn.
    explicit LazyDocumentLayout(QTextDocument* document);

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
        Look look;
        std::vector<qreal> heights;
        qreal widest = 0;
    };

    // Lays out the document's paragraphs (of those repeated word for word,
    // the first) and keeps their heights.
    static Heights measure(const QTextDocument& document);
    // The block's lines, laid out here on first need.
    QTextLayout* laidOut(const QTextBlock& block) const;
    void placeBlocks();
    int blockIndexAt(qreal y) const;

    Heights m_measured;
    std::vector<qreal> m_tops;   // each paragraph's top, then the end of the last
    bool m_textChanged = false;
    bool m_installed = false;
};
