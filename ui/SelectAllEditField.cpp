// SelectAllEditField: one-line or multi-line edit field with its own Select All.
#include "ui/SelectAllEditField.h"

#include "platform/desktop/ClipboardText.h"
#include "platform/menus/MenuBar.h"
#include "platform/menus/MenuHandlers.h"
#include "platform/window/Window.h"
#include "ui/AppFlags.h"
#include "ui/FieldContextMenu.h"
#include "ui/ViewerCaret.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextEdit>
#include <QVBoxLayout>

SelectAllEditField::SelectAllEditField(QWidget* parent)
    : QWidget(parent)
{
    // No margins or spacing, so the one editor fills the whole field.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_line = new QLineEdit(this);
    adopt(m_line);
}

SelectAllEditField::~SelectAllEditField()
{
    // The editor outlives this part of the object; its last focus-out must
    // not report a selection here.
    if (QWidget* e = editor()) {
        e->disconnect(this);
        e->removeEventFilter(this);
    }
    // The filter that adopt() put on the text area's viewport has to be removed from the viewport
    // itself.
    if (m_area)
        m_area->viewport()->removeEventFilter(this);
}

QTextEdit* SelectAllEditField::makeTextArea()
{
    return new QTextEdit(this);
}

void SelectAllEditField::setMultiLine(bool multiLine)
{
    // Switching drops the old editor, so the settings applied to it (read-only, frame, font,
    // colours, length limit, scroll bars) do not carry over; set them again after switching. The
    // text is kept, read before the old editor goes.
    if (multiLine == MultiLine())
        return;
    const QString text = Text();
    QWidget* old = editor();
    if (multiLine) {
        m_area = makeTextArea();
        m_area->setAcceptRichText(false);
        m_area->setTabChangesFocus(true);
        // m_line and m_area must be set before adopt(), because adopt() picks the signals to
        // connect from whichever of them is set.
        m_line = nullptr;
        adopt(m_area);
    } else {
        m_line = new QLineEdit(this);
        m_area = nullptr;
        adopt(m_line);
    }
    // The new editor is in place before the old one is deleted; deleting the old one ends its
    // connections and filters.
    delete old;
    setText(text);
}

void SelectAllEditField::adopt(QWidget* editor)
{
    layout()->addWidget(editor);
    // As focus proxy, the editor takes the focus whenever the field is given it.
    setFocusProxy(editor);
    editor->installEventFilter(this);
    // A text area gets its right clicks on its viewport.
    if (m_area)
        m_area->viewport()->installEventFilter(this);
    if (m_line) {
        connect(m_line, &QLineEdit::textChanged, this, &SelectAllEditField::TextChange);
        connect(m_line, &QLineEdit::returnPressed, this, &SelectAllEditField::returnPressed);
        connect(m_line, &QLineEdit::selectionChanged, this, &SelectAllEditField::reportSelection);
        connect(m_line, &QLineEdit::cursorPositionChanged, this, &SelectAllEditField::reportSelection);
    } else {
        connect(m_area, &QTextEdit::textChanged, this, &SelectAllEditField::TextChange);
        connect(m_area, &QTextEdit::cursorPositionChanged, this, &SelectAllEditField::reportSelection);
        connect(m_area, &QTextEdit::selectionChanged, this, &SelectAllEditField::reportSelection);
        // The bar's range changes whenever the text is laid out again, so each time,
        // keepFromSideways gets to reset it.
        connect(m_area->horizontalScrollBar(), &QScrollBar::rangeChanged, this,
                &SelectAllEditField::keepFromSideways);
    }
}

// Qt reports a moved caret and a changed selection separately, often both for
// one change; the framework raises one SelChange per new selection.
void SelectAllEditField::reportSelection()
{
    const QPair<int, int> now(SelStart(), SelLength());
    // One change often sends both signals, but the pair is the same, so SelChange fires only once.
    // For example, clicking from 3 to 7 sends (7,0) twice and SelChange once.
    if (now == m_lastSelection)
        return;
    m_lastSelection = now;
    emit SelChange();
}

QWidget* SelectAllEditField::editor() const
{
    // Outside setMultiLine, exactly one of the two is set.
    return m_line ? static_cast<QWidget*>(m_line) : static_cast<QWidget*>(m_area);
}

