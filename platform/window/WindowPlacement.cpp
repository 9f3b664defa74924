// Where a window stands and how big it is: its place on opening, the frame
// the window manager adds, fitting the screen (a fixed window larger than the
// screen scrolls), the controls' anchors and a control grown in place.
#include "platform/window/Window.h"

#include "platform/window/FocusInView.h"
#include "platform/window/ScreenFit.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>

void Window::GrowControl(QWidget* control, int extra)
{
    if (extra <= 0 || !control || control->parentWidget() != m_content)
        return;
    const int below = control->y() + control->height();
    for (QWidget* other : m_content->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (other != control && other->y() >= below)
            other->move(other->x(), other->y() + extra);
    }
    for (Anchored& a : m_anchored) {
        if (a.control == control)
            a.design.height += extra;
        else if (a.design.top >= below)
            a.design.top += extra;
    }
    control->resize(control->width(), control->height() + extra);
    m_design.height += extra;
    ApplySize();
}

void Window::Reanchor()
{
    if (!m_designApplied)
        return;
    const int dx = m_content->width() - m_design.width;
    const int dy = m_content->height() - m_design.height;
    for (const Anchored& a : m_anchored) {
        if (!a.control || a.control->parentWidget() != m_content)
            continue;
        const ControlDesign& d = a.design;
        QRect r(d.left, d.top, d.width, d.height);
        if (d.lockRight) {
            if (d.lockLeft)
                r.setWidth(d.width + dx);
            else
                r.moveLeft(d.left + dx);
        }
        if (d.lockBottom) {
            if (d.lockTop)
                r.setHeight(d.height + dy);
            else
                r.moveTop(d.top + dy);
        }
        a.control->setGeometry(r);
    }
}

void Window::Place()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    Window* front = FrontWindow();
    if (front == this)
        front = nullptr;
    const QSize size = frameGeometry().size().expandedTo(this->size());
    QRect area = screen->availableGeometry();
    switch (m_design.placement) {
    case 1:
        if (front)
            area = front->frameGeometry();
        break;
    case 3:
        if (front && front->screen())
            area = front->screen()->availableGeometry();
        break;
    case 4:
        if (front) {
            move(front->pos() + QPoint(22, 22));
            return;
        }
        break;
    default:
        break;
    }
    move(area.center() - QPoint(size.width() / 2, size.height() / 2));
}

// The frame comes some time after showing, when the window manager has
// reparented the window; Qt reads its margins when asked.
void Window::SettleFrame()
{
    if (!m_awaitingFrame || !isVisible() || frameGeometry() == geometry())
        return;
    m_awaitingFrame = false;
    FitToScreen();
    emit Framed();
}

void Window::WatchForFrame()
{
    constexpr int kPeriodMs = 25;
    constexpr int kTries = 80;   // two seconds: no window manager, or a frameless window
    auto* watch = new QTimer(this);
    watch->setInterval(kPeriodMs);
    connect(watch, &QTimer::timeout, this, [this, watch, tries = 0]() mutable {
        SettleFrame();
        if (!m_awaitingFrame || ++tries >= kTries) {
            watch->stop();
            watch->deleteLater();
        }
    });
    watch->start();
}

namespace {

// One edge or size of a window's geometry changed, the rest kept.
void changeGeometry(QWidget* window, void (QRect::*change)(int), int value)
{
    QRect r = window->geometry();
    (r.*change)(value);
    window->setGeometry(r);
}

} // namespace

void Window::SetLeft(int left)
{
    changeGeometry(this, &QRect::moveLeft, left);
}

void Window::SetTop(int top)
{
    changeGeometry(this, &QRect::moveTop, top);
}

void Window::SetWidth(int width)
{
    // A window the user cannot resize keeps the size code gives it.
    if (!m_design.resizeable)
        setFixedWidth(width);
    changeGeometry(this, &QRect::setWidth, width);
}

void Window::SetHeight(int height)
{
    if (!m_design.resizeable)
        setFixedHeight(height);
    changeGeometry(this, &QRect::setHeight, height);
}

