// WindowPlacement: the design size, the place on opening, the frame the
// window manager adds, fitting the screen, the anchors and a grown control.
#include "platform/window/WindowPlacement.h"

#include "platform/window/FocusInView.h"
#include "platform/window/ScreenFit.h"
#include "platform/window/Window.h"
#include "platform/window/WindowOrder.h"

#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>

namespace {

// One edge or size of a window's geometry changed, the rest kept.
void changeGeometry(QWidget* window, void (QRect::*change)(int), int value)
{
    QRect r = window->geometry();
    (r.*change)(value);
    window->setGeometry(r);
}

QMargins MarginsOf(const QWidget* window)
{
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    return QMargins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                    frame.bottom() - client.bottom());
}

} // namespace

WindowPlacement::WindowPlacement(Window* window) : m_window(window) {}

void WindowPlacement::SetDesign(const WindowDesign& design)
{
    m_design = design;
    m_designApplied = true;
}

QSize WindowPlacement::DesignSize() const
{
    const QWidget* menu = m_window->menuWidget();
    int bar = (menu && menu->isVisibleTo(m_window)) ? menu->sizeHint().height() : 0;
    for (const auto& toolbar : std::as_const(m_toolbars)) {
        if (toolbar && !toolbar->isHidden())
            bar += toolbar->sizeHint().height();
    }
    return QSize(m_design.width, m_design.height + bar);
}

void WindowPlacement::ApplySize()
{
    if (!m_designApplied)
        return;
    const QSize size = DesignSize();
    const int bar = size.height() - m_design.height;
    // The layout sizes the content only when the window shows; controls
    // anchored to its edges need the design size from the start.
    m_window->Content()->resize(m_design.width, m_design.height);
    if (m_design.resizeable) {
        m_window->setMinimumSize(m_design.minWidth, m_design.minHeight + bar);
        m_window->setMaximumSize(m_design.maxWidth, m_design.maxHeight + bar);
        m_window->resize(size);
    } else {
        m_window->setFixedSize(size);
    }
}

void WindowPlacement::AddToolbar(QWidget* toolbar)
{
    m_toolbars.append(toolbar);
    ApplySize();
}

void WindowPlacement::Opened()
{
    if (!m_toolbars.isEmpty())
        ApplySize();
}

void WindowPlacement::Anchor(QWidget* control, const ControlDesign& design)
{
    if (design.lockRight || design.lockBottom)
        m_anchored.push_back({control, design});
}

