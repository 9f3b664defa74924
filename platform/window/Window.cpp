// Window life cycle, control registry, event binding and the front-to-back
// order of the program's windows; its place and size are in WindowPlacement.cpp.
#include "platform/window/Window.h"

#include "platform/core/GuardedCall.h"
#include "platform/internal/core/PlatformLog.h"
#include "platform/internal/core/Unattended.h"
#include "platform/menus/MenuBar.h"
#include "platform/menus/MenuHandlers.h"
#include "platform/window/DialogKeys.h"
#include "platform/window/FocusCues.h"
#include "platform/window/Timer.h"
#include "platform/internal/window/X11InitialState.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>
#include <QWindow>
#include <stdexcept>

QList<Window*> Window::s_order;
bool Window::s_quitting = false;
QString Window::s_programName;
QPointer<::MenuBar> Window::s_applicationMenuBar;

namespace {

// The designer's placeholder for a window given no title.
bool HasNoTitle(const QString& title)
{
    return title.isEmpty() || title == QLatin1String("Untitled");
}

// The shown modal window that keeps input from `window`, by Qt's rule: one
// modal to the program blocks every window but its own, a sheet blocks the
// window it belongs to and that window's owners. A modal window is blocked
// only by the one in front of every other.
QWidget* BlockerOf(const QWidget* window)
{
    const QWindow* handle = window->windowHandle();
    if (!handle)
        return nullptr;
    const auto chain = [](const QWindow* w) {
        QList<const QWindow*> owners;
        for (; w; w = w->parent() ? w->parent() : w->transientParent())
            owners << w;
        return owners;
    };
    const auto blocks = [&](QWidget* modal) {
        const QWindow* m = modal ? modal->windowHandle() : nullptr;
        if (!m || modal == window || !modal->isVisible() || modal->windowModality() == Qt::NonModal
            || m->isAncestorOf(handle, QWindow::IncludeTransients))
            return false;
        if (modal->windowModality() == Qt::ApplicationModal)
            return true;
        const auto owners = chain(handle);
        for (const QWindow* owner : chain(m)) {
            if (owners.contains(owner))
                return true;
        }
        return false;
    };
    QWidget* front = QApplication::activeModalWidget();
    if (blocks(front))
        return front;
    if (window->windowModality() != Qt::NonModal)
        return nullptr;
    for (QWidget* modal : QApplication::topLevelWidgets()) {
        if (blocks(modal))
            return modal;
    }
    return nullptr;
}

// Brings `window` forward with the keys. A window a modal one blocks would
// take them and pass none on, so the modal window in front takes them.
void BringForwardWithKeys(QWidget* window)
{
    QWidget* target = window;
    QList<QWidget*> seen{window};
    while (QWidget* blocker = BlockerOf(target)) {
        if (seen.contains(blocker))
            break;
        seen << blocker;
        target = blocker;
    }
    if (target != window && QGuiApplication::platformName() != QLatin1String("offscreen"))
        target->raise();
    target->activateWindow();
}

void AddShortcutActions(QWidget* window, MenuItem* item)
{
    for (int i = 0; i < item->Count(); ++i) {
        MenuItem* child = item->Item(i);
        if (!child->action()->shortcut().isEmpty() && !window->actions().contains(child->action()))
            window->addAction(child->action());
        AddShortcutActions(window, child);
    }
}

} // namespace

void Window::SetApplicationMenuBar(::MenuBar* bar)
{
    s_applicationMenuBar = bar;
}

::MenuBar* Window::CommandBar() const
{
    return m_menuBar ? m_menuBar : s_applicationMenuBar.data();
}

Window::Window(QWidget* parent) : QMainWindow(parent)
{
    static int nextRef = 1000;
    m_windowRef = nextRef++;
    setAttribute(Qt::WA_DeleteOnClose);
    m_content = new QWidget(this);
    m_content->setObjectName(QStringLiteral("_content"));
    m_content->installEventFilter(this);
    setCentralWidget(m_content);
    s_order.append(this);
}

