// End to end in the window: a word typed into the search field and Find show
// the formatted entries and their counts; a word that finds nothing beeps and
// the shown entry stays. Runs on a fixture dictionary made by the importer.
#include "tests/mainwindow/MainWindowFixture.h"

#include "lookup/SearchThread.h"
#include "mainwindow/Select_Clicked_Word.h"
#include "platform/desktop/RecordingDesktop.h"
#include "platform/window/ChasingArrows.h"
#include "tests/support/EndlessDatabase.h"
#include "tests/support/HeldLookup.h"
#include "tests/support/MainWindowProbe.h"
#include "ui/SafePopupMenu.h"
#include "ui/SelectAllEditField.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <thread>

namespace {

const char* const kFixture = "casa\thouse; home\t\tMain Dictionary\n"
                             "casado\tmarried\t\tMain Dictionary\n"
                             "la casa blanca\tthe White House\t\tPhrase Book\n"
                             "perro\tdog\t\tMain Dictionary\n";

class MainWindowLookupTest : public MainWindowFixture
{
protected:
    MainWindowLookupTest() : MainWindowFixture(kFixture) {}
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        openWindow();
    }
};

TEST_F(MainWindowLookupTest, FindShowsTheEntriesAndTheirCount)
{
    RecordingDesktop desktop;
    ASSERT_TRUE(find(QStringLiteral("casa")));
    const QString shown = window->MainFLD()->Text();
    EXPECT_TRUE(shown.contains(QStringLiteral("house")));
    EXPECT_TRUE(shown.contains(QStringLiteral("casado")));
    EXPECT_TRUE(shown.contains(QStringLiteral("la casa blanca")));
    EXPECT_TRUE(shown.contains(QStringLiteral("[Main Dictionary]")));
    EXPECT_FALSE(shown.contains(QStringLiteral("perro")));
    EXPECT_EQ(window->AbbreviationsTEXTAt(0)->text(), QStringLiteral("Found: 3"));
    EXPECT_EQ(probe(window).searchedString(), QStringLiteral("casa"));
    EXPECT_EQ(probe(window).history().position(), 1);
    EXPECT_TRUE(probe(window).NOsearch());
    EXPECT_FALSE(probe(window).WorkingARROWS()->isVisible());
    EXPECT_FALSE(window->MainFLD()->ignoresSelectionChanges());
    EXPECT_EQ(window->FindWordFLD()->SelLength(), 4) << "the search field's text ends selected";
    EXPECT_EQ(desktop.beeps, 0);

    // The match in the shown headword is blue and bold.
    const int headword = int(shown.indexOf(QStringLiteral("casa")));
    ASSERT_NE(window->MainFLD()->styleAt(headword), nullptr);
    EXPECT_TRUE(window->MainFLD()->styleAt(headword)->bold);
    EXPECT_EQ(window->MainFLD()->styleAt(headword)->color, QColor(0, 0, 255));
}

TEST_F(MainWindowLookupTest, ReturnInTheSearchFieldLooksUpWithTheChosenKind)
{
    RecordingDesktop desktop;
    window->kindOfSearchPOP()->setCurrentIndex(2);   // "equal"
    ASSERT_TRUE(find(QStringLiteral("casa"), FindBy::Return));
    EXPECT_EQ(window->AbbreviationsTEXTAt(0)->text(), QStringLiteral("Found: 2"));
    EXPECT_FALSE(window->MainFLD()->Text().contains(QStringLiteral("casado")));
}

// The keyboard as a user meets it: after a mouse click on Find, or on a popup
// of the strip, the next word goes straight into the search field and Return
// looks it up.
TEST_F(MainWindowLookupTest, AfterAClickOnFindOrAPopupTheNextWordIsTypedAtOnce)
{
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QLineEdit* field = window->FindWordFLD()->lineEditor();
    field->setFocus();
    ASSERT_TRUE(find(QStringLiteral("casa")));
    ASSERT_EQ(QApplication::focusWidget(), field) << "the click on Find took the keyboard";

    auto typeAndReturn = [this](const char* word) {
        QWidget* keyboard = QApplication::focusWidget();   // whatever has the keyboard
        if (!keyboard)
            return false;
        return awaitLookUp([&] {
            QTest::keyClicks(keyboard, QLatin1String(word));
            QTest::keyClick(keyboard, Qt::Key_Return);
        });
    };
    ASSERT_TRUE(typeAndReturn("perro"));
    EXPECT_EQ(probe(window).searchedString(), QStringLiteral("perro"));
    EXPECT_TRUE(window->MainFLD()->Text().contains(QStringLiteral("dog")));

    for (QComboBox* popup : {window->kindOfSearchPOP(), qobject_cast<QComboBox*>(probe(window).chooseDictFilePOP())}) {
        SCOPED_TRACE(popup->objectName().toStdString());
        // Opened by a click and dismissed: the keyboard is back in the field.
        QTest::mouseClick(popup, Qt::LeftButton);
        if (!popup->view()->isVisible())
            popup->showPopup();
        QTest::keyClick(popup->view(), Qt::Key_Escape);
        EXPECT_FALSE(popup->view()->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), field) << "the click took the keyboard";
        // A choice: the field's text ready to be typed over.
        QTest::mouseClick(popup, Qt::LeftButton);
        if (!popup->view()->isVisible())
            popup->showPopup();
        QTest::keyClick(popup->view(), Qt::Key_Return);   // the row already chosen, chosen again
        EXPECT_EQ(QApplication::focusWidget(), field);
        EXPECT_EQ(window->FindWordFLD()->SelLength(), window->FindWordFLD()->Text().size());
    }
    ASSERT_TRUE(typeAndReturn("casado"));
    EXPECT_EQ(probe(window).searchedString(), QStringLiteral("casado"));
}

