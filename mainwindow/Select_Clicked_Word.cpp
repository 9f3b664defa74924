// Select_Clicked_Word: model-backed result field. Byte offsets become Qt
// positions and CR becomes a paragraph break only here, at the widget.
#include "mainwindow/Select_Clicked_Word.h"

#include "mainwindow/ResultFieldClicks.h"
#include "ui/AppFlags.h"

#include <QAbstractTextDocumentLayout>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyleHints>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

namespace {

qint64 steadyMilliseconds()
{
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return clock.elapsed();
}

} // namespace

Select_Clicked_Word::Select_Clicked_Word(QWidget* parent)
    : SelectAllEditField(parent),
      Ticks(steadyMilliseconds),
      doubleClickInterval([] { return QGuiApplication::styleHints()->mouseDoubleClickInterval(); })
{
    setMultiLine(true);
    textEditor()->viewport()->installEventFilter(this);
    connect(this, &SelectAllEditField::SelChange, this, &Select_Clicked_Word::Event_SelChange);
}

QFont Select_Clicked_Word::fieldFont(const QFont& font)
{
    QFont f = font;
    if (font.pointSize() > 0)
        f.setPixelSize(font.pointSize());
    return f;
}

void Select_Clicked_Word::setTextFont(const QFont& font)
{
    SelectAllEditField::setTextFont(fieldFont(font));
}

void Select_Clicked_Word::SetTextFontAndStyle(const QFont& font, const QByteArray& text, const QByteArray& scrap)
{
    DocumentLook next = look();
    next.font = fieldFont(font);
    m_model.set(text, scrap);
    showDocument(ResultFieldDocument::build(m_model, next));
    // The document has this font already: it is not laid out again.
    SelectAllEditField::setTextFont(next.font);
}

void Select_Clicked_Word::SetTextAndStyle(const QByteArray& text, const QByteArray& scrap)
{
    m_model.set(text, scrap);
    render();
}

QString Select_Clicked_Word::Text() const
{
    return m_model.text();
}

void Select_Clicked_Word::setText(const QString& text)
{
    m_model.setPlain(text);
    render();
}

void Select_Clicked_Word::SetTextAndStyle(const QByteArray& text, const QByteArray& scrap,
                                          std::unique_ptr<ResultFieldDocument::Prepared> prepared)
{
    // Made at another width, font or tab stop, it would be measured again here.
    if (!prepared || !prepared->document || !(prepared->look == look())) {
        SetTextAndStyle(text, scrap);
        return;
    }
    m_model = std::move(prepared->model);
    showDocument(std::move(prepared->document));
}

DocumentLook Select_Clicked_Word::look() const
{
    return lookOf(*textEditor()->document());
}

void Select_Clicked_Word::render()
{
    showDocument(ResultFieldDocument::build(m_model, look()));
}

void Select_Clicked_Word::showDocument(ResultFieldDocument::DocumentPtr document)
{
    QTextEdit* area = textEditor();
    const QPointer<QTextDocument> old = area->document();
    // Handed over whole, the document is laid out only as far as it shows.
    document->setParent(this);
    area->setDocument(document.release());
    // The area deletes the first document, its own; ours go here.
    delete old.data();
    area->setTextCursor(QTextCursor(area->document()));
}

QColor Select_Clicked_Word::SelTextColor() const
{
    const int start = SelStart();
    const int position = SelLength() > 0 ? start : std::max(0, start - 1);
    const ResultFieldModel::Run* run = m_model.runAt(position);
    return run ? run->color : QColor(0, 0, 0);
}

int Select_Clicked_Word::ScrollPosition() const
{
    const QTextEdit* area = textEditor();
    // At the top whatever the layout: a field not yet laid out answers no line for its corner.
    if (area->verticalScrollBar()->value() == 0)
        return 0;
    const QTextCursor top = area->cursorForPosition(QPoint(0, 2));   // just inside the first visible line
    const QTextBlock block = top.block();
    // Blocks are laid out lazily: asking for one's place lays it out.
    QAbstractTextDocumentLayout* layout = area->document()->documentLayout();
    int line = 0;
    for (QTextBlock b = area->document()->begin(); b.isValid() && b != block; b = b.next()) {
        layout->blockBoundingRect(b);
        line += std::max(1, b.layout()->lineCount());
    }
    if (block.isValid() && block.layout())
        line += block.layout()->lineForTextPosition(top.positionInBlock()).lineNumber();
    return line;
}