Window::~Window()
{
    s_order.removeAll(this);
    // The subclass part is gone already: a control dying below (a focused
    // field losing its selection) must not reach a handler bound to it.
    for (QObject* child : findChildren<QObject*>()) {
        QObject::disconnect(child, nullptr, this, nullptr);
        child->removeEventFilter(this);
    }
    // Controls go while the handler tables they unregister from still exist.
    const auto children = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    qDeleteAll(children);
}

void Window::Build()
{
    if (m_built)
        return;
    m_built = true;
    Layout();
    CreateControls();
    AddMenuHandlers();
}

void Window::BuildOrDiscard()
{
    try {
        Build();
    } catch (...) {
        delete this;
        throw;
    }
}

void Window::ApplyDesign(const WindowDesign& design)
{
    m_design = design;
    m_designApplied = true;
    if (!design.title.isEmpty())
        setWindowTitle(design.title);

    Qt::WindowFlags flags;
    switch (design.frame) {
    case 1: case 2: case 8: flags = Qt::Dialog; break;
    case 3: flags = Qt::Tool; break;
    // The global floating window: no frame, above the windows of every application.
    case 7: flags = Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint; break;
    case 4: case 5: case 6: flags = Qt::SplashScreen | Qt::FramelessWindowHint; break;
    default: flags = Qt::Window; break;
    }
    if (!(flags & Qt::FramelessWindowHint)) {
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (design.closeButton)
            flags |= Qt::WindowCloseButtonHint;
        if (design.minimizeButton)
            flags |= Qt::WindowMinimizeButtonHint;
        if (design.maximizeButton && design.resizeable)
            flags |= Qt::WindowMaximizeButtonHint;
    }
    setWindowFlags(flags);
    if (design.frame == 2)
        setWindowModality(Qt::ApplicationModal);

    if (design.hasBackColor) {
        QPalette palette = m_content->palette();
        palette.setColor(QPalette::Window, design.backColor);
        m_content->setPalette(palette);
        m_content->setAutoFillBackground(true);
    }
    ApplySize();
}

QSize Window::DesignSize() const
{
    int bar = (menuWidget() && menuWidget()->isVisibleTo(this)) ? menuWidget()->sizeHint().height() : 0;
    for (const auto& toolbar : std::as_const(m_toolbars)) {
        if (toolbar && !toolbar->isHidden())
            bar += toolbar->sizeHint().height();
    }
    return QSize(m_design.width, m_design.height + bar);
}

void Window::ApplySize()
{
    if (!m_designApplied)
        return;
    const QSize size = DesignSize();
    const int bar = size.height() - m_design.height;
    // The layout sizes the content only when the window shows; controls
    // anchored to its edges need the design size from the start.
    m_content->resize(m_design.width, m_design.height);
    if (m_design.resizeable) {
        setMinimumSize(m_design.minWidth, m_design.minHeight + bar);
        setMaximumSize(m_design.maxWidth, m_design.maxHeight + bar);
        resize(size);
    } else {
        setFixedSize(size);
    }
}

void Window::SetMenuBar(::MenuBar* bar)
{
    if (bar == m_menuBar)
        return;
    m_menuBar = bar;
    setMenuBar(bar ? bar->CreateView(this) : nullptr);
    ApplySize();
}

void Window::AddToolbar(QToolBar* bar)
{
    addToolBar(Qt::TopToolBarArea, bar);
    m_toolbars.append(bar);
    ApplySize();
}

void Window::SetBackdrop(const QPixmap* picture)
{
    QPalette palette = m_content->palette();
    if (picture && !picture->isNull()) {
        palette.setBrush(QPalette::Window, QBrush(*picture));
        m_content->setAutoFillBackground(true);
        // A frameless window takes the shape of its masked backdrop.
        if (windowFlags().testFlag(Qt::FramelessWindowHint) && !picture->mask().isNull())
            setMask(picture->mask());
    } else {
        palette.setBrush(QPalette::Window, m_design.hasBackColor ? QBrush(m_design.backColor) : QPalette().window());
    }
    m_content->setPalette(palette);
}

void Window::PlaceControl(QWidget* control, const ControlDesign& design)
{
    QWidget* parent = m_content;
    QPoint origin(0, 0);
    if (!design.initialParent.isEmpty()) {
        parent = ControlAs<QWidget>(design.initialParent);
        origin = parent->mapTo(m_content, QPoint(0, 0));
    }
    control->setParent(parent);
    control->setObjectName(design.name);
    control->setProperty("Index", design.index);
    ApplyControlDesign(control, design, origin);
    if (design.lockRight || design.lockBottom)
        m_anchored.push_back({control, design});
}

