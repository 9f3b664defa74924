// Window's controls: made and registered by name, found again, and their
// events bound to the window's handlers, each run guarded.
#include "platform/window/Window.h"

#include "platform/core/GuardedCall.h"
#include "platform/internal/core/PlatformLog.h"
#include "platform/menus/MenuHandlers.h"
#include "platform/window/Timer.h"

#include <QMouseEvent>
#include <stdexcept>

// The parent is the content widget unless the design names an initial parent; the origin is that
// parent's top-left mapped into the content, so a parent sitting at (10,40) in the content hands
// ApplyControlDesign an origin of (10,40).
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
    // Control matches on this Index property as well as the name, so a control without it can
    // never be found again.
    control->setProperty("Index", design.index);
    ApplyControlDesign(control, design, origin);
    // Anchor keeps the control only when it locks to the right or bottom, so that Reanchor can
    // move or stretch it on each content resize.
    m_placement.Anchor(control, design);
}

Timer* Window::CreateTimer(const QString& name, int period, int mode)
{
    auto* timer = new Timer(this);
    timer->setObjectName(name);
    // A timer is found by its name together with kNoIndex.
    timer->setProperty("Index", kNoIndex);
    // A timer made before the window has opened starts held and is remembered in m_heldTimers; one
    // made afterwards is neither held nor listed.
    timer->SetHeld(!m_opened);
    timer->SetPeriod(period);
    timer->SetMode(mode);
    if (!m_opened)
        m_heldTimers.append(timer);
    return timer;
}

QObject* Window::Control(const QString& name, int index) const
{
    // The search goes through all descendants by object name, so it also reaches controls inside
    // nested widgets and inside child windows.
    const auto candidates = findChildren<QObject*>(name);
    for (QObject* candidate : candidates) {
        // A window that serves this one is its child, with controls of its own.
        QObject* owner = candidate->parent();
        // The walk stops at the nearest Window up the parent chain; only candidates whose nearest
        // Window is this one count.
        while (owner && !qobject_cast<Window*>(owner))
            owner = owner->parent();
        if (owner != this)
            continue;
        const QVariant stored = candidate->property("Index");
        // The first candidate in findChildren order whose Index equals `index` wins.
        if (stored.isValid() && stored.toInt() == index)
            return candidate;
    }
    return nullptr;
}

void Window::ThrowMissingControl(const QString& name, int index)
{
    // For example, ("OK", 3) gives "no control OK(3)", while ("OK", kNoIndex) gives "no control
    // OK".
    const QString what = index == kNoIndex ? name : QStringLiteral("%1(%2)").arg(name).arg(index);
    throw std::runtime_error(("no control " + what).toStdString());
}

const QLoggingCategory& Window::LogCategory() const
{
    return lcPlatform();
}

const QLoggingCategory& Window::LogCategoryOf(const QObject* object)
{
    // Each control logs under the category of the nearest Window above it; an object with no
    // Window above it falls back to lcPlatform.
    for (; object; object = object->parent()) {
        if (auto window = qobject_cast<const Window*>(object))
            return window->LogCategory();
    }
    return lcPlatform();
}

void Window::RunGuarded(const QString& what, const std::function<void()>& f)
{
    // The label is the runtime class name and `what`, such as "MyWindow.OK_MouseDown".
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
    // Only the seven events above can be bound; any other throws and names the numeric event type.
    const auto name = names.constFind(int(event));
    if (name == names.constEnd())
        throw std::invalid_argument(("no bindable event " + QString::number(int(event)) + " on "
                                     + control->objectName()).toStdString());
    const QString where = control->objectName() + QLatin1Char('_') + *name;
    // There is one handler per control and event: binding the same pair again replaces the earlier
    // handler.
    m_filteredHandlers[control].insert(int(event), [this, where, handler](QObject* target) {
        RunGuarded(where, [&] { handler(target); });
    });
    control->installEventFilter(this);
    // The entry is dropped when the control is destroyed, so the map keeps no key for a dead
    // object.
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
    if (watched == m_content && event->type() == QEvent::Resize) {
        // The controls are reanchored before Event_Resized runs, so the handler sees them at their
        // new places.
        m_placement.Reanchor();
        RunGuarded(QStringLiteral("Event_Resized"), [this] { Event_Resized(); });
    } else if (watched == m_content && event->type() == QEvent::MouseButtonPress) {
        const QPoint p = static_cast<QMouseEvent*>(event)->position().toPoint();
        bool claimed = false;
        // Only a handler that returns true swallows the press; otherwise the base filter still
        // runs.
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
                // The filter returns the control's own result; when that result is true, Qt does
                // not deliver the FocusIn a second time.
                return delivered;
            }
            // Other bound events run the handler before the control sees the event, and the
            // handler never consumes it.
            if (handler != handlers->constEnd())
                (*handler)(watched);
        }
    }
    return QMainWindow::eventFilter(watched, event);
}