void SelectAllEditField::setReadOnly(bool readOnly)
{
    if (m_line)
        m_line->setReadOnly(readOnly);
    else {
        m_area->setReadOnly(readOnly);
        // A read-only text area still moves its caret with the arrow keys.
        if (readOnly)
            m_area->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    }
}

void SelectAllEditField::setBorder(bool border)
{
    if (m_line)
        m_line->setFrame(border);
    else
        m_area->setFrameShape(border ? QFrame::StyledPanel : QFrame::NoFrame);
}

void SelectAllEditField::setUseFocusRing(bool ring)
{
    m_focusRing = ring;
    editor()->setAttribute(Qt::WA_MacShowFocusRect, ring);
}

void SelectAllEditField::setLimitText(int characters)
{
    if (m_line)
        m_line->setMaxLength(characters);
}

void SelectAllEditField::setAcceptTabs(bool accept)
{
    if (m_area)
        m_area->setTabChangesFocus(!accept);
}

void SelectAllEditField::setScrollBarVertical(bool on)
{
    if (m_area)
        m_area->setVerticalScrollBarPolicy(on ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void SelectAllEditField::setScrollBarHorizontal(bool on)
{
    if (!m_area)
        return;
    // On: no wrapping, with a bar when the text is wider. Off: wrapped at the widget's width, and
    // the bar is hidden.
    m_area->setHorizontalScrollBarPolicy(on ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    m_area->setLineWrapMode(on ? QTextEdit::NoWrap : QTextEdit::WidgetWidth);
    m_sideways = on;
    keepFromSideways();
}

// Wrapped text only scrolls up and down: a line that may not break and is
// wider than the field (the result's rule) is cut at the edge, instead of the
// hidden bar letting a drag, the caret or a sideways wheel slide the text.
void SelectAllEditField::keepFromSideways()
{
    QScrollBar* bar = m_area ? m_area->horizontalScrollBar() : nullptr;
    if (bar && !m_sideways && bar->maximum() > 0)
        bar->setRange(0, 0);
}

void SelectAllEditField::setTextFont(const QFont& font)
{
    setFont(font);
    editor()->setFont(font);
    if (m_area)
        m_area->document()->setDefaultFont(font);
}

void SelectAllEditField::setTextColors(const QColor& text, const QColor& back)
{
    QPalette pal = editor()->palette();
    pal.setColor(QPalette::Text, text);
    pal.setColor(QPalette::Base, back);
    editor()->setPalette(pal);
}

QString SelectAllEditField::Text() const
{
    if (m_line)
        return m_line->text();
    QString text = m_area->toPlainText();
    // Each LF becomes one CR, so the indices stay those of the plain text. setText turns CR back
    // into LF, so "a\rb" goes round unchanged.
    text.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    return text;
}

void SelectAllEditField::setText(const QString& text)
{
    if (m_line) {
        m_line->setText(text);
        return;
    }
    QString plain = text;
    plain.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    m_area->setPlainText(plain);
}

int SelectAllEditField::SelStart() const
{
    // With nothing selected, the start is the caret position and SelLength is 0.
    if (m_line)
        return m_line->hasSelectedText() ? m_line->selectionStart() : m_line->cursorPosition();
    // selectionStart is the lower end whichever way the selection was dragged, and the caret
    // position when nothing is selected.
    return m_area->textCursor().selectionStart();
}

int SelectAllEditField::SelLength() const
{
    if (m_line)
        return m_line->hasSelectedText() ? m_line->selectionLength() : 0;
    const QTextCursor c = m_area->textCursor();
    return c.selectionEnd() - c.selectionStart();
}

QString SelectAllEditField::SelText() const
{
    return Text().mid(SelStart(), SelLength());
}

void SelectAllEditField::setSelStart(int start)
{
    // Clamped into the text: -5 becomes 0, and anything past the end becomes the length. Any
    // selection collapses to a caret.
    start = qBound(0, start, int(Text().size()));
    if (m_line) {
        m_line->setCursorPosition(start);
        return;
    }
    QTextCursor c = m_area->textCursor();
    c.setPosition(start);
    m_area->setTextCursor(c);
}

void SelectAllEditField::setSelLength(int length)
{
    const int start = SelStart();
    // Clamped to what follows the start: with 10 characters, start 7 and length 5 give 3.
    length = qBound(0, length, int(Text().size()) - start);
    if (m_line) {
        if (length == 0)
            m_line->setCursorPosition(start);
        else
            m_line->setSelection(start, length);
        return;
    }
    QTextCursor c = m_area->textCursor();
    c.setPosition(start);
    c.setPosition(start + length, QTextCursor::KeepAnchor);
    m_area->setTextCursor(c);
}

void SelectAllEditField::selectAll()
{
    setSelStart(0);
    setSelLength(int(Text().size()));
    // Every way to select all (menu item, context menu, shortcut) comes here, so this flag is
    // always set with it.
    AppFlags::testoClipboard = true;
}

bool SelectAllEditField::selectAllEnabled() const
{
    // Off once everything is selected, and so also for empty text, where 0 equals 0.
    return SelLength() != Text().size();
}

void SelectAllEditField::Event_EnableMenuItems()
{
    auto* w = qobject_cast<Window*>(window());
    // A window that is not a Window, or has no menu bar, leaves the item as it is.
    MenuItem* item = w && w->MenuBar() ? w->MenuBar()->Lookup(QStringLiteral("EditSelectAll")) : nullptr;
    if (item)
        item->SetEnabled(selectAllEnabled());
}

void SelectAllEditField::AddMenuHandlers()
{
    MenuHandlers::Add(this, QStringLiteral("EditSelectAll"), [this] { return _EditSelectAll_Action(); });
    MenuHandlers::SetEnabler(this, [this] { Event_EnableMenuItems(); });
}

bool SelectAllEditField::_EditSelectAll_Action()
{
    selectAll();
    return false;
}

QMenu* SelectAllEditField::createContextMenu(const QPoint& pos)
{
    QMenu* menu = nullptr;
    if (m_line) {
        menu = FieldContextMenu::ForLine(m_line);
    } else if (!m_area->isReadOnly()) {
        menu = FieldContextMenu::ForArea(m_area);
    } else {
        // Read-only, Qt's menu asks the clipboard nothing and keeps its link items.
        const QPoint inDocument(pos.x() + m_area->horizontalScrollBar()->value(),
                                pos.y() + m_area->verticalScrollBar()->value());
        menu = m_area->createStandardContextMenu(inDocument);
    }
    // A text area names its item; a line edit's Select All is its last one.
    QAction* selectAllItem = menu->findChild<QAction*>(QStringLiteral("select-all"));
    // The last action counts as Select All only when it is neither a separator nor a submenu.
    if (!selectAllItem && !menu->actions().isEmpty()) {
        QAction* last = menu->actions().constLast();
        if (!last->isSeparator() && !last->menu())
            selectAllItem = last;
    }
    if (selectAllItem) {
        // The editor's own select-all would bypass the clipboard offer.
        QObject::disconnect(selectAllItem, &QAction::triggered, nullptr, nullptr);
        connect(selectAllItem, &QAction::triggered, this, [this] { selectAll(); });
        selectAllItem->setEnabled(selectAllEnabled());
    }
    return menu;
}

bool SelectAllEditField::eventFilter(QObject* watched, QEvent* event)
{
    // Both the editor and a text area's viewport are watched, since the text area gets its right
    // clicks on the viewport.
    if (event->type() == QEvent::ContextMenu && (watched == editor() || (m_area && watched == m_area->viewport()))) {
        auto* e = static_cast<QContextMenuEvent*>(event);
        QMenu* menu = createContextMenu(e->pos());
        // popup() does not block; the menu deletes itself when it closes.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(e->globalPos());
        return true;
    }
    if (watched == editor()) {
        if (event->type() == QEvent::FocusIn) {
            // Focus-in is reported, not consumed, so the editor still takes the focus.
            emit GotFocus();
        } else if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste)) {
            // The editor's own paste waits on the clipboard's holder.
            ClipboardText::PasteInto(editor(), [] { QApplication::beep(); });
            return true;
        } else if (event->type() == QEvent::KeyPress
                   && static_cast<QKeyEvent*>(event)->matches(QKeySequence::SelectAll)) {
            // The editor's own select-all would bypass the clipboard offer.
            selectAll();
            return true;
        } else if (event->type() == QEvent::KeyPress && m_area && m_area->isReadOnly()
                   && ViewerCaret::movesFromCaret(*static_cast<QKeyEvent*>(event))) {
            // The key goes on from what is on screen; the caret coming into
            // view is the key's doing, no selection of its own.
            const QSignalBlocker quiet(m_area);
            ViewerCaret::bringIntoView(*m_area);
        }
    }
    // Every event not handled above goes on to the editor as usual.
    return QWidget::eventFilter(watched, event);
}
