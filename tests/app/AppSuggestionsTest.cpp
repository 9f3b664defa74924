// The suggestion windows in a real run: the run's dictionaries, the words not
// found that the preferences file brought, and places written at quit.
#include "app/Globals.h"
#include "prefs/TolvekPrefs.h"
#include "suggest/NewEntryWD.h"
#include "suggest/UnfoundWD.h"
#include "tests/app/AppRun.h"

#include <QComboBox>
#include <QListWidget>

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

} // namespace
