// LookupController's result history: appending the shown result, putting an
// entry back into the controls, the Back and Forward walk and the state of
// their toolbar buttons.
#include "mainwindow/LookupController.h"

#include "mainwindow/HistoryPacker.h"
#include "mainwindow/ResultRestyle.h"
#include "mainwindow/Select_Clicked_Word.h"
#include "ui/SelectAllEditField.h"

#include <QAction>
#include <QLabel>
#include <QToolBar>
#include <tuple>

// The entry left is packed on the packer's worker; the window's thread only
// hands over its parts (shared, not copied) and takes the packed forms back.
void LookupController::packLeftOnWorker()
{
    m_packer->pack(m_history.takeLeft());
}

void LookupController::addHistoryEntry(const QByteArray& text, const QByteArray& scrap)
{
    HistoryEntry entry;
    entry.foundLabel = m_parts.foundLabel->text();
    std::tie(entry.foundDisplayed, entry.foundReally) = m_host->foundCounts();
    entry.searchedWord = m_parts.searchField->Text();
    entry.text = text;
    entry.scrap = scrap;
    entry.records = m_host->shownRecords();
    const bool dropped = m_history.forwardEnabled();
    m_history.addHistoryEntry(std::move(entry));
    packLeftOnWorker();
    if (m_history.position() == 2)
        setHistoryButton(HistoryButton::Back, true);
    // Entries after the shown one were dropped: nothing lies ahead any more.
    if (dropped)
        setHistoryButton(HistoryButton::Forward, false);
}

void LookupController::showHistoryEntry(int k, bool withWord)
{
    const HistoryEntry* entry = m_history.entry(k);
    if (!entry)
        return;
    Select_Clicked_Word* field = m_parts.resultField;
    {
        const auto quiet = field->ignoreSelectionChanges();
        const QByteArray text = entry->text.bytes();
        field->SetTextAndStyle(text, ResultRestyle::restyled(currentLook(), text, entry->scrap.bytes()));
    }
    // The entry's own counts come back with it (the snapshot written at
    // closing stores them), and its label as it read, the same text but where
    // no counts were ever given.
    m_host->setFound(entry->foundDisplayed, entry->foundReally);
    m_parts.foundLabel->setText(entry->foundLabel);
    m_host->shownRecords() = entry->records;
    if (withWord)
        m_parts.searchField->setText(entry->searchedWord);
    m_parts.searchField->setFocus();
    m_parts.searchField->selectAll();
}

void LookupController::historyBack()
{
    if (!m_history.historyBack())
        return;
    packLeftOnWorker();
    showHistoryEntry(m_history.position(), true);
    setHistoryButton(HistoryButton::Forward, true);
    if (m_history.position() == 1)
        setHistoryButton(HistoryButton::Back, false);
}

void LookupController::historyForward()
{
    if (!m_history.historyForward())
        return;
    packLeftOnWorker();
    showHistoryEntry(m_history.position(), true);
    setHistoryButton(HistoryButton::Back, true);
    if (m_history.position() == m_history.Count())
        setHistoryButton(HistoryButton::Forward, false);
}

// The item's icon holds both pictures (MainWindowToolbar.cpp): the state
// alone picks the one shown.
void LookupController::setHistoryButton(HistoryButton which, bool enabled)
{
    const bool back = which == HistoryButton::Back;
    if (auto* item = m_parts.toolbar->findChild<QAction*>(back ? QStringLiteral("RecentSx") : QStringLiteral("RecentDx")))
        item->setEnabled(enabled);
}
