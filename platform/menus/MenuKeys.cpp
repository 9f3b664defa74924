// MenuKeys: an application event filter and the focus history it keeps.
#include "platform/menus/MenuKeys.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

namespace {

bool IsMenu(const QObject* object)
{
    return qobject_cast<const QMenuBar*>(object) || qobject_cast<const QMenu*>(object);
}

// Alt with a key that types: Alt+Shift too, not Ctrl+Alt (a command).
bool IsAltTyping(const QKeyEvent* key)
{
    const Qt::KeyboardModifiers mods = key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    return mods == Qt::AltModifier && !key->text().isEmpty() && key->text().at(0).isPrint();
}

class MenuKeysFilter : public QObject
{
public:
    explicit MenuKeysFilter(QObject* parent) : QObject(parent)
    {
        // Every change, the menu bar's own included, comes here; a step
        // between menus moves the focus without telling anyone.
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
            if (now && !IsMenu(now))
                lastControl = now;
        });
    }

    QPointer<QWidget> lastControl;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && IsBarMenu(watched)
            && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
            return CloseAndLeaveTheBar(static_cast<QMenu*>(watched), event);
        if (!watched->isWidgetType() || IsMenu(watched))
            return false;
        if (event->type() == QEvent::FocusOut
            && static_cast<QFocusEvent*>(event)->reason() == Qt::MenuBarFocusReason) {
            // The menu bar takes the keys for a moment, as a menu does: a
            // field that would drop its selection for a lasting move keeps it.
            QFocusEvent asForAMenu(QEvent::FocusOut, Qt::PopupFocusReason);
            QCoreApplication::sendEvent(watched, &asForAMenu);
            return true;
        }
        // Here after the shortcuts: no menu or control took the key.
        if (event->type() == QEvent::KeyPress && IsAltTyping(static_cast<QKeyEvent*>(event)))
            return true;
        return false;
    }

private:
    static bool IsBarMenu(QObject* object)
    {
        auto* menu = qobject_cast<QMenu*>(object);
        return menu && qobject_cast<QMenuBar*>(menu->parentWidget());
    }

    // Escape closes a menu of the bar and leaves the bar too, giving the
    // keys back: kept, the bar would show its keys in no way in most styles
    // and swallow the next letter.
    static bool CloseAndLeaveTheBar(QMenu* menu, QEvent* escape)
    {
        QPointer<QMenuBar> bar = static_cast<QMenuBar*>(menu->parentWidget());
        static_cast<QObject*>(menu)->event(escape);
        if (bar && QApplication::focusWidget() == bar) {
            QKeyEvent leave(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(bar, &leave);
        }
        return true;
    }
};

QPointer<MenuKeysFilter>& Filter()
{
    static QPointer<MenuKeysFilter> filter;
    return filter;
}

} // namespace

namespace MenuKeys {

void Install()
{
    if (Filter() || !qApp)
        return;
    Filter() = new MenuKeysFilter(qApp);
    qApp->installEventFilter(Filter());
}

QWidget* CommandTarget(QWidget* window)
{
    QWidget* target = QApplication::focusWidget();
    if (IsMenu(target))
        target = Filter() ? Filter()->lastControl.data() : nullptr;
    return (window && target && window->isAncestorOf(target)) ? target : nullptr;
}

} // namespace MenuKeys