void Select_Clicked_Word::setScrollPosition(int line)
{
    QTextEdit* area = textEditor();
    QScrollBar* bar = area->verticalScrollBar();
    if (line <= 0) {
        bar->setValue(0);
        return;
    }
    QAbstractTextDocumentLayout* layout = area->document()->documentLayout();
    for (QTextBlock b = area->document()->begin(); b.isValid(); b = b.next()) {
        // Blocks are laid out lazily: asking for one's place lays it out.
        const qreal top = layout->blockBoundingRect(b).top();
        const int lines = std::max(1, b.layout()->lineCount());
        if (line < lines) {
            const qreal y = top + (b.layout()->lineCount() ? b.layout()->lineAt(line).y() : 0);
            bar->setValue(int(y));
            return;
        }
        line -= lines;
    }
    bar->setValue(bar->maximum());
}

QTextEdit* Select_Clicked_Word::makeTextArea()
{
    return new ResultFieldArea(this);
}

ResultFieldArea::Place Select_Clicked_Word::placeAtTop() const
{
    return static_cast<const ResultFieldArea*>(textEditor())->placeAtTop();
}

void Select_Clicked_Word::showAtTop(const ResultFieldArea::Place& place)
{
    static_cast<ResultFieldArea*>(textEditor())->showAtTop(place);
}

const QColor Select_Clicked_Word::kEditLinkColour(147, 147, 147);
const QColor Select_Clicked_Word::kWebSearchColour(146, 146, 147);

bool Select_Clicked_Word::Event_MouseDown(int x, int y)
{
    Q_UNUSED(x);
    Q_UNUSED(y);
    const int interval = doubleClickInterval();
    startLetter = SelStart();
    // A double-click while the result is being replaced is no request.
    doppioclick = ResultFieldClicks::isDoubleClick(Ticks(), mLastClickTicks, interval) && !avoidClickWord;
    mLastClickTicks = Ticks();
    return false;
}

void Select_Clicked_Word::Event_SelChange()
{
    if (m_inSelChange)
        return;
    const QScopedValueRollback<bool> guard(m_inSelChange, true);
    if (avoidClickWord)
        return;
    if (SelStart() == Text().size())
        return;
    if (static_cast<const ResultFieldArea*>(textEditor())->handlingMouse()) {
        if (SelTextColor() == kEditLinkColour && Verify(SelStart())) {
            setSelLength(0);
            selectWord(true, LinkKind::EditLink);
        }
        const bool images = ResultFieldClicks::separatorNear(Text(), SelStart());
        if (SelTextColor() == kWebSearchColour && Verify2(SelStart())) {
            setSelLength(0);
            selectWord(true, images ? LinkKind::WebImageSearch : LinkKind::WebTextSearch);
        }
        if (doppioclick) {
            setSelStart(startLetter);
            selectWord(false, LinkKind::None);
            doppioclick = false;
        }
    }
    AppFlags::testoClipboard = SelLength() > 250;
}

bool Select_Clicked_Word::linkAt(int p, const QColor& colour)
{
    const int length = int(Text().size());
    bool same = false;
    for (int q = p; q <= p + 1; ++q) {
        setSelStart(q);
        if (q == length) {
            same = false;
            break;
        }
        same = SelTextColor() == colour;
    }
    if (!same)
        setSelStart(p);
    return same;
}

bool Select_Clicked_Word::Verify(int p)
{
    return linkAt(p, kEditLinkColour);
}

bool Select_Clicked_Word::Verify2(int p)
{
    return linkAt(p, kWebSearchColour);
}

bool Select_Clicked_Word::isNotAletter(const QString& character)
{
    return character.isEmpty() || ResultFieldClicks::isNotAletter(character.at(0));
}

void Select_Clicked_Word::selectWord(bool isLink, LinkKind linkKind)
{
    const QString text = Text();
    const int s = SelStart();
    const ResultFieldClicks::Span word = ResultFieldClicks::wordAround(text, s);
    setSelLength(0);
    if (!isLink) {
        setSelStart(word.start);
        setSelLength(word.length);
    }
    if (isLink && linkKind == LinkKind::EditLink)
        emit EditLinkClicked(ResultFieldClicks::markerCount(text, s, ResultFieldClicks::kEditLinkMarker));
    else if (isLink && (linkKind == LinkKind::WebTextSearch || linkKind == LinkKind::WebImageSearch))
        emit WebSearchClicked(ResultFieldClicks::markerCount(text, s, ResultFieldClicks::kWebSearchMarker),
                              linkKind == LinkKind::WebImageSearch);
    else
        emit WordClicked(SelText());
}

