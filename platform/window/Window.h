// The framework's window: every window of the program derives from it and
// builds itself in a fixed order (Layout, CreateControls, AddMenuHandlers),
// so each window and control holds its design values before its first event.
// Window itself keeps the life cycle, the controls and their events; its
// place and size are WindowPlacement's, where the keys go on showing is
// WindowActivation's, the front-to-back order WindowOrder's and the quit
// WindowQuit's.
#pragma once

#include "platform/window/DesignValues.h"
#include "platform/window/WindowPlacement.h"

#include <QHash>
#include <QList>
#include <QLoggingCategory>
#include <QMainWindow>
#include <QPointer>
#include <QEvent>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

class MenuBar;
class QScrollArea;
class QToolBar;
class Timer;
class WindowActivation;

class Window : public QMainWindow
{
    Q_OBJECT
public:
    using ControlHandler = std::function<void(QObject* control)>;

    explicit Window(QWidget* parent = nullptr);
    ~Window() override;

    // A new window of class W, built. A failure while building deletes it and passes on.
    template <class W, class... Args>
    static W* New(Args&&... args)
    {
        W* window = new W(std::forward<Args>(args)...);
        window->BuildOrDiscard();
        return window;
    }

    // The implicit instance of W: the open one, else a new one (the accessor
    // named after a window class, `AboutBox::Instance()`, is built on this).
    template <class W>
    static W* Instance()
    {
        static QPointer<W> instance;
        if (!instance || instance->m_closed)
            instance = New<W>();
        return instance;
    }

    // The first Show runs the Open events (controls in design order, then the
    // window's Event_Open), then shows the window and brings it to the front.
    void Show();
    // Show, then wait until the window closes. With DICT_MODAL_CLOSE_MS set
    // (unattended runs) it is written on stderr and closes itself after that
    // many milliseconds.
    void ShowModal();
    // Shows this window as a sheet of parent's window: modal to that window
    // only, centred across its top. A null parent: a plain Show.
    void ShowWithin(QWidget* parent);
    // Makes the window one that serves `owner`: the window manager keeps it
    // above owner, and it closes with owner. Before the window shows.
    void ServeWindow(Window* owner);
    void Close();
    void Hide();
    bool IsOpen() const { return m_opened; }

    QString Title() const { return windowTitle(); }
    void SetTitle(const QString& title) { setWindowTitle(title); }

    // Bounds of the window's client area (menu bar included) in screen coordinates.
    int Left() const { return geometry().x(); }
    int Top() const { return geometry().y(); }
    int Width() const { return geometry().width(); }
    int Height() const { return geometry().height(); }
    void SetLeft(int left) { m_placement.SetLeft(left); }
    void SetTop(int top) { m_placement.SetTop(top); }
    void SetWidth(int width) { m_placement.SetWidth(width); }
    void SetHeight(int height) { m_placement.SetHeight(height); }
    // A number that names the window for its whole life (the system window reference).
    int MacWindowPtr() const { return m_windowRef; }
    bool IsFloating() const { return windowFlags().testFlag(Qt::Tool) && !windowFlags().testFlag(Qt::Dialog); }
    bool ZoomIcon() const { return m_placement.Design().zoomIcon && m_placement.Design().resizeable; }
    bool Collapsible() const { return m_placement.Design().minimizeButton; }
    void Collapse() { showMinimized(); }

    // The window's menu bar (the shared model; each window shows its own Qt view of it).
    ::MenuBar* MenuBar() const { return m_menuBar; }
    void SetMenuBar(::MenuBar* bar);

    // The window's `Backdrop`: a picture drawn at the top-left of its content.
    void SetBackdrop(const QPixmap* picture);

    // The area the controls sit on; its size is the design Width x Height.
    QWidget* Content() const { return m_content; }

    // A control registered under `name` (and `index` for an array member), or null.
    QObject* Control(const QString& name, int index = kNoIndex) const;
    // The same, cast; a missing control or a wrong class throws.
    template <class T>
    T* ControlAs(const QString& name, int index = kNoIndex) const
    {
        T* control = qobject_cast<T*>(Control(name, index));
        if (!control)
            ThrowMissingControl(name, index);
        return control;
    }

