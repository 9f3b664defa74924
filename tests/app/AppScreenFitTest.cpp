// Every window of the program opens inside the screen's available area, its
// frame included, shrinking where it must but never below its minimum; the
// example window docks to the new-entry window's frame. CTest runs this suite
// on a 1024x600 screen (tests/data/screen-1024x600.json); run alone it checks
// whatever screen the platform has.
#include "mainwindow/MainWindow.h"
#include "platform/window/ScreenFit.h"
#include "suggest/ExampleWD.h"
#include "suggest/NewEntryWD.h"
#include "suggest/UnfoundWD.h"
#include "tests/app/AppRun.h"
#include "tests/app/WindowOpeners.h"

#include <QCoreApplication>
#include <QPointer>

namespace {

using SmallScreen = AppRun;

// The close's queued events run first, and only then are the deferred deletes they posted
// delivered.
void deleteClosedWindows()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The frame, title bar included, must lie inside the available area, and the client must not have
// been shrunk below its minimum.
void expectInside(const Window* window, const char* name)
{
    EXPECT_TRUE(availableArea().contains(window->frameGeometry()))
        << name << ": frame " << window->frameGeometry().x() << "," << window->frameGeometry().y() << " "
        << window->frameGeometry().width() << "x" << window->frameGeometry().height() << " on a screen of "
        << availableArea().width() << "x" << availableArea().height();
    EXPECT_GE(window->width(), window->minimumWidth()) << name;
    EXPECT_GE(window->height(), window->minimumHeight()) << name;
}

TEST(ScreenFit, MovesInThenShrinksToTheAreaButNotBelowTheMinimum)
{
    const QRect screen(0, 0, 1024, 600);
    // A 22-pixel title bar and one pixel on the other three sides.
    const QMargins frame(1, 22, 1, 1);
    const struct
    {
        const char* name;
        QRect client;
        QSize minimum;
        QRect fitted;
    } cases[] = {
        {"inside", QRect(100, 100, 300, 200), QSize(64, 64), QRect(100, 100, 300, 200)},
        {"past the right edge", QRect(900, 100, 300, 445), QSize(300, 445), QRect(723, 100, 300, 445)},
        {"past the bottom", QRect(100, 300, 680, 400), QSize(680, 260), QRect(100, 199, 680, 400)},
        {"title bar above the screen", QRect(100, 5, 300, 200), QSize(64, 64), QRect(100, 22, 300, 200)},
        {"too tall", QRect(172, 40, 680, 620), QSize(680, 260), QRect(172, 22, 680, 577)},
        {"too tall for its minimum", QRect(0, 40, 300, 700), QSize(300, 650), QRect(1, 22, 300, 650)},
        {"too wide", QRect(-50, 10, 1100, 300), QSize(64, 64), QRect(1, 22, 1022, 300)},
    };
    // Past the right edge: the frame's right edge is 900+300+1=1201, so the client moves to
    // 1024-1-300=723. Too tall: 620+22+1 exceeds 600, so the height becomes 600-23=577 with the
    // top at 22. Where the minimum of 650 exceeds that, it is kept and the top still goes to 22.
    for (const auto& c : cases)
        EXPECT_EQ(ScreenFit::fitted(c.client, frame, c.minimum, screen), c.fitted) << c.name;
    // An empty screen rectangle leaves the client as given.
    EXPECT_EQ(ScreenFit::fitted(QRect(5, 5, 10, 10), frame, QSize(), QRect()), QRect(5, 5, 10, 10))
        << "no screen: left alone";
}

TEST(ScreenFit, BesideElseBelowElseThePairMovedElseClearOfTheKeys)
{
    const QRect screen(0, 0, 1000, 600);
    const QSize own(300, 400);
    const struct
    {
        const char* name;
        QRect other;
        QRect keepClear;
        QPoint own;
        QPoint otherGoes;
    } cases[] = {
        {"room on the right", QRect(100, 50, 500, 500), QRect(), QPoint(604, 50), QPoint(100, 50)},
        {"room on the left only", QRect(400, 50, 500, 500), QRect(), QPoint(96, 50), QPoint(400, 50)},
        {"low: raised to fit", QRect(100, 300, 500, 200), QRect(), QPoint(604, 200), QPoint(100, 300)},
        {"the two fit across: other moves left", QRect(200, 50, 650, 500), QRect(), QPoint(700, 50),
         QPoint(46, 50)},
        {"no room: the left edge, clear of a control on the right", QRect(100, 50, 800, 500),
         QRect(800, 60, 80, 20), QPoint(0, 50), QPoint(100, 50)},
        {"no room: the right edge, clear of a control on the left", QRect(100, 50, 800, 500),
         QRect(120, 60, 80, 20), QPoint(700, 50), QPoint(100, 50)},
        {"no room, nothing to keep clear: the roomier side", QRect(50, 50, 800, 500), QRect(), QPoint(700, 50),
         QPoint(50, 50)},
        {"no room beside: below, left edges level", QRect(100, 50, 800, 140), QRect(), QPoint(100, 194),
         QPoint(100, 50)},
        {"the two fit down: other moves up", QRect(100, 150, 800, 180), QRect(), QPoint(100, 200),
         QPoint(100, 16)},
        {"no room: the bottom edge, clear of a control across the top", QRect(100, 50, 800, 500),
         QRect(0, 60, 1000, 20), QPoint(100, 200), QPoint(100, 50)},
        {"no room clear of the control: the roomier side, other to stay in front", QRect(50, 50, 800, 500),
         QRect(0, 50, 1000, 550), QPoint(700, 50), QPoint(50, 50)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the size of the own rectangle comes from the input, and the gap between the two
        // windows is 4.
        const ScreenFit::Pair placed = ScreenFit::beside(QRect(QPoint(0, 0), own), c.other, 4, screen, c.keepClear);
        // Room on the right: 100+500+4=604. Fitting across: 650+4+300=954 fits in 1000, so own
        // goes to the right edge at 700 and the other to 700-4-650=46. Below: 50+140+4=194, and
        // 194+400=594 fits. Fitting down: own at 600-400=200 and the other at 200-4-180=16.
        EXPECT_EQ(placed.own, QRect(c.own, own));
        EXPECT_EQ(placed.other, QRect(c.otherGoes, c.other.size()));
        // Whichever case applies, own must end up on the screen.
        EXPECT_TRUE(screen.contains(placed.own));
    }
}

TEST_F(SmallScreen, EveryWindowOpensInsideTheScreen)
{
    start();
    MainWindow* main = MainWindow::Instance();
    expectInside(main, "main");
    for (const WindowOpener& row : everyWindowOpener()) {
        QPointer<Window> window = row.open();
        ASSERT_TRUE(window) << row.name;
        QCoreApplication::processEvents();
        expectInside(window, row.name);
        // When an opener also left the example open, the example is checked as well.
        if (ExampleWD* example = ExampleWD::OpenInstance())
            expectInside(example, "example");
        // Each window is closed and deleted before the next opener runs.
        window->Close();
        deleteClosedWindows();
    }
    discard();
}

// Places stored on a larger screen (or left there by hand) open inside this
// one: the main window comes up whole, found line and links panel included.
TEST_F(SmallScreen, StoredPlacesOffTheScreenComeBackInside)
{
    // The area is read once, and the stored places are set relative to it.
    const QRect area = availableArea();
    start();
    MainWindow* main = MainWindow::Instance();
    // 900x520 placed 200 px from the right edge and 100 px from the bottom, so most of the window
    // is off the screen.
    main->setGeometry(area.right() - 200, area.bottom() - 100, 900, 520);
    Window* unfound = UnfoundWD::Instance();
    unfound->Show();
    // This place is below the bottom edge of the area altogether.
    unfound->setGeometry(area.right() - 20, area.bottom() + 50, 250, 350);
    // The window is closed and deleted before the quit, the same way as after the other look-ups.
    unfound->Close();
    deleteClosedWindows();
    quit();

    start();
    main = MainWindow::Instance();
    QCoreApplication::processEvents();
    // After the restart both windows are checked against the same area they were moved off.
    expectInside(main, "main");
    const QWidget* found = main->AbbreviationsTEXTAt(0);
    EXPECT_TRUE(area.contains(QRect(found->mapToGlobal(QPoint(0, 0)), found->size()))) << "the found line shows";
    unfound = UnfoundWD::Instance();
    unfound->Show();
    QCoreApplication::processEvents();
    expectInside(unfound, "unfound words");
    unfound->Close();
    deleteClosedWindows();
    discard();
}

TEST_F(SmallScreen, TheExampleDocksToTheNewEntryFrameInsideTheScreen)
{
    start();
    NewEntryWD* entry = NewEntryWD::Instance();
    QCoreApplication::processEvents();
    ExampleWD* example = ExampleWD::OpenInstance();
    ASSERT_NE(example, nullptr);
    // The tops are level frame to frame, whatever the title bars' heights.
    EXPECT_EQ(example->frameGeometry().top(), entry->frameGeometry().top()) << "tops level, frame to frame";
    expectInside(example, "example");
    expectInside(entry, "new entry");
    // There is a 5-pixel gap between the new-entry frame's right edge and the example's frame.
    EXPECT_EQ(example->frameGeometry().left(), entry->frameGeometry().right() + 5)
        << "beside the new-entry window, which moved over as far as that took";

    // With room beside it, it docks there.
    entry->move(availableArea().left(), availableArea().top() + 10);
    // Dock places the example again for the moved window; it does not happen just because the
    // window moved.
    example->Dock();
    EXPECT_EQ(example->frameGeometry().topLeft(), entry->frameGeometry().topRight() + QPoint(5, 0));
    entry->Close();
    deleteClosedWindows();
    discard();
}

} // namespace
