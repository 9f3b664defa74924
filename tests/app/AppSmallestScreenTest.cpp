// On a screen of 800x500 (1600x1000 at twice the scale), with the result at
// its largest size: every window fits the screen's available area, and a
// window whose fixed size does not fit shows its content in a scroll area,
// so every button can be brought into view and pressed. CTest runs this
// suite on that screen (tests/data/screen-800x500.json).
#include "app/AboutBox.h"
#include "app/CreditsWindow.h"
#include "mainwindow/FindFieldWindow.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/SelectDictionariesWD.h"
#include "platform/window/PagePanel.h"
#include "preferences/PreferencesWD.h"
#include "preferences/VersionCheckResultsWD.h"
#include "prefs/TolvekPrefs.h"
#include "suggest/ExampleWD.h"
#include "suggest/ModifyEntryWD.h"
#include "suggest/NewEntryWD.h"
#include "suggest/UnfoundWD.h"
#include "tests/app/AppRun.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <functional>

namespace {

using SmallestScreen = AppRun;

QRect available()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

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
        EXPECT_TRUE(available().contains(globalRect(button))) << what.toStdString() << " lies on the screen";
    }
    return buttons;
}

void expectInside(const Window* window, const char* name)
{
    EXPECT_TRUE(available().contains(window->frameGeometry()))
        << name << ": frame " << window->frameGeometry().width() << "x" << window->frameGeometry().height()
        << " on a screen of " << available().width() << "x" << available().height();
}

TEST_F(SmallestScreen, EveryButtonOfEveryWindowCanBeReached)
{
    App* started = start();
    started->prefs->setValue("MainWDTextSize", PrefValue(qint32(36)));
    MainWindow* main = MainWindow::Instance();
    expectInside(main, "main");
    EXPECT_GT(expectButtonsReachable(main, "main"), 0);
    const struct
    {
        const char* name;
        std::function<Window*()> open;
    } rows[] = {
        {"about", [] { Window* w = AboutBox::Instance(); w->Show(); return w; }},
        {"credits", [] { Window* w = CreditsWindow::Instance(); w->Show(); return w; }},
        {"preferences", [] { Window* w = PreferencesWD::Instance(); w->Show(); return w; }},
        {"new version",
         [] {
             auto* w = Window::New<VersionCheckResultsWD>();
             w->Fill(QStringLiteral("https://example.org/dl"), QStringLiteral("Version 903"), QStringLiteral("New"));
             w->Show();
             return w;
         }},
        {"modify entry",
         [main] {
             ModifyEntryWD* w = ModifyEntryWD::Instance();
             w->ShowWithin(main);
             return w;
         }},
        {"new entry", [] { return NewEntryWD::Instance(); }},
        {"example", [] { return ExampleWD::Instance(); }},
        {"selection sheet",
         [main] {
             SelectDictionariesWD* w = SelectDictionariesWD::Instance();
             w->prompt(main);
             return w;
         }},
        {"find in field", [] { Window* w = FindFieldWindow::Instance(); w->Show(); return w; }},
        {"unfound words", [] { Window* w = UnfoundWD::Instance(); w->Show(); return w; }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QPointer<Window> window = row.open();
        ASSERT_TRUE(window);
        QCoreApplication::processEvents();
        expectInside(window, row.name);
        // Each page of a window with pages.
        int buttons = 0;
        if (auto* pages = window->findChild<PagePanel*>()) {
            for (int page = 0; page < pages->count(); ++page) {
                pages->SetValue(page);
                buttons += expectButtonsReachable(window, row.name);
            }
        } else {
            buttons = expectButtonsReachable(window, row.name);
        }
        // The example is a panel of samples, with no button.
        if (std::string(row.name) != "example")
            EXPECT_GT(buttons, 0);
        window->Close();
        if (ExampleWD* example = ExampleWD::OpenInstance())
            example->Close();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    discard();
}

} // namespace
