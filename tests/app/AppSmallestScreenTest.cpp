// On a screen of 800x500 (1600x1000 at twice the scale), with the result at
// its largest size: every window fits the screen's available area, and a
// window whose fixed size does not fit shows its content in a scroll area,
// so every button can be brought into view and pressed. CTest runs this
// suite on that screen (tests/data/screen-800x500.json).
#include "mainwindow/MainWindow.h"
#include "prefs/TolvekPrefs.h"
#include "suggest/ExampleWD.h"
#include "suggest/NewEntryWD.h"
#include "tests/app/AppRun.h"
#include "tests/app/WindowOpeners.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QCoreApplication>
#include <QPointer>
#include <QScrollArea>
#include <QTest>

namespace {

using SmallestScreen = AppRun;

QRect globalRect(const QWidget* w)
{
    return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
}

// What of `w` shows: its rectangle cut by every parent's up to its window.
QRect shownPart(const QWidget* w)
{
    QRect shown = globalRect(w);
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
        shown &= globalRect(p);
        if (p->isWindow())
            break;
    }
    return shown;
}

// Every button the window shows can be brought whole into view on the
// screen; how many it shows.
int expectButtonsReachable(Window* window, const char* name)
{
    int buttons = 0;
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (!button->isVisible() || button->window() != window)
            continue;
        ++buttons;
        if (QScrollArea* scroll = window->ScrollArea())
            scroll->ensureWidgetVisible(button, 0, 0);
        const QString what = QString::fromLatin1(name) + QLatin1Char(' ') + button->objectName() + QLatin1Char(' ')
                             + button->text();
        EXPECT_EQ(shownPart(button), globalRect(button)) << what.toStdString() << " shows whole";
        EXPECT_TRUE(availableArea().contains(globalRect(button))) << what.toStdString() << " lies on the screen";
    }
    return buttons;
}

void expectFrameOnScreen(const Window* window, const char* name)
{
    EXPECT_TRUE(availableArea().contains(window->frameGeometry()))
        << name << ": frame " << window->frameGeometry().width() << "x" << window->frameGeometry().height()
        << " on a screen of " << availableArea().width() << "x" << availableArea().height();
}

TEST_F(SmallestScreen, EveryButtonOfEveryWindowCanBeReached)
{
    App* started = start();
    started->prefs->setValue("MainWDTextSize", PrefValue(qint32(36)));
    MainWindow* main = MainWindow::Instance();
    expectFrameOnScreen(main, "main");
    EXPECT_GT(expectButtonsReachable(main, "main"), 0);
    for (const WindowOpener& row : everyWindowOpener()) {
        SCOPED_TRACE(row.name);
        QPointer<Window> window = row.open();
        ASSERT_TRUE(window);
        QCoreApplication::processEvents();
        expectFrameOnScreen(window, row.name);
        int buttons = 0;
        forEachPage(window, [&](int) { buttons += expectButtonsReachable(window, row.name); });
        // The example is a panel of samples, with no button.
        if (std::string(row.name) != "example")
            EXPECT_GT(buttons, 0);
        closeOpened(window);
    }
    discard();
}

// The new-entry window does not fit: it opens scrolled, with the keys in
// its empty English field, which shows; a control Tab or code focuses
// further down is scrolled into view.
TEST_F(SmallestScreen, NewEntryOpensOnItsEnglishFieldInView)
{
    start();
    NewEntryWD* entry = NewEntryWD::Instance();
    QApplication::setActiveWindow(entry);
    QCoreApplication::processEvents();
    ASSERT_TRUE(entry->ScrollArea()) << "the window is taller than the screen";
    auto* english = entry->ControlAs<QLineEdit>("WordtoTranslate");
    EXPECT_EQ(QApplication::focusWidget(), english);
    EXPECT_EQ(shownPart(english), globalRect(english)) << "the field shows whole";
    QTest::keyClicks(QApplication::focusWidget(), "dusk");
    EXPECT_EQ(english->text(), "dusk");

    for (const char* name : {"SubmitButton", "PopupDictionary", "Keys"}) {
        auto* control = entry->ControlAs<QWidget>(QLatin1String(name));
        control->setFocus(Qt::OtherFocusReason);
        QCoreApplication::processEvents();
        EXPECT_EQ(shownPart(control), globalRect(control)) << name << " shows once focused";
    }
    entry->Close();
    if (ExampleWD* example = ExampleWD::OpenInstance())
        example->Close();
    QCoreApplication::processEvents();
    discard();
}

// At twice the scale the two windows cannot lie side by side, nor one below
// the other: the example never covers the control that has the keys. Where
// it must lie over it, the new-entry window stays in front of it (the example
// is not kept above it) with the keys; so as it opens, as the keys move from
// field to field, and when Example opens it again.
TEST_F(SmallestScreen, TheExampleNeverCoversTheControlWithTheKeys)
{
    start();
    NewEntryWD* entry = NewEntryWD::Instance();
    QApplication::setActiveWindow(entry);
    QCoreApplication::processEvents();
    const auto orderOf = [](const Window* w) {
        for (int i = 0; i < Window::WindowCount(); ++i)
            if (Window::WindowAt(i) == w)
                return i;
        return -1;
    };
    const auto expectKeysInView = [&](const char* when) {
        SCOPED_TRACE(when);
        ExampleWD* example = ExampleWD::OpenInstance();
        ASSERT_NE(example, nullptr);
        expectFrameOnScreen(example, "example");
        QWidget* keys = QApplication::focusWidget();
        ASSERT_NE(keys, nullptr);
        EXPECT_EQ(keys->window(), entry) << "the keys stay in the new-entry window";
        if (!example->frameGeometry().intersects(globalRect(keys)))
            return;
        EXPECT_EQ(example->windowType(), Qt::Window) << "not kept above it, as a tool window is";
        EXPECT_LT(orderOf(entry), orderOf(example)) << "the window with the keys in front";
    };
    for (const char* opening : {"with the window", "by Example"}) {
        SCOPED_TRACE(opening);
        EXPECT_TRUE(QTest::qWaitFor([entry] { return QApplication::activeWindow() == entry; }, 2000));
        expectKeysInView("as it opens");
        for (const char* name : {"WordTranslate", "Keys", "WordtoTranslate"}) {
            entry->ControlAs<QWidget>(QLatin1String(name))->setFocus(Qt::TabFocusReason);
            QCoreApplication::processEvents();
            expectKeysInView(name);
        }
        ExampleWD::OpenInstance()->Close();
        QCoreApplication::processEvents();
        ASSERT_TRUE(entry->ExampleBTN()->isEnabled());
        entry->ExampleBTN()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(entry->ExampleBTN(), Qt::Key_Space);
        QCoreApplication::processEvents();
    }
    entry->Close();
    QCoreApplication::processEvents();
    discard();
}

} // namespace
