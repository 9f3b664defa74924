// Window life cycle: building, the design values, opening and showing,
// closing, and the events of the window itself; its controls and their
// events are in WindowControls.cpp.
#include "platform/window/Window.h"

#include "platform/internal/core/Unattended.h"
#include "platform/internal/window/X11InitialState.h"
#include "platform/menus/MenuBar.h"
#include "platform/window/DialogKeys.h"
#include "platform/window/FocusCues.h"
#include "platform/window/Timer.h"
#include "platform/window/WindowActivation.h"
#include "platform/window/WindowOrder.h"
#include "platform/window/WindowQuit.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QTimer>
#include <QToolBar>
#include <QWindow>

QString Window::s_programName;
QPointer<::MenuBar> Window::s_applicationMenuBar;

namespace {

// The designer's placeholder for a window given no title.
bool HasNoTitle(const QString& title)
{
    return title.isEmpty() || title == QLatin1String("Untitled");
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
    m_activation = new WindowActivation(this);
    WindowOrder::Add(this);
}

Window::~Window()
{
    WindowOrder::Remove(this);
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
    m_placement.SetDesign(design);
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
    m_placement.ApplySize();
}

void Window::SetMenuBar(::MenuBar* bar)
{
    if (bar == m_menuBar)
        return;
    m_menuBar = bar;
    setMenuBar(bar ? bar->CreateView(this) : nullptr);
    m_placement.ApplySize();
}

void Window::AddToolbar(QToolBar* bar)
{
    addToolBar(Qt::TopToolBarArea, bar);
    m_placement.AddToolbar(bar);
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
        const WindowDesign& design = m_placement.Design();
        palette.setBrush(QPalette::Window, design.hasBackColor ? QBrush(design.backColor) : QPalette().window());
    }
    m_content->setPalette(palette);
}

void Window::Show()
{
    FocusCues::Install();
    if (!m_opened) {
        m_opened = true;
        m_placement.Place();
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
        m_placement.Opened();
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
        m_placement.Mapping();
    }
    show();
    m_placement.Shown();
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        raise();
    m_activation->Shown(mapping, typingIn);
    WindowOrder::ToFront(this);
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
    RunGuarded(QStringLiteral("Event_CancelClose"), [&] { cancel = Event_CancelClose(WindowQuit::IsQuitting()); });
    if (cancel) {
        event->ignore();
        return;
    }
    RunGuarded(QStringLiteral("Event_Close"), [this] { Event_Close(); });
    m_closed = true;
    event->accept();
    emit Closed();
}

bool Window::ConfirmQuit()
{
    bool confirmed = true;
    RunGuarded(QStringLiteral("Event_ConfirmQuit"), [&] { confirmed = Event_ConfirmQuit(); });
    return confirmed;
}

bool Window::event(QEvent* event)
{
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
        m_placement.Moved();
    if (event->type() == QEvent::WindowActivate) {
        m_activation->Activated();
        WindowOrder::ToFront(this);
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
    return WindowOrder::ShownCount();
}

Window* Window::WindowAt(int index)
{
    return WindowOrder::ShownAt(index);
}

Window* Window::FrontNonFloatingWindow()
{
    return WindowOrder::FrontNonFloating();
}

void Window::SendBehind(Window* window, Window* other)
{
    WindowOrder::SendBehind(window, other);
}

bool Window::ConfirmQuitAll()
{
    return WindowQuit::ConfirmAll();
}

bool Window::CloseAllForQuit(bool ask)
{
    return WindowQuit::CloseAll(ask);
}

bool Window::IsQuitting()
{
    return WindowQuit::IsQuitting();
}
