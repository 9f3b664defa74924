// LinksPanel: its controls at their design places, its layout in the window,
// the mouse events of its labels and triangle, and the triangle's action.
#include "links/LinksPanel.h"

#include "links/LinkFolders.h"
#include "platform/window/DisclosureTriangle.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRegion>
#include <QSignalBlocker>

namespace {

// Member k of the link labels sits at column (k - 1) div 3, row (k - 1) mod 3.
constexpr int kColumnLefts[] = {11, 177, 343, 509};
constexpr int kRowTops[] = {345, 370, 395};
// The design captions, replaced when the labels open.
constexpr const char* kDesignTexts[] = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "l", "m", "n"};

ControlDesign linkLabelDesign(int index)
{
    return {.name = QStringLiteral("AbbreviationsTEXT"),
            .index = index,
            .left = kColumnLefts[(index - 1) / 3],
            .top = kRowTops[(index - 1) % 3],
            .width = 156,
            .height = 16,
            .text = QString::fromLatin1(kDesignTexts[index - 1]),
            .textFont = QStringLiteral("SmallSystem"),
            .textColor = QColor(0, 0, 0),
            .textAlign = 0,
            .multiLine = false,
            .lockLeft = true};
}

ControlDesign triangleDesign()
{
    return {.name = QStringLiteral("AbbreviationsTRIANGLE"),
            .left = 13,
            .top = 314,
            .width = 12,
            .height = 12,
            .acceptFocus = false,
            .lockLeft = true};
}

QRect boxOf(const ControlDesign& d)
{
    return QRect(d.left, d.top, d.width, d.height);
}

// A control of the panel, named and numbered as the window finds its
// controls; `origin` is the panel's design place, as the design gives window places.
template <class T>
T* makeControl(QWidget* panel, const ControlDesign& design, const QPoint& origin)
{
    auto* control = new T(panel);
    control->setObjectName(design.name);
    control->setProperty("Index", design.index);
    ApplyControlDesign(control, design, origin);
    return control;
}

} // namespace

ControlDesign LinksPanel::Design()
{
    QRect box = boxOf(triangleDesign());
    for (int k = 1; k <= LinkFolders::kLinkCount; ++k)
        box |= boxOf(linkLabelDesign(k));
    return {.name = QStringLiteral("LinksPanel"),
            .left = box.left(),
            .top = box.top(),
            .width = box.width(),
            .height = box.height(),
            .acceptFocus = false,
            .lockLeft = true};
}

LinksPanel::LinksPanel(QWidget* parent)
    : QWidget(parent)
{
    const ControlDesign own = Design();
    const QPoint origin(own.left, own.top);
    setGeometry(boxOf(own));
    m_labels.fill(nullptr, LinkFolders::kLinkCount + 1);
    for (int k = 1; k <= LinkFolders::kLinkCount; ++k) {
        LinkLabel* label = makeControl<LinkLabel>(this, linkLabelDesign(k), origin);
        label->setMouseTracking(true);   // MouseMove sets the cursor again
        // One Tab stop for the twelve: the arrows go from label to label.
        label->setFocusPolicy(Qt::TabFocus);
        label->installEventFilter(this);
        m_labels[k] = label;
    }
    m_triangle = makeControl<DisclosureTriangle>(this, triangleDesign(), origin);
    m_triangle->Facing = 0;
    {
        const QSignalBlocker designValue(m_triangle);
        m_triangle->setValue(true);
    }
    m_triangle->installEventFilter(this);
    connect(m_triangle, &DisclosureTriangle::Action, this, &LinksPanel::TriangleAction);
    updateMask();
}

void LinksPanel::setFoundCountLabel(LinkLabel* label)
{
    m_labels[0] = label;
    label->setMouseTracking(true);
    label->installEventFilter(this);
}

LinkLabel* LinksPanel::label(int index) const
{
    return index >= 0 && index < m_labels.size() ? m_labels.at(index) : nullptr;
}

bool LinksPanel::isOpen() const
{
    return m_triangle->Value();
}

int LinksPanel::rowsHeight() const
{
    return m_labels[1]->height() + m_labels[2]->height() + m_labels[3]->height();
}

void LinksPanel::place(int triangleTop, const std::optional<RowTops>& rowTops)
{
    // Every box in the parent's coordinates first, then the panel's own box
    // around them, then the boxes again inside it.
    const QPoint origin = pos();
    QList<std::pair<QWidget*, QRect>> boxes;
    QRect triangle = m_triangle->geometry().translated(origin);
    triangle.moveTop(triangleTop);
    boxes.append({m_triangle, triangle});
    for (int k = 1; k <= LinkFolders::kLinkCount; ++k) {
        QRect box = m_labels[k]->geometry().translated(origin);
        if (rowTops)
            box.moveTop((*rowTops)[size_t((k - 1) % 3)]);
        boxes.append({m_labels[k], box});
    }
    QRect around;
    for (const auto& [control, box] : std::as_const(boxes))
        around |= box;
    setGeometry(around);
    for (const auto& [control, box] : std::as_const(boxes))
        control->setGeometry(box.translated(-around.topLeft()));
    updateMask();
}

