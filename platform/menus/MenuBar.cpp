// Qt views of the menu tree: each QMenu lists the shared actions of its
// item's children and is refilled when they change.
#include "platform/menus/MenuBar.h"

#include "platform/menus/MenuDispatch.h"
#include "platform/window/Window.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QShortcut>

MenuBar::MenuBar() = default;

void MenuBar::FillMenu(QMenu* menu, MenuItem* source)
{
    menu->clear();
    for (int i = 0; i < source->Count(); ++i)
        menu->addAction(source->Item(i)->action());
}

void MenuBar::FillBar(QMenuBar* bar, MenuBar* source, Window* window)
{
    for (QAction* old : bar->actions()) {
        if (QMenu* menu = old->menu())
            menu->deleteLater();
    }
    bar->clear();
    QPointer<Window> owner(window);
    for (int i = 0; i < source->Count(); ++i) {
        MenuItem* item = source->Item(i);
        auto* menu = new QMenu(item->action()->text(), bar);
        menu->setObjectName(item->Name());
        FillMenu(menu, item);
        QObject::connect(item, &MenuItem::ChildrenChanged, menu, [menu, item] { FillMenu(menu, item); });
        QObject::connect(item, &MenuItem::TextChanged, menu,
                         [menu, item] { menu->setTitle(item->action()->text()); });
        QObject::connect(menu, &QMenu::aboutToShow, menu, [source, owner] {
            MenuDispatch::RunEnablingPass(source, owner);
        });
        bar->addMenu(menu);
    }
}

QMenuBar* MenuBar::CreateView(Window* window)
{
    MenuDispatch::InstallShortcutPass();
    auto* bar = new QMenuBar(window);
    bar->setNativeMenuBar(false);
    FillBar(bar, this, window);
    connect(this, &MenuItem::ChildrenChanged, bar, [bar, this, window] { FillBar(bar, this, window); });
    // F10 opens the first menu, as on the Linux desktops; the arrow keys go on from there.
    // The shortcut goes with the view (a hidden bar answers none).
    auto* openBar = new QShortcut(QKeySequence(Qt::Key_F10), bar);
    openBar->setContext(Qt::WindowShortcut);
    connect(openBar, &QShortcut::activated, bar, [bar] {
        if (const QList<QAction*> menus = bar->actions(); !menus.isEmpty())
            bar->setActiveAction(menus.first());
    });
    return bar;
}