TEST_F(MainWindowLookupTest, AWordThatFindsNothingBeepsAndKeepsTheShownEntry)
{
    RecordingDesktop desktop;
    ASSERT_TRUE(find(QStringLiteral("perro")));
    const QString before = window->MainFLD()->Text();
    ASSERT_TRUE(before.contains(QStringLiteral("dog")));

    ASSERT_TRUE(find(QStringLiteral("zzzz")));
    EXPECT_EQ(desktop.beeps, 1);
    EXPECT_EQ(window->MainFLD()->Text(), before);
    EXPECT_EQ(window->AbbreviationsTEXTAt(0)->text(), QStringLiteral("Found: 1"));
    EXPECT_EQ(probe(window).history().position(), 1) << "nothing added";
    EXPECT_NE(window->MainFLD()->styleAt(int(before.indexOf(QStringLiteral("perro")))), nullptr)
        << "shown again with its styles";
    EXPECT_FALSE(probe(window).WorkingARROWS()->isVisible());
}

// A text with "ß" is left out of the indexes: every look-up tests it with
// its own expression, as the scan tests every text.
class MainWindowLongWordTest : public MainWindowFixture
{
protected:
    MainWindowLongWordTest()
        : MainWindowFixture("perro\tdog\t\tMain Dictionary\n"
                            "Stra\xc3\x9f" "e\tstreet\t\tMain Dictionary\n")
    {
    }
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        openWindow();
    }
};

// A pasted word of ten thousand letters, of any kind, is a word not found
// like any other: quickly, the shown entry kept, and onto the list of words
// not found (a failed look-up would beep without listing it).
TEST_F(MainWindowLongWordTest, AWordOfTenThousandLettersIsListedAsNotFound)
{
    RecordingDesktop desktop;
    QStringList listed;
    window->context.wordNotFound = [&listed](const QString& word) { listed << word; };
    ASSERT_TRUE(find(QStringLiteral("perro")));
    const QString before = window->MainFLD()->Text();

    const auto repeated = [](const QString& piece) {
        QString word;
        while (word.size() < 10000)
            word += piece;
        return word.left(10000);
    };
    const QString words[] = {repeated("a"), repeated(QStringLiteral("\u00e1")),
                             repeated(QStringLiteral("Ca\u00f1\u00f3n sSe\u00df-y\u00c7")),
                             repeated(QStringLiteral("[(.*+?^$|{\\'\"})]"))};
    for (const QString& word : words) {
        SCOPED_TRACE(word.left(20).toStdString());
        listed.clear();
        QElapsedTimer clock;
        clock.start();
        ASSERT_TRUE(find(word, FindBy::Handler));
        EXPECT_LT(clock.elapsed(), 2000);
        EXPECT_EQ(listed, QStringList{word.left(MainWindow::kMaxSearchCharacters)});
        EXPECT_EQ(window->MainFLD()->Text(), before);
    }
    EXPECT_EQ(desktop.beeps, 4);
}

// The real beep is seen as well as heard: the window the word was typed in
// flashes, since the old entry stays under the new word.
TEST_F(MainWindowLookupTest, AWordThatFindsNothingFlashesTheWindow)
{
    Desktop::setForTesting(nullptr);
    ASSERT_TRUE(find(QStringLiteral("perro")));
    ASSERT_EQ(window->findChild<QWidget*>(QStringLiteral("VisualBell")), nullptr);
    ASSERT_TRUE(find(QStringLiteral("zzzz")));
    const QWidget* flash = window->findChild<QWidget*>(QStringLiteral("VisualBell"));
    ASSERT_NE(flash, nullptr);
    EXPECT_TRUE(flash->isVisible());
    EXPECT_EQ(flash->geometry(), window->rect());
}

} // namespace