void LinksPanel::updateMask()
{
    QRegion shown;
    for (int k = 1; k <= LinkFolders::kLinkCount; ++k) {
        if (m_labels[k]->isVisibleTo(this))
            shown += m_labels[k]->geometry();
    }
    shown += m_triangle->geometry();
    setMask(shown);
}

void LinksPanel::triangleMouseEnter()
{
    m_triangle->unsetCursor();
}

void LinksPanel::triangleMouseExit()
{
    m_triangle->unsetCursor();
}

void LinksPanel::triangleOpen()
{
    m_host.keepState(isOpen());
}

void LinksPanel::triangleAction()
{
    const bool open = isOpen();
    // The new minimum first: a window below it has already grown to it.
    m_host.checkMinSize();
    const int height = m_host.height();
    const int rows = rowsHeight();
    m_host.setHeight(open ? height + rows : height - rows);
    for (int k = 1; k <= LinkFolders::kLinkCount; ++k)
        m_labels[k]->setVisible(open);
    if (m_labels[0])
        m_labels[0]->setVisible(true);
    updateMask();
    m_host.keepState(open);
    m_host.checkExpandCollapseStatus();
}

bool LinksPanel::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == m_triangle) {
        if (type == QEvent::Enter)
            emit TriangleMouseEnter();
        else if (type == QEvent::Leave)
            emit TriangleMouseExit();
        return QWidget::eventFilter(watched, event);
    }
    auto* label = dynamic_cast<LinkLabel*>(watched);
    if (!label || !m_labels.contains(label))
        return QWidget::eventFilter(watched, event);
    if (type == QEvent::KeyPress && label->Index() > 0 && labelKeyPress(label, static_cast<QKeyEvent*>(event)))
        return true;
    switch (type) {
    case QEvent::Enter:
        emit LabelMouseEnter(label);
        break;
    case QEvent::Leave:
        emit LabelMouseExit(label);
        break;
    case QEvent::MouseMove: {
        const QPoint p = static_cast<QMouseEvent*>(event)->position().toPoint();
        emit LabelMouseMove(label, p.x(), p.y());
        break;
    }
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint p = mouse->position().toPoint();
        emit LabelMouseDown(label, p.x(), p.y());
        if (label->Index() > 0)
            emit linkLabelPressed(label, p, mouse->button());
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

bool LinksPanel::labelKeyPress(LinkLabel* label, const QKeyEvent* key)
{
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    const int k = label->Index();
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (mods != Qt::NoModifier)
            return false;
        // What a press on it does, in its middle; the strip is no part of a key.
        emit LabelMouseDown(label, label->width() / 2, label->height() / 2);
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: {
        if (mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            return false;
        // Past the other labels to the control before or after the panel's links.
        const bool forward = key->key() == Qt::Key_Tab && !(mods & Qt::ShiftModifier);
        if (QWidget* next = pastLinks(label, forward))
            next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: {
        if (mods != Qt::NoModifier)
            return false;
        // Four columns of three: Left and Right change the column, Up and Down the row.
        const int column = (k - 1) / 3;
        const int row = (k - 1) % 3;
        const int toColumn = column + (key->key() == Qt::Key_Right) - (key->key() == Qt::Key_Left);
        const int toRow = row + (key->key() == Qt::Key_Down) - (key->key() == Qt::Key_Up);
        if (toColumn >= 0 && toColumn < 4 && toRow >= 0 && toRow < 3)
            m_labels[toColumn * 3 + toRow + 1]->setFocus(Qt::OtherFocusReason);
        return true;
    }
    default:
        return false;
    }
}

QWidget* LinksPanel::pastLinks(LinkLabel* from, bool forward) const
{
    const auto isLink = [this](QWidget* w) {
        auto* label = dynamic_cast<LinkLabel*>(w);
        return label && label->Index() > 0 && m_labels.contains(label);
    };
    // A control that hands its focus to a part of its own is reached at that
    // part; a part that hands it back up (a text area's viewport) is no stop.
    const auto reachable = [this](QWidget* w) -> QWidget* {
        QWidget* target = w;
        while (target->focusProxy())
            target = target->focusProxy();
        const bool takes = target->window() == window() && target->isVisible() && target->isEnabled()
                           && (target->focusPolicy() & Qt::TabFocus) && (target == w || w->isAncestorOf(target));
        return takes ? target : nullptr;
    };
    // Round the window's focus chain from `from`, forward only (as Qt
    // itself goes back): after the twelve the first control that takes Tab,
    // or the last one before they come round again.
    QWidget* last = nullptr;
    bool pastThem = false;
    QWidget* w = from;
    for (int steps = 0; steps < 10000; ++steps) {
        w = w->nextInFocusChain();
        if (!w || w == from)
            break;
        if (isLink(w)) {
            if (pastThem && !forward)
                return last;
            continue;
        }
        pastThem = true;
        if (QWidget* target = reachable(w)) {
            if (forward)
                return target;
            last = target;
        }
    }
    return last;
}