    // The program's windows, front to back; only shown windows count.
    static int WindowCount();
    static Window* WindowAt(int index);
    static Window* FrontWindow() { return WindowAt(0); }
    static Window* FrontNonFloatingWindow();
    // The available area (without panels and docks) of screen `index`; 0 is the main screen.
    static QRect ScreenAvailable(int index) { return WindowPlacement::ScreenAvailable(index); }
    // Moves the window, and shrinks it where it must (never below its minimum
    // size), so that all of it, frame included, lies in its screen's available
    // area. Every window does so as it opens, and again once the window manager
    // has framed it. A window of fixed size larger than the area shows its
    // content in a scroll area that fits (ScrollArea()).
    void FitToScreen() { m_placement.FitToScreen(); }
    // Moves the window beside `other`, `gap` pixels from its frame
    // (ScreenFit::beside), leaving `keepClear`, a control of other's, in
    // sight; other moves only when that alone lets the two lie side by side.
    void PlaceBeside(Window* other, const QWidget* keepClear, int gap)
    {
        m_placement.PlaceBeside(other, keepClear, gap);
    }
    // The scroll area the content lies in while the window's fixed size does
    // not fit its screen; null while it fits.
    QScrollArea* ScrollArea() const { return m_placement.ScrollArea(); }
    // The frame's margins around the window: its own once the window manager
    // has framed it, else those of another framed window of the program (the
    // same window manager draws both), else none.
    QMargins FrameMargins() const { return m_placement.FrameMargins(); }

    // Places `window` directly behind `other` in the stacking order.
    static void SendBehind(Window* window, Window* other);
    // Asks every open window whether a quit may go on (Event_ConfirmQuit);
    // false as soon as one refuses.
    static bool ConfirmQuitAll();
    // Closes every window as for quitting, after ConfirmQuitAll when `ask`
    // (a quit nobody can answer asks nothing); false when one refused.
    static bool CloseAllForQuit(bool ask = true);
    // True only while CloseAllForQuit closes the windows.
    static bool IsQuitting();

    // Raised by the menu machinery on the front window during an enabling pass.
    virtual void Event_EnableMenuItems() {}

    // The program's name: the title of a window that has none of its own
    // (else the desktop shows the executable's name).
    static void SetProgramName(const QString& name) { s_programName = name; }
    // The application's menu bar: a window without a menu bar of its own still
    // answers its shortcuts (Quit, Preferences, Help, the Window menu's).
    static void SetApplicationMenuBar(::MenuBar* bar);
    // The menu bar whose commands act for this window: its own, else the application's.
    ::MenuBar* CommandBar() const;

    // The category a failing handler of this window is logged under: each
    // window class gives its folder's own.
    virtual const QLoggingCategory& LogCategory() const;
    // The category of the window that holds `object` (the platform's when none does).
    static const QLoggingCategory& LogCategoryOf(const QObject* object);

signals:
    void Closed();
    // The window manager has put its frame around the window just shown: its
    // frame geometry is now the real one.
    void Framed();

protected:
    // The life cycle, overridden by each window class.
    virtual void Layout() {}
    virtual void CreateControls() { _CreateControls0(); }
    virtual void _CreateControls0() {}
    virtual void AddMenuHandlers() {}
    virtual void Event_Open() {}
    // The window became the active one (its first showing included).
    virtual void Event_Activate() {}
    // True keeps the window open; `appQuitting` tells a quit from a plain close.
    virtual bool Event_CancelClose(bool appQuitting)
    {
        Q_UNUSED(appQuitting);
        return false;
    }
    virtual void Event_Close() {}
    // Asked of every open window before any closes for a quit (a window
    // holding the user's unsent text asks the user); false keeps all the
    // windows open and ends the quit.
    virtual bool Event_ConfirmQuit() { return true; }
    // The content area changed size; the edge locks have already moved the controls.
    virtual void Event_Resized() {}
    // A click on the window's own area (not on a control); true claims it.
    virtual bool Event_MouseDown(int x, int y)
    {
        Q_UNUSED(x);
        Q_UNUSED(y);
        return false;
    }

