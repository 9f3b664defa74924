// MainWindow as the look-up's host: the inputs it reads when a look-up starts
// and the result it writes back, all on the GUI thread.
#include "mainwindow/MainWindow.h"

#include "mainwindow/Select_Clicked_Word.h"
#include "ui/SelectAllEditField.h"

#include <QComboBox>

QString MainWindow::databasePath() const
{
    // The same database path Event_Open opens and hands to the search thread.
    return context.percorsoDB.AbsolutePath();
}

QString MainWindow::FindWordFLD_Text() const
{
    return m_FindWordFLD->Text();
}

int MainWindow::kindOfSearchPOP_ListIndex() const
{
    // The index counts the separator row at 1, so the kinds sit at rows 0, 2 and 3. It is -1 when
    // no row is chosen.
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
    // Set while a look-up runs and cleared when it ends or is abandoned.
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

void MainWindow::setNOsearch(bool done)
{
    // True after a found result; closing then writes the start-up file.
    NOsearch = done;
}

QString MainWindow::MainFLD_Text() const
{
    return m_MainFLD->Text();
}

void MainWindow::MainFLD_clear()
{
    // When a look-up finishes with the field left empty, the current history entry is shown again.
    m_MainFLD->setText(QString());
}

void MainWindow::FindWordFLD_selectAll()
{
    m_FindWordFLD->selectAll();
}