TEST_F(MainWindowLookupTest, WindowDestroyedWhileItsLookUpRuns)
{
    RecordingDesktop desktop;
    QSemaphore started;
    QSemaphore release;
    probe(window).theSearchTHREAD()->setLookup([&](const LookupRequest&) {
        started.release();
        release.acquire();
        LookupResult r;
        r.setError(LookupError::NotFound);
        return r;
    });
    QLineEdit* field = window->FindWordFLD()->lineEditor();
    QTest::keyClicks(field, QStringLiteral("casa"));
    QTest::mouseClick(probe(window).FindBTN(), Qt::LeftButton);
    ASSERT_TRUE(started.tryAcquire(1, 10000));
    EXPECT_TRUE(probe(window).WorkingARROWS()->isVisible());
    std::thread late([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        release.release();
    });
    delete window;   // waits for the worker; its result goes nowhere
    window = nullptr;
    late.join();
    QTest::qWait(100);
    EXPECT_EQ(desktop.beeps, 0);
}

TEST_F(MainWindowLookupTest, ANewerFindReplacesTheRunningLookUp)
{
    HeldLookup held(probe(window).theSearchTHREAD());
    QLineEdit* field = window->FindWordFLD()->lineEditor();
    QTest::keyClicks(field, QStringLiteral("casa"));
    QTest::mouseClick(probe(window).FindBTN(), Qt::LeftButton);
    ASSERT_TRUE(held.waitUntilStarted());

    field->clear();
    QTest::keyClicks(field, QStringLiteral("perro"));
    QSignalSpy done(window, &MainWindow::lookUpFinished);
    QTest::mouseClick(probe(window).FindBTN(), Qt::LeftButton);
    held.release(2);
    ASSERT_TRUE(done.wait(10000));
    QTest::qWait(100);   // room for a late "casa"
    EXPECT_EQ(done.count(), 1);
    EXPECT_EQ(window->MainFLD()->Text(), QStringLiteral("\r  perro\r"));
    EXPECT_EQ(probe(window).history().position(), 1) << "the given-up look-up added nothing";
}

// File > Close and the close box only hide the window: the look-up running
// then finishes and its result is in the hidden window when it shows again.
TEST_F(MainWindowLookupTest, ClosingKeepsTheRunningLookUp)
{
    const std::pair<const char*, std::function<void(MainWindow*)>> closes[] = {
        {"File > Close", [](MainWindow* w) { probe(w)._MenuFileClose_Action(); }},
        {"close box", [](MainWindow* w) { w->close(); }},
    };
    for (const auto& [name, closeWindow] : closes) {
        SCOPED_TRACE(name);
        HeldLookup held(probe(window).theSearchTHREAD(), 2);
        const int entries = probe(window).history().position();
        window->Show();
        window->FindWordFLD()->setText(QString::fromUtf8(name));
        window->FindBTN_Action();
        ASSERT_TRUE(held.waitUntilStarted());

        QSignalSpy done(window, &MainWindow::lookUpFinished);
        closeWindow(window);
        EXPECT_FALSE(window->isVisible());
        EXPECT_TRUE(probe(window).theSearchTHREAD()->isRunning()) << "closing gave the look-up up";
        held.release();
        ASSERT_TRUE(done.wait(10000));
        EXPECT_EQ(window->MainFLD()->Text(), "\r  " + QString::fromUtf8(name) + "\r");
        EXPECT_EQ(window->AbbreviationsTEXTAt(0)->text(), QStringLiteral("Found: 2"));
        EXPECT_EQ(probe(window).history().position(), entries + 1);
        EXPECT_FALSE(probe(window).WorkingARROWS()->isVisible());
        EXPECT_FALSE(window->isVisible()) << "the result does not show the window";
    }
}

// Quitting is the one close that gives the look-up up, however long its query.
using MainWindowEndlessLookup = MainWindowFixture;

TEST_F(MainWindowEndlessLookup, QuittingGivesUpItsLookUp)
{
    databasePath = buildEndlessDatabase(dir);
    ASSERT_FALSE(databasePath.isEmpty());
    openWindow();
    QSignalSpy done(window, &MainWindow::lookUpFinished);
    window->FindWordFLD()->setText(QStringLiteral("casa"));
    window->FindBTN_Action();
    QTest::qWait(200);
    ASSERT_TRUE(probe(window).theSearchTHREAD()->isRunning()) << "still in the endless query";

    probe(window)._MenuFileClose_Action();
    EXPECT_TRUE(probe(window).theSearchTHREAD()->isRunning()) << "a hidden window keeps its look-up";

    QElapsedTimer clock;
    clock.start();
    EXPECT_TRUE(Window::CloseAllForQuit());
    EXPECT_FALSE(probe(window).theSearchTHREAD()->isRunning());
    EXPECT_FALSE(probe(window).WorkingARROWS()->isVisible()) << "no busy state left behind";
    delete window;
    window = nullptr;
    EXPECT_LT(clock.elapsed(), 1000) << "the worker stopped";
    EXPECT_EQ(done.count(), 0);
}
