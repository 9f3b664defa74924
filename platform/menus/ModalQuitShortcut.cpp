// ModalQuitShortcut as an application event filter: the key press reaches
// the focused control of the modal window, which has no shortcut for it.
#include "platform/menus/ModalQuitShortcut.h"

#include "platform/menus/MenuBar.h"
#include "platform/menus/MenuDispatch.h"
#include "platform/window/Window.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

namespace {

// Holds the bar through a QPointer, so a deleted bar makes the filter pass every event through.
class ModalQuitFilter : public QObject
{
public:
    ModalQuitFilter(MenuBar* bar, QString quitItem) : m_bar(bar), m_quitItem(std::move(quitItem)) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only key presses to widgets while a modal window is up are examined; everything else
        // passes untouched.
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType() || !QApplication::activeModalWidget())
            return false;
        // The item is looked up on every press, so a changed shortcut takes effect at once.
        MenuItem* item = m_bar ? m_bar->Lookup(m_quitItem) : nullptr;
        const QKeySequence shortcut = item ? item->action()->shortcut() : QKeySequence();
        const auto* key = static_cast<QKeyEvent*>(event);
        // The press must equal the action's primary shortcut exactly, modifiers included.
        if (shortcut.isEmpty() || QKeySequence(key->keyCombination()) != shortcut)
            return false;
        // While a quit is under way the press is still swallowed, but Quit is not run again.
        if (!Window::IsQuitting())
            MenuDispatch::Quit();
        return true;
    }

private:
    QPointer<MenuBar> m_bar;
    QString m_quitItem;
};

} // namespace

namespace ModalQuitShortcut {

void Install(MenuBar* bar, const QString& quitItem)
{
    static QPointer<ModalQuitFilter> filter;
    QCoreApplication* application = QCoreApplication::instance();
    if (!application)
        return;
    // A second Install replaces the first filter; Qt drops a deleted object from the event
    // filters.
    delete filter;
    filter = new ModalQuitFilter(bar, quitItem);
    filter->setParent(application);
    application->installEventFilter(filter);
}

} // namespace ModalQuitShortcut