Timer* Window::CreateTimer(const QString& name, int period, int mode)
{
    auto* timer = new Timer(this);
    timer->setObjectName(name);
    timer->setProperty("Index", kNoIndex);
    timer->SetHeld(!m_opened);
    timer->SetPeriod(period);
    timer->SetMode(mode);
    if (!m_opened)
        m_heldTimers.append(timer);
    return timer;
}

QObject* Window::Control(const QString& name, int index) const
{
    const auto candidates = findChildren<QObject*>(name);
    for (QObject* candidate : candidates) {
        // A window that serves this one is its child, with controls of its own.
        QObject* owner = candidate->parent();
        while (owner && !qobject_cast<Window*>(owner))
            owner = owner->parent();
        if (owner != this)
            continue;
        const QVariant stored = candidate->property("Index");
        if (stored.isValid() && stored.toInt() == index)
            return candidate;
    }
    return nullptr;
}

void Window::ThrowMissingControl(const QString& name, int index)
{
    const QString what = index == kNoIndex ? name : QStringLiteral("%1(%2)").arg(name).arg(index);
    throw std::runtime_error(("no control " + what).toStdString());
}

const QLoggingCategory& Window::LogCategory() const
{
    return lcPlatform();
}

const QLoggingCategory& Window::LogCategoryOf(const QObject* object)
{
    for (; object; object = object->parent()) {
        if (auto window = qobject_cast<const Window*>(object))
            return window->LogCategory();
    }
    return lcPlatform();
}

void Window::RunGuarded(const QString& what, const std::function<void()>& f)
{
    GuardedCall(LogCategory(), QStringLiteral("%1.%2").arg(QString::fromLatin1(metaObject()->className()), what), f);
}

void Window::BindEvent(QObject* control, QEvent::Type event, ControlHandler handler)
{
    // The framework's names of these events, for the log.
    static const QHash<int, QString> names = {
        {QEvent::MouseButtonPress, QStringLiteral("MouseDown")},
        {QEvent::MouseButtonRelease, QStringLiteral("MouseUp")},
        {QEvent::MouseButtonDblClick, QStringLiteral("DoubleClick")},
        {QEvent::Enter, QStringLiteral("MouseEnter")},
        {QEvent::Leave, QStringLiteral("MouseExit")},
        {QEvent::FocusIn, QStringLiteral("GotFocus")},
        {QEvent::FocusOut, QStringLiteral("LostFocus")},
    };
    const auto name = names.constFind(int(event));
    if (name == names.constEnd())
        throw std::invalid_argument(("no bindable event " + QString::number(int(event)) + " on "
                                     + control->objectName()).toStdString());
    const QString where = control->objectName() + QLatin1Char('_') + *name;
    m_filteredHandlers[control].insert(int(event), [this, where, handler](QObject* target) {
        RunGuarded(where, [&] { handler(target); });
    });
    control->installEventFilter(this);
    connect(control, &QObject::destroyed, this, [this, control] { m_filteredHandlers.remove(control); });
}

void Window::BindOpen(QObject* control, ControlHandler handler)
{
    m_openHandlers.emplace_back(control, std::move(handler));
}

void Window::AddMenuHandler(const QString& itemName, std::function<bool()> handler)
{
    MenuHandlers::Add(this, itemName, std::move(handler));
}

