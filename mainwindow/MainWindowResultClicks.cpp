// What MainWindow does with the result field's clicks: a double-clicked word
// is looked up, a web-search text opens the entry's search, an edit link asks
// for the modify-entry window. An entry number outside the shown records
// does nothing.
#include "mainwindow/MainWindow.h"

#include "mainwindow/ResultFieldClicks.h"
#include "mainwindow/Select_Clicked_Word.h"
#include "ui/OpenAddress.h"
#include "ui/SelectAllEditField.h"

void MainWindow::bindResultFieldClicks()
{
    BindEvent(m_MainFLD, &Select_Clicked_Word::WordClicked, "WordClicked",
              [this](const QString& word) { MainFLD_WordClicked(word); });
    BindEvent(m_MainFLD, &Select_Clicked_Word::WebSearchClicked, "WebSearchClicked",
              [this](int entry, bool images) { MainFLD_WebSearchClicked(entry, images); });
    BindEvent(m_MainFLD, &Select_Clicked_Word::EditLinkClicked, "EditLinkClicked",
              [this](int entry) { MainFLD_EditLinkClicked(entry); });
}

void MainWindow::MainFLD_WordClicked(const QString& word)
{
    searchedString = word;
    m_FindWordFLD->setText(searchedString);
    m_lookup->start();
    // The next word is typed over this one and Return looks it up: the keys
    // belong to the search field, not to the read-only result.
    m_FindWordFLD->setFocus(Qt::OtherFocusReason);
    m_FindWordFLD->selectAll();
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
