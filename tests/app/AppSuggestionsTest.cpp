// The suggestion windows in a real run: the run's dictionaries, the words not
// found that the preferences file brought or the run's look-ups added, and
// places written at quit.
#include "app/Globals.h"
#include "mainwindow/MainWindow.h"
#include "prefs/TolvekPrefs.h"
#include "suggest/NewEntryWD.h"
#include "suggest/UnfoundWD.h"
#include "tests/app/AppRun.h"
#include "tests/support/FindAndWait.h"
#include "ui/SelectAllEditField.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QSignalSpy>

namespace {

using AppSuggestions = AppRun;

TEST_F(AppSuggestions, WindowsUseTheRunsDictionariesStoreAndWordsNotFound)
{
    start();
    Globals::unfoundWord->arr = {"zzyzx", "quux"};
    quit();

    start();
    NewEntryWD* entry = NewEntryWD::Instance();
    QComboBox* popup = entry->PopupDictionary();
    ASSERT_GE(popup->count(), 2);
    EXPECT_EQ(popup->itemText(0), "Phrase Book");
    EXPECT_EQ(popup->currentText(), "Main Dictionary");
    entry->SetTop(140);
    UnfoundWD* unfound = UnfoundWD::Instance();
    ASSERT_EQ(unfound->ListBoxUnfoundWords()->count(), 2);
    EXPECT_EQ(unfound->ListBoxUnfoundWords()->item(1)->text(), "quux");
    unfound->SetTop(90);
    quit();

    TolvekPrefs stored(FolderItem(prefsFile()), "685");
    EXPECT_EQ(stored.getIntValue("NewEntryTOP"), 140);
    EXPECT_EQ(stored.getIntValue("UnfoundedWordsTOP"), 90);
    EXPECT_GT(stored.getIntValue("NewEntryExampleTOP"), 0);
}

// Looks word up from the search field and waits for the look-up's end.
bool lookUp(const QString& word)
{
    return FindAndWait(MainWindow::Instance(), word);
}

TEST_F(AppSuggestions, LookUpsThatFindNothingAreListedAfterARestart)
{
    start();
    ASSERT_TRUE(lookUp("  zzyzx "));
    ASSERT_TRUE(lookUp("apple")) << "found: not listed";
    ASSERT_TRUE(lookUp("qwfp"));
    ASSERT_TRUE(lookUp("ZZYZX")) << "listed once, as the latest";
    ASSERT_TRUE(lookUp("xkcdq"));
    EXPECT_EQ(Globals::unfoundWord->arr, (QStringList{"qwfp", "ZZYZX", "xkcdq"}));
    quit();

    start();
    UnfoundWD* unfound = UnfoundWD::Instance();
    QListWidget* list = unfound->ListBoxUnfoundWords();
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(0)->text(), "qwfp");
    EXPECT_EQ(list->item(1)->text(), "ZZYZX");
    EXPECT_EQ(list->item(2)->text(), "xkcdq");
    EXPECT_EQ(unfound->findChild<QLabel*>("LabelShowWords")->text(), "3 items");
    quit();
}

} // namespace