bool Window::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_notOnScreenYet && event->type() == QEvent::Expose && m_notOnScreenYet->isExposed()) {
        m_notOnScreenYet->removeEventFilter(this);
        m_notOnScreenYet = nullptr;
        return QMainWindow::eventFilter(watched, event);
    }
    if (watched == m_content && event->type() == QEvent::Resize) {
        Reanchor();
        RunGuarded(QStringLiteral("Event_Resized"), [this] { Event_Resized(); });
    } else if (watched == m_content && event->type() == QEvent::MouseButtonPress) {
        const QPoint p = static_cast<QMouseEvent*>(event)->position().toPoint();
        bool claimed = false;
        RunGuarded(QStringLiteral("Event_MouseDown"), [&] { claimed = Event_MouseDown(p.x(), p.y()); });
        if (claimed)
            return true;
    } else {
        auto handlers = m_filteredHandlers.constFind(watched);
        if (handlers != m_filteredHandlers.constEnd()) {
            auto handler = handlers->constFind(int(event->type()));
            if (handler != handlers->constEnd() && event->type() == QEvent::FocusIn) {
                // GotFocus comes once the control has taken the focus (a line
                // edit selects its text on a tab), so the handler has the last word.
                const bool delivered = watched->event(event);
                (*handler)(watched);
                return delivered;
            }
            if (handler != handlers->constEnd())
                (*handler)(watched);
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void Window::Show()
{
    FocusCues::Install();
    if (!m_opened) {
        m_opened = true;
        Place();
        // Not a structured binding: clang 14 cannot capture one in a lambda.
        for (auto& entry : m_openHandlers) {
            QObject* control = entry.first;
            const ControlHandler& handler = entry.second;
            if (control)
                RunGuarded(control->objectName() + QStringLiteral("_Open"), [&] { handler(control); });
        }
        RunGuarded(QStringLiteral("Event_Open"), [this] { Event_Open(); });
        if (m_closed)
            return;
        DialogKeys::FocusDefaultFirst(this, m_content);
        // Toolbars get their buttons in their Open events.
        if (!m_toolbars.isEmpty())
            ApplySize();
        for (const auto& timer : std::as_const(m_heldTimers)) {
            if (timer)
                timer->SetHeld(false);
        }
        m_heldTimers.clear();
    }
    if (m_closed)
        return;
    if (HasNoTitle(windowTitle()) && !s_programName.isEmpty())
        setWindowTitle(s_programName);
    // A modal window or a splash keeps the rest of the program's commands out.
    const bool splash = (windowFlags() & Qt::WindowType_Mask) == Qt::SplashScreen;
    if (!m_menuBar && s_applicationMenuBar && windowModality() == Qt::NonModal && !splash)
        AddShortcutActions(this, s_applicationMenuBar);
    const QPointer<QWidget> typingIn = QApplication::activeWindow();
    const bool mapping = isHidden();
    if (isMinimized())
        showNormal();
    // Minimized once, then restored by the window manager: shown again, not iconic.
    if (isHidden()) {
        X11InitialState::MakeNormal(this);
        FitToScreen();
        m_awaitingFrame = true;
    }
    show();
    SettleFrame();
    // A window the window manager frames in place (static gravity) gets no
    // move to tell of it: ask a few times while it maps.
    if (m_awaitingFrame)
        WatchForFrame();
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        raise();
    // A window that opens by itself leaves the keyboard where the user is
    // typing, also where the platform or the window manager activates every
    // window it maps (event() gives the keys back).
    if (!testAttribute(Qt::WA_ShowWithoutActivating)) {
        BringForwardWithKeys(this);
    } else if (mapping && windowHandle()) {
        // A window that serves another leaves the keys to that one.
        m_typingIn = parentWidget() ? parentWidget()->window() : typingIn.data();
        if (m_typingIn == this)
            m_typingIn = nullptr;
        m_notOnScreenYet = m_typingIn ? windowHandle() : nullptr;
        if (m_notOnScreenYet)
            m_notOnScreenYet->installEventFilter(this);
    }
    BringToFront(this);
}

void Window::ShowWithin(QWidget* parent)
{
    QWidget* owner = parent ? parent->window() : nullptr;
    if (owner && parentWidget() != owner) {
        const Qt::WindowFlags flags = windowFlags();
        setParent(owner, flags);
        setWindowModality(Qt::WindowModal);
    }
    Show();
    if (owner) {
        const QRect p = owner->geometry();
        move(p.x() + (p.width() - width()) / 2, p.y());
        FitToScreen();
    }
}

void Window::ServeWindow(Window* owner)
{
    if (!owner || parentWidget() == owner)
        return;
    // The window manager is told of the owner as this window maps, so the
    // owner needs its own native window by then, even if it shows later.
    owner->winId();
    setParent(owner, windowFlags());
    // An owner that maps after this window was not one to the window manager
    // yet: once it is framed it is named again, and this window goes above.
    connect(owner, &Window::Framed, this, [this, owner] {
        QWindow* handle = windowHandle();
        if (!isVisible() || !handle || QGuiApplication::platformName() == QLatin1String("offscreen"))
            return;
        handle->setTransientParent(nullptr);
        handle->setTransientParent(owner->windowHandle());
        raise();
    });
}

void Window::ShowModal()
{
    QPointer<Window> self(this);
    if (!isVisible())
        setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    connect(this, &Window::Closed, &loop, &QEventLoop::quit);
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    Show();
    if (!self || m_closed || !isVisible())
        return;
    // Nobody to close it in an unattended run: it closes itself, as a click would.
    if (const std::optional<int> delay = Unattended::delayMs("DICT_MODAL_CLOSE_MS")) {
        Unattended::report("modal", windowTitle().isEmpty() ? QString::fromLatin1(metaObject()->className())
                                                             : windowTitle());
        QTimer::singleShot(*delay, &loop, [self] {
            if (self)
                self->Close();
        });
    }
    loop.exec(QEventLoop::DialogExec);
}

void Window::Close()
{
    close();
}

void Window::Hide()
{
    hide();
}

void Window::closeEvent(QCloseEvent* event)
{
    bool cancel = false;
    RunGuarded(QStringLiteral("Event_CancelClose"), [&] { cancel = Event_CancelClose(s_quitting); });
    if (cancel) {
        event->ignore();
        return;
    }
    RunGuarded(QStringLiteral("Event_Close"), [this] { Event_Close(); });
    m_closed = true;
    event->accept();
    emit Closed();
}

bool Window::event(QEvent* event)
{
    if (m_awaitingFrame && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        SettleFrame();
    if (event->type() == QEvent::WindowActivate) {
        if (m_notOnScreenYet) {
            m_notOnScreenYet->removeEventFilter(this);
            m_notOnScreenYet = nullptr;
            if (m_typingIn)
                BringForwardWithKeys(m_typingIn);
        }
        BringToFront(this);
        if (m_opened && !m_closed)
            RunGuarded(QStringLiteral("Event_Activate"), [this] { Event_Activate(); });
    }
    return QMainWindow::event(event);
}

void Window::keyPressEvent(QKeyEvent* event)
{
    // Return and Escape reach the window when the focused control leaves them.
    if (DialogKeys::Press(this, m_content, event))
        return;
    if (m_escapeCloses && event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        Close();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

int Window::WindowCount()
{
    int count = 0;
    for (Window* w : std::as_const(s_order))
        count += w->isVisible() ? 1 : 0;
    return count;
}

Window* Window::WindowAt(int index)
{
    for (Window* w : std::as_const(s_order)) {
        if (!w->isVisible())
            continue;
        if (index-- == 0)
            return w;
    }
    return nullptr;
}

Window* Window::FrontNonFloatingWindow()
{
    for (Window* w : std::as_const(s_order)) {
        if (w->isVisible() && !w->IsFloating())
            return w;
    }
    return nullptr;
}

void Window::BringToFront(Window* window)
{
    s_order.removeAll(window);
    s_order.prepend(window);
}

void Window::SendBehind(Window* window, Window* other)
{
    if (!window || !other || window == other)
        return;
    window->stackUnder(other);
    s_order.removeAll(window);
    s_order.insert(s_order.indexOf(other) + 1, window);
}

bool Window::CloseAllForQuit()
{
    // Quitting lasts while the windows close: one closed after the quit
    // (finished or refused) closes as usual again.
    const QList<Window*> windows = s_order;
    for (Window* w : windows) {
        if (!s_order.contains(w) || w->m_closed || !w->isVisible())
            continue;
        bool confirmed = true;
        w->RunGuarded(QStringLiteral("Event_ConfirmQuit"), [&] { confirmed = w->Event_ConfirmQuit(); });
        if (!confirmed)
            return false;
    }
    s_quitting = true;
    bool closedAll = true;
    for (Window* w : windows) {
        if (!s_order.contains(w) || w->m_closed)
            continue;
        if (!w->close()) {
            closedAll = false;
            break;
        }
    }
    s_quitting = false;
    return closedAll;
}