    // Window design values; Layout calls it after the code-set values.
    void ApplyDesign(const WindowDesign& design);
    // Escape closes the window as its close box does: for a window with no
    // cancel button (one that only shows something), which Escape would
    // otherwise leave open.
    void CloseOnEscape() { m_escapeCloses = true; }

    // Creates a control of class T on the window (or inside `initialParent`),
    // registers it under its name (and index), applies its design values and
    // binds its own menu handlers (a public `AddMenuHandlers()` of T).
    // The window then sets kind-specific values and binds the control's events.
    template <class T>
    T* CreateControl(const ControlDesign& design)
    {
        T* control = new T();
        PlaceControl(control, design);
        if constexpr (requires(T* c) { c->AddMenuHandlers(); })
            control->AddMenuHandlers();
        return control;
    }

    // Shows `bar` as the window's toolbar above the content; the window grows
    // by its height, so the content keeps its design size.
    void AddToolbar(QToolBar* bar);

    // Makes a control on the window `extra` pixels taller than it is (a field
    // grown with its font): the controls below it move down as much, and the
    // window's design height grows by as much. Before the window shows.
    void GrowControl(QWidget* control, int extra) { m_placement.GrowControl(control, extra); }

    // A non-visual timer on the window, held until the window opens.
    Timer* CreateTimer(const QString& name, int period, int mode);

    // A control's events are bound in one typed form; every handler runs
    // guarded: an exception is logged as one warning under the window's
    // LogCategory, naming the control and the event (`OKBTN_Action`), and the
    // event loop goes on.

    // A control's signal, by its member pointer (`&QAbstractButton::clicked`).
    // `event` names it in the log only; the handler takes the signal's
    // arguments or none.
    template <class Sender, class Signal, class Handler>
    void BindEvent(Sender* control, Signal signal, const char* event, Handler handler)
    {
        const QString where = control->objectName() + QLatin1Char('_') + QLatin1String(event);
        connect(control, signal, this, [this, where, handler = std::move(handler)](const auto&... args) {
            RunGuarded(where, [&] { CallHandler(handler, args...); });
        });
    }
    // The handler with the signal's arguments, or none. A function of its
    // own: clang 14 checks a discarded branch inside nested lambdas.
    template <class Handler, class... Args>
    static void CallHandler(const Handler& handler, const Args&... args)
    {
        if constexpr (std::is_invocable_v<const Handler&, const Args&...>)
            handler(args...);
        else
            handler();
    }
    // A control's plain event, which has no signal: QEvent::MouseButtonPress,
    // MouseButtonRelease, MouseButtonDblClick, Enter, Leave, FocusIn,
    // FocusOut (logged as MouseDown, MouseUp, DoubleClick, MouseEnter,
    // MouseExit, GotFocus, LostFocus).
    void BindEvent(QObject* control, QEvent::Type event, ControlHandler handler);
    // A control's Open event: once, when the window opens, in the order of
    // binding, before Event_Open.
    void BindOpen(QObject* control, ControlHandler handler);

    // Binds a menu item, by name, to a handler of this window.
    void AddMenuHandler(const QString& itemName, std::function<bool()> handler);

    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class WindowQuit;

    void Build();
    void BuildOrDiscard();
    void PlaceControl(QWidget* control, const ControlDesign& design);
    // Event_ConfirmQuit, guarded.
    bool ConfirmQuit();
    void RunGuarded(const QString& what, const std::function<void()>& f);
    [[noreturn]] static void ThrowMissingControl(const QString& name, int index);

    int m_windowRef;
    bool m_built = false;
    bool m_opened = false;
    bool m_closed = false;
    bool m_escapeCloses = false;
    QWidget* m_content = nullptr;
    ::MenuBar* m_menuBar = nullptr;
    WindowPlacement m_placement{this};
    WindowActivation* m_activation = nullptr;
    std::vector<std::pair<QPointer<QObject>, ControlHandler>> m_openHandlers;
    QHash<QObject*, QHash<int, ControlHandler>> m_filteredHandlers;
    QList<QPointer<Timer>> m_heldTimers;

    static QString s_programName;
    static QPointer<::MenuBar> s_applicationMenuBar;
};
