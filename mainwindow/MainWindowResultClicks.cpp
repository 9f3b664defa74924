// What MainWindow does with the result field's clicks: a double-clicked word
// is looked up, a web-search text opens the entry's search, an edit link asks
// for the modify-entry window. An entry number outside the shown records
// does nothing.
#include "mainwindow/MainWindow.h"

#include "mainwindow/ResultFieldClicks.h"
#include "mainwindow/Select_Clicked_Word.h"
#include "mainwindow/MainWindowLog.h"
#include "platform/core/GuardedCall.h"
#include "ui/OpenAddress.h"
#include "ui/SelectAllEditField.h"

void MainWindow::bindResultFieldClicks()
{
    connect(m_MainFLD, &Select_Clicked_Word::WordClicked, this, [this](const QString& word) {
        GuardedCall(lcMainWindow(), QStringLiteral("MainFLD_WordClicked"), [&] { MainFLD_WordClicked(word); });
    });
    connect(m_MainFLD, &Select_Clicked_Word::WebSearchClicked, this, [this](int entry, bool images) {
        GuardedCall(lcMainWindow(), QStringLiteral("MainFLD_WebSearchClicked"), [&] { MainFLD_WebSearchClicked(entry, images); });
    });
    connect(m_MainFLD, &Select_Clicked_Word::EditLinkClicked, this, [this](int entry) {
        GuardedCall(lcMainWindow(), QStringLiteral("MainFLD_EditLinkClicked"), [&] { MainFLD_EditLinkClicked(entry); });
    });
}

void MainWindow::MainFLD_WordClicked(const QString& word)
{
    searchedString = word;
    m_FindWordFLD->setText(searchedString);
    m_lookup->start();
}

void MainWindow::MainFLD_WebSearchClicked(int entry, bool images)
{
    if (!cParallela || !ResultFieldClicks::entryInRecords(entry, cParallela->Count()))
        return;
    OpenAddress(ResultFieldClicks::webSearchAddress(cParallela->Item(4 * entry - 3), images));
}

void MainWindow::MainFLD_EditLinkClicked(int entry)
{
    if (!cParallela || !ResultFieldClicks::entryInRecords(entry, cParallela->Count()))
        return;
    ResultEntry shown;
    shown.headword = cParallela->Item(4 * entry - 3);
    shown.translation = cParallela->Item(4 * entry - 2);
    shown.keys = cParallela->Item(4 * entry - 1);
    shown.dictionary = cParallela->Item(4 * entry);
    emit ModifyEntryRequested(shown);
}