void WindowPlacement::GrowControl(QWidget* control, int extra)
{
    QWidget* content = m_window->Content();
    if (extra <= 0 || !control || control->parentWidget() != content)
        return;
    const int below = control->y() + control->height();
    for (QWidget* other : content->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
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

void WindowPlacement::Reanchor()
{
    if (!m_designApplied)
        return;
    QWidget* content = m_window->Content();
    const int dx = content->width() - m_design.width;
    const int dy = content->height() - m_design.height;
    for (const Anchored& a : m_anchored) {
        if (!a.control || a.control->parentWidget() != content)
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

void WindowPlacement::Place()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    Window* front = Window::FrontWindow();
    if (front == m_window)
        front = nullptr;
    const QSize size = m_window->frameGeometry().size().expandedTo(m_window->size());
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
            m_window->move(front->pos() + QPoint(22, 22));
            return;
        }
        break;
    default:
        break;
    }
    m_window->move(area.center() - QPoint(size.width() / 2, size.height() / 2));
}

void WindowPlacement::Mapping()
{
    FitToScreen();
    m_awaitingFrame = true;
}

void WindowPlacement::Shown()
{
    SettleFrame();
    // A window the window manager frames in place (static gravity) gets no
    // move to tell of it: ask a few times while it maps.
    if (m_awaitingFrame)
        WatchForFrame();
}

void WindowPlacement::Moved()
{
    if (m_awaitingFrame)
        SettleFrame();
}

// The frame comes some time after showing, when the window manager has
// reparented the window; Qt reads its margins when asked.
void WindowPlacement::SettleFrame()
{
    if (!m_awaitingFrame || !m_window->isVisible() || m_window->frameGeometry() == m_window->geometry())
        return;
    m_awaitingFrame = false;
    FitToScreen();
    emit m_window->Framed();
}

void WindowPlacement::WatchForFrame()
{
    constexpr int kPeriodMs = 25;
    constexpr int kTries = 80;   // two seconds: no window manager, or a frameless window
    auto* watch = new QTimer(m_window);
    watch->setInterval(kPeriodMs);
    QObject::connect(watch, &QTimer::timeout, m_window, [this, watch, tries = 0]() mutable {
        SettleFrame();
        if (!m_awaitingFrame || ++tries >= kTries) {
            watch->stop();
            watch->deleteLater();
        }
    });
    watch->start();
}

void WindowPlacement::SetLeft(int left)
{
    changeGeometry(m_window, &QRect::moveLeft, left);
}

void WindowPlacement::SetTop(int top)
{
    changeGeometry(m_window, &QRect::moveTop, top);
}

void WindowPlacement::SetWidth(int width)
{
    // A window the user cannot resize keeps the size code gives it.
    if (!m_design.resizeable)
        m_window->setFixedWidth(width);
    changeGeometry(m_window, &QRect::setWidth, width);
}

void WindowPlacement::SetHeight(int height)
{
    if (!m_design.resizeable)
        m_window->setFixedHeight(height);
    changeGeometry(m_window, &QRect::setHeight, height);
}

QRect WindowPlacement::ScreenAvailable(int index)
{
    const auto screens = QGuiApplication::screens();
    if (index < 0 || index >= screens.size())
        return QRect();
    return (index == 0 ? QGuiApplication::primaryScreen() : screens.at(index))->availableGeometry();
}

QMargins WindowPlacement::FrameMargins() const
{
    const QMargins own = MarginsOf(m_window);
    if (!own.isNull() || m_window->windowFlags().testFlag(Qt::FramelessWindowHint))
        return own;
    for (const Window* w : WindowOrder::All()) {
        if (w != m_window && w->isVisible() && !w->windowFlags().testFlag(Qt::FramelessWindowHint)) {
            const QMargins theirs = MarginsOf(w);
            if (!theirs.isNull())
                return theirs;
        }
    }
    return own;
}

void WindowPlacement::FitToScreen()
{
    // The global floating window (the mini window) keeps the place it was
    // given, as its stored place is used as it is.
    if (m_design.frame == 7)
        return;
    const QScreen* screen = QGuiApplication::screenAt(m_window->geometry().center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    FitContentToScreen(screen->availableGeometry());
    const QRect fitted =
        ScreenFit::fitted(m_window->geometry(), FrameMargins(), m_window->minimumSize(), screen->availableGeometry());
    if (fitted != m_window->geometry())
        m_window->setGeometry(fitted);
}

void WindowPlacement::PlaceBeside(Window* other, const QWidget* keepClear, int gap)
{
    const QScreen* screen = QGuiApplication::screenAt(other->frameGeometry().center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // Not framed yet, the window takes the frame its neighbours have.
    const QRect ownFrame = m_window->geometry().marginsAdded(FrameMargins());
    const QRect clear = keepClear ? QRect(keepClear->mapToGlobal(QPoint(0, 0)), keepClear->size()) : QRect();
    const ScreenFit::Pair placed =
        ScreenFit::beside(ownFrame, other->frameGeometry(), gap, screen->availableGeometry(), clear);
    // A move places the frame, as the window manager draws it.
    if (placed.other.topLeft() != other->frameGeometry().topLeft())
        other->move(placed.other.topLeft());
    m_window->move(placed.own.topLeft());
}

QScrollArea* WindowPlacement::ScrollArea() const
{
    return m_scrolling ? m_scroll.data() : nullptr;
}

void WindowPlacement::FitContentToScreen(const QRect& available)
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
        m_scroll = new QScrollArea(m_window);
        m_scroll->setObjectName(QStringLiteral("_scroll"));
        m_scroll->setFrameShape(QFrame::NoFrame);
        m_scroll->setFocusPolicy(Qt::NoFocus);
        m_scroll->setWidgetResizable(false);
        // Moving the content drops its focus: the control the window opens on keeps it.
        QPointer<QWidget> focused = m_window->focusWidget();
        m_window->takeCentralWidget();
        m_scroll->setWidget(m_window->Content());
        m_window->setCentralWidget(m_scroll);
        if (focused)
            focused->setFocus(Qt::OtherFocusReason);
        FocusInView::follow(m_scroll);
    }
    // A scroll bar takes room across: the other way then needs its extent more.
    const int extent = m_window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_scroll);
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
    m_window->setFixedSize(size);
}
