// Every control the mouse can use in every window of the program is reached
// by Tab: buttons (those that take no focus from a click included), lists,
// popups, sliders, fields and the links panel's links.
#include "links/LinkLabel.h"
#include "mainwindow/MainWindow.h"
#include "tests/app/AppRun.h"
#include "tests/app/WindowOpeners.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QTextEdit>
#include <algorithm>

namespace {

using KeyboardReach = AppRun;

QWidget* keyTarget(QWidget* w)
{
    while (w->focusProxy())
        w = w->focusProxy();
    return w;
}

// What a mouse can act on: press, pick, drag or type into.
bool usedByTheMouse(QWidget* w)
{
    if (auto* text = qobject_cast<QTextEdit*>(w))
        return !text->isReadOnly();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(w))
        return !plain->isReadOnly();
    if (auto* link = dynamic_cast<LinkLabel*>(w))
        return link->Index() > 0;
    return qobject_cast<QAbstractButton*>(w) || qobject_cast<QAbstractItemView*>(w) || qobject_cast<QComboBox*>(w)
           || (qobject_cast<QAbstractSlider*>(w) && !qobject_cast<QScrollBar*>(w)) || qobject_cast<QLineEdit*>(w);
}

// The controls a round of Tab presses from the window's focus visits.
QSet<QWidget*> tabRound(QWidget* window)
{
    QSet<QWidget*> visited;
    for (int i = 0; i < 80; ++i) {
        QWidget* focused = QApplication::focusWidget();
        if (!focused || focused->window() != window)
            break;
        visited.insert(focused);
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    return visited;
}

// The names of the shown controls the mouse uses that Tab does not reach.
QStringList unreached(QWidget* window)
{
    window->activateWindow();
    QApplication::setActiveWindow(window);
    if (!QApplication::focusWidget() || QApplication::focusWidget()->window() != window)
        QTest::keyClick(window, Qt::Key_Tab);
    const QSet<QWidget*> visited = tabRound(window);
    // The links panel's links are one stop, walked inside by the arrow keys.
    const bool onLinks = std::any_of(visited.begin(), visited.end(),
                                     [](QWidget* w) { return dynamic_cast<LinkLabel*>(w) != nullptr; });
    QStringList missed;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->window() != window || !w->isVisible() || !w->isEnabled() || !usedByTheMouse(w))
            continue;
        // An editor inside a control that hands its focus on counts for that control.
        bool inner = false;
        for (QWidget* p = w->parentWidget(); p && p != window && !inner; p = p->parentWidget())
            inner = keyTarget(p) == w || usedByTheMouse(p);
        if (dynamic_cast<LinkLabel*>(w) && onLinks)
            continue;
        if (!inner && !visited.contains(keyTarget(w)))
            missed << w->objectName() + QLatin1Char('/') + QString::fromLatin1(w->metaObject()->className());
    }
    return missed;
}

TEST_F(KeyboardReach, EveryControlTheMouseUsesIsReachedByTab)
{
    start();
    MainWindow* main = MainWindow::Instance();
    EXPECT_EQ(unreached(main).join(", ").toStdString(), "") << "main window";
    for (const WindowOpener& row : everyWindowOpener()) {
        SCOPED_TRACE(row.name);
        QPointer<Window> window = row.open();
        ASSERT_TRUE(window);
        QCoreApplication::processEvents();
        forEachPage(window, [&](int page) {
            EXPECT_EQ(unreached(window).join(", ").toStdString(), "") << row.name << " page " << page;
        });
        closeOpened(window);
    }
    discard();
}

} // namespace