QRect Window::ScreenAvailable(int index)
{
    const auto screens = QGuiApplication::screens();
    if (index < 0 || index >= screens.size())
        return QRect();
    return (index == 0 ? QGuiApplication::primaryScreen() : screens.at(index))->availableGeometry();
}

namespace {

QMargins MarginsOf(const QWidget* window)
{
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    return QMargins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                    frame.bottom() - client.bottom());
}

} // namespace

QMargins Window::FrameMargins() const
{
    const QMargins own = MarginsOf(this);
    if (!own.isNull() || windowFlags().testFlag(Qt::FramelessWindowHint))
        return own;
    for (const Window* w : std::as_const(s_order)) {
        if (w != this && w->isVisible() && !w->windowFlags().testFlag(Qt::FramelessWindowHint)) {
            const QMargins theirs = MarginsOf(w);
            if (!theirs.isNull())
                return theirs;
        }
    }
    return own;
}

void Window::FitToScreen()
{
    // The global floating window (the mini window) keeps the place it was
    // given, as its stored place is used as it is.
    if (m_design.frame == 7)
        return;
    const QScreen* screen = QGuiApplication::screenAt(geometry().center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    FitContentToScreen(screen->availableGeometry());
    const QRect fitted = ScreenFit::fitted(geometry(), FrameMargins(), minimumSize(), screen->availableGeometry());
    if (fitted != geometry())
        setGeometry(fitted);
}

void Window::PlaceBeside(Window* other, const QWidget* keepClear, int gap)
{
    const QScreen* screen = QGuiApplication::screenAt(other->frameGeometry().center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // Not framed yet, the window takes the frame its neighbours have.
    const QRect ownFrame = geometry().marginsAdded(FrameMargins());
    const QRect clear = keepClear ? QRect(keepClear->mapToGlobal(QPoint(0, 0)), keepClear->size()) : QRect();
    const ScreenFit::Pair placed =
        ScreenFit::beside(ownFrame, other->frameGeometry(), gap, screen->availableGeometry(), clear);
    // A move places the frame, as the window manager draws it.
    if (placed.other.topLeft() != other->frameGeometry().topLeft())
        other->move(placed.other.topLeft());
    move(placed.own.topLeft());
}

QScrollArea* Window::ScrollArea() const
{
    return m_scrolling ? m_scroll.data() : nullptr;
}

void Window::FitContentToScreen(const QRect& available)
{
    if (!m_designApplied || m_design.resizeable || available.isEmpty())
        return;
    const QMargins frame = FrameMargins();
    const QSize room(available.width() - frame.left() - frame.right(),
                     available.height() - frame.top() - frame.bottom());
    const QSize design = DesignSize();
    QSize size = design;
    if (!m_scroll && size.width() <= room.width() && size.height() <= room.height())
        return;
    if (!m_scroll) {
        // The content keeps its design size inside; taken out first, as
        // setCentralWidget deletes the widget it replaces.
        m_scroll = new QScrollArea(this);
        m_scroll->setObjectName(QStringLiteral("_scroll"));
        m_scroll->setFrameShape(QFrame::NoFrame);
        m_scroll->setFocusPolicy(Qt::NoFocus);
        m_scroll->setWidgetResizable(false);
        // Moving the content drops its focus: the control the window opens on keeps it.
        QPointer<QWidget> focused = focusWidget();
        takeCentralWidget();
        m_scroll->setWidget(m_content);
        setCentralWidget(m_scroll);
        if (focused)
            focused->setFocus(Qt::OtherFocusReason);
        FocusInView::follow(m_scroll);
    }
    // A scroll bar takes room across: the other way then needs its extent more.
    const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_scroll);
    bool across = size.width() > room.width();
    bool down = size.height() > room.height();
    for (int pass = 0; pass < 2; ++pass) {
        if (down && size.width() == design.width())
            size.rwidth() += extent;
        if (across && size.height() == design.height())
            size.rheight() += extent;
        across = size.width() > room.width();
        down = size.height() > room.height();
    }
    size = size.boundedTo(room);
    m_scrolling = size != design;
    setFixedSize(size);
}
