// MainWindow as the look-up's host: the inputs it reads when a look-up starts
// and the result it writes back, all on the GUI thread.
#include "mainwindow/MainWindow.h"

#include "mainwindow/Select_Clicked_Word.h"
#include "platform/Base64.h"
#include "ui/SelectAllEditField.h"

#include <QComboBox>

QString MainWindow::databasePath() const
{
    return context.percorsoDB.AbsolutePath();
}

QString MainWindow::FindWordFLD_Text() const
{
    return m_FindWordFLD->Text();
}

int MainWindow::kindOfSearchPOP_ListIndex() const
{
    return m_kindOfSearchPOP->currentIndex();
}

void MainWindow::kindOfSearchPOP_setListIndex(int row)
{
    m_kindOfSearchPOP->setCurrentIndex(row);
}

TolvekPrefs* MainWindow::lookupPrefs() const
{
    return context.prefs;
}

void MainWindow::MainFLD_setAvoidClickWord(bool on)
{
    m_MainFLD->avoidClickWord = on;
}

void MainWindow::setUndoDone(bool done)
{
    undoDone = done;
}

void MainWindow::MainFLD_SetTextAndStyle(const QByteArray& text, const QByteArray& scrap)
{
    m_MainFLD->SetTextAndStyle(text, scrap);
}

void MainWindow::MainFLD_setScrollPosition(int line)
{
    m_MainFLD->setScrollPosition(line);
}

void MainWindow::setCParallela(const CollectionRef& records)
{
    cParallela = records;
}

void MainWindow::addHistoryEntry(const QByteArray& text, const QByteArray& scrap)
{
    HistoryEntry entry;
    entry.foundLabel = AbbreviationsTEXTAt(0)->text();
    entry.searchedWord = m_FindWordFLD->Text();
    entry.text = text;
    entry.styleBase64 = EncodeBase64(scrap, 76);
    entry.records = cParallela;
    history.addHistoryEntry(std::move(entry));
}

void MainWindow::setNOsearch(bool done)
{
    NOsearch = done;
}

QString MainWindow::MainFLD_Text() const
{
    return m_MainFLD->Text();
}

void MainWindow::MainFLD_clear()
{
    m_MainFLD->setText(QString());
}

void MainWindow::FindWordFLD_selectAll()
{
    m_FindWordFLD->selectAll();
}

int MainWindow::historyPosition() const
{
    return history.position();
}

void MainWindow::showHistoryEntry(int k, bool withWord)
{
    const HistoryEntry* entry = history.entry(k);
    if (!entry)
        return;
    const bool guard = m_MainFLD->avoidClickWord;
    m_MainFLD->avoidClickWord = true;
    m_MainFLD->SetTextAndStyle(entry->text, DecodeBase64(entry->styleBase64).value_or(QByteArray()));
    m_MainFLD->avoidClickWord = guard;
    AbbreviationsTEXTAt(0)->setText(entry->foundLabel);
    if (withWord)
        m_FindWordFLD->setText(entry->searchedWord);
    cParallela = entry->records;
}
