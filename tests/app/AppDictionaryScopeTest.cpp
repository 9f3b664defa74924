// Across restarts of the real start-up and quit: the window keeps the height
// it was closed at, panel open or closed, and the dictionary choice made in
// the chooser comes back from the preferences file and still limits look-ups.
#include "tests/app/AppRun.h"

#include "app/Globals.h"
#include "lookup/SearchThread.h"
#include "mainwindow/MainWindow.h"
#include "platform/window/DisclosureTriangle.h"
#include "tests/support/FindAndWait.h"
#include "tests/support/MainWindowProbe.h"
#include "ui/SafePopupMenu.h"
#include "ui/SelectAllEditField.h"

#include <QComboBox>
#include <QSignalSpy>
#include <QTest>

namespace {

using AppDictionaryScope = AppRun;

QString foundFor(MainWindow* w, const QString& word)
{
    w->kindOfSearchPOP()->setCurrentIndex(3);   // contain
    EXPECT_TRUE(FindAndWait(w, word));
    return w->AbbreviationsTEXTAt(0)->text();
}

TEST_F(AppDictionaryScope, WindowKeepsItsSizeOverTenRestartsPanelOpenOrClosed)
{
    for (bool panelOpen : {false, true}) {
        SCOPED_TRACE(panelOpen ? "open" : "closed");
        start();
        MainWindow* w = MainWindow::Instance();
        probe(w).AbbreviationsTRIANGLE()->setValue(panelOpen);
        w->resize(w->width() + 20, w->height() - 30);
        const QSize size = w->size();
        const int content = w->Content()->height();
        for (int run = 0; run < 10; ++run) {
            quit();
            start();
            w = MainWindow::Instance();
            ASSERT_EQ(probe(w).AbbreviationsTRIANGLE()->Value(), panelOpen) << run;
            ASSERT_EQ(w->size(), size) << run;
            ASSERT_EQ(w->Content()->height(), content) << run;
        }
        quit();
    }
}

TEST_F(AppDictionaryScope, ChosenDictionarySurvivesARestart)
{
    start();
    MainWindow* w = MainWindow::Instance();
    SafePopupMenu* pop = probe(w).chooseDictFilePOP();
    // Rows: all, -, some, -, Phrase Book, Main Dictionary, -, Slang.
    ASSERT_EQ(pop->itemText(7), "Slang");
    EXPECT_EQ(foundFor(w, "oo"), "Found: 2");   // good morning, cool
    pop->setCurrentIndex(7);
    const qint32 slang = pop->itemData(7).toInt();
    EXPECT_EQ(Globals::seldict2->arr, QList<qint32>{slang});
    EXPECT_EQ(foundFor(w, "oo"), "Found: 1");
    quit();

    start();
    w = MainWindow::Instance();
    EXPECT_EQ(Globals::seldict2->arr, QList<qint32>{slang});
    EXPECT_EQ(probe(w).chooseDictFilePOP()->ListIndex(), 7);
    EXPECT_EQ(foundFor(w, "oo"), "Found: 1");
    probe(w).chooseDictFilePOP()->setCurrentIndex(0);
    quit();

    start();
    EXPECT_TRUE(Globals::seldict2->arr.isEmpty());
    EXPECT_EQ(foundFor(MainWindow::Instance(), "oo"), "Found: 2");
}

// A damaged settings file's ids that name no dictionary are dropped when read,
// before any look-up: the command line's word is looked up in every one.
TEST_F(AppDictionaryScope, StoredIdsNamingNoDictionaryAreIgnored)
{
    for (const QList<qint32>& stored : {QList<qint32>{-1}, QList<qint32>{999, -1}}) {
        start();
        Globals::seldict2->arr = stored;
        quit();

        lookUpWord = QStringLiteral("cool");   // one entry for every kind of search
        start();
        QLabel* found = MainWindow::Instance()->AbbreviationsTEXTAt(0);
        EXPECT_TRUE(QTest::qWaitFor([found] { return found->text() == "Found: 1"; }, 10000)) << found->text().toStdString();
        EXPECT_TRUE(Globals::seldict2->arr.isEmpty());
        EXPECT_EQ(foundFor(MainWindow::Instance(), "oo"), "Found: 2");
        EXPECT_EQ(desktop.beeps, 0);
        quit();
        lookUpWord.clear();
    }
}

} // namespace