QList<Select_Clicked_Word::Link> Select_Clicked_Word::linksIn(const ResultFieldModel& model)
{
    QList<Link> links;
    const QString& text = model.text();
    // Neighbouring runs of one colour are one link text.
    const QList<ResultFieldModel::Run>& runs = model.runs();
    for (qsizetype i = 0; i < runs.size(); ++i) {
        const QColor colour = runs.at(i).color;
        if (colour != kEditLinkColour && colour != kWebSearchColour)
            continue;
        int start = runs.at(i).position;
        int end = start + runs.at(i).length;
        while (i + 1 < runs.size() && runs.at(i + 1).color == colour && runs.at(i + 1).position == end) {
            ++i;
            end += runs.at(i).length;
        }
        end = std::min(end, int(text.size()));
        // A run may take in the line break after its text; the link is the text alone.
        while (end > start && text.at(end - 1).isSpace())
            --end;
        if (colour == kEditLinkColour) {
            links.append({start, end - start, LinkKind::EditLink});
            continue;
        }
        const int bar = int(text.indexOf(QStringLiteral(" | "), start));
        if (bar < 0 || bar >= end) {
            links.append({start, end - start, LinkKind::WebTextSearch});
        } else {
            links.append({start, bar - start, LinkKind::WebTextSearch});
            links.append({bar + 3, end - bar - 3, LinkKind::WebImageSearch});
        }
    }
    return links;
}

bool Select_Clicked_Word::selectNextLink(bool forward)
{
    const QList<Link> links = linksIn(m_model);
    const int from = forward ? SelStart() + SelLength() : SelStart();
    const Link* chosen = nullptr;
    for (const Link& link : links) {
        if (forward && link.start >= from && link.length > 0) {
            chosen = &link;
            break;
        }
        if (!forward && link.start < from && link.length > 0)
            chosen = &link;
    }
    if (!chosen)
        return false;
    // Selecting by key is no click in the link.
    const auto quiet = ignoreSelectionChanges();
    setSelStart(chosen->start);
    setSelLength(chosen->length);
    textEditor()->ensureCursorVisible();
    return true;
}

bool Select_Clicked_Word::openSelectedLink()
{
    const int start = SelStart();
    const int length = SelLength();
    for (const Link& link : linksIn(m_model)) {
        if (link.start != start || link.length != length)
            continue;
        // The caret inside the link, as a click leaves it, then the click's
        // own action; these caret moves are no clicks of their own.
        const auto quiet = ignoreSelectionChanges();
        setSelStart(link.start + 1);
        selectWord(true, link.kind);
        // The link stays selected for the next Tab or Return.
        setSelStart(link.start);
        setSelLength(link.length);
        return true;
    }
    return false;
}

bool Select_Clicked_Word::selectedLink() const
{
    const int start = SelStart();
    const int length = SelLength();
    for (const Link& link : linksIn(m_model)) {
        if (link.start == start && link.length == length && length > 0)
            return true;
    }
    return false;
}

bool Select_Clicked_Word::linkKey(const QKeyEvent* key)
{
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
    const bool forward = key->key() == Qt::Key_Tab && !(mods & Qt::ShiftModifier);
    const bool onLink = selectedLink();
    // The caret moves of these keys are no clicks.
    const auto quiet = ignoreSelectionChanges();
    // Ctrl+Tab leaves the field wherever the keyboard is in it.
    if (tab && (mods & Qt::ControlModifier) && !(mods & (Qt::AltModifier | Qt::MetaModifier))) {
        if (onLink)
            setSelStart(SelStart());
        focusNextPrevChild(forward);
        return true;
    }
    if (mods & ~Qt::ShiftModifier)
        return false;
    // The field is one Tab stop; on a link, Tab walks the links as in a
    // browser and leaves the field after the last.
    if (tab)
        return onLink && selectNextLink(forward);
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && mods == Qt::NoModifier) {
        if (onLink)
            return openSelectedLink();
        // Off the links, Return goes to the first one from the caret (from
        // the top after the last); with none it is the window's.
        if (linksIn(m_model).isEmpty())
            return false;
        if (selectNextLink(true))
            return true;
        setSelStart(0);
        return selectNextLink(true);
    }
    // Escape leaves the links, the caret at the one it was on.
    if (key->key() == Qt::Key_Escape && mods == Qt::NoModifier && onLink) {
        setSelStart(SelStart());
        return true;
    }
    return false;
}

bool Select_Clicked_Word::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == textEditor() && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (linkKey(key))
            return true;
    } else if (watched == textEditor()->viewport()
               && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)) {
        const QPoint p = static_cast<QMouseEvent*>(event)->position().toPoint();
        if (Event_MouseDown(p.x(), p.y()))
            return true;
    }
    return SelectAllEditField::eventFilter(watched, event);
}
