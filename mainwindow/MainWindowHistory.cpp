// MainWindow's result history: appending the shown result, putting an entry
// back into the window, the Back and Forward walk and their toolbar buttons.
#include "mainwindow/MainWindow.h"

#include "mainwindow/Select_Clicked_Word.h"
#include "platform/core/Base64.h"
#include "platform/window/PictureMask.h"
#include "ui/ProjectResources.h"
#include "ui/SelectAllEditField.h"

#include <QAction>
#include <QTimer>
#include <QToolBar>

namespace {

// The entry left is packed at the next turn of the event loop, after the
// result shown now has been painted.
void packLeftSoon(MainWindow* window)
{
    QTimer::singleShot(0, window, [window] { window->history.packLeft(); });
}

} // namespace

void MainWindow::addHistoryEntry(const QByteArray& text, const QByteArray& scrap)
{
    addHistoryEntryStored(text, EncodeBase64(scrap, 76));
}

void MainWindow::addHistoryEntryStored(const QByteArray& text, const QByteArray& styleBase64)
{
    HistoryEntry entry;
    entry.foundLabel = AbbreviationsTEXTAt(0)->text();
    entry.searchedWord = m_FindWordFLD->Text();
    entry.text = text;
    entry.styleBase64 = styleBase64;
    entry.records = cParallela;
    const bool dropped = history.forwardEnabled();
    history.addHistoryEntry(std::move(entry));
    packLeftSoon(this);
    if (history.position() == 2)
        setHistoryButton(HistoryButton::Back, true);
    // Entries after the shown one were dropped: nothing lies ahead any more.
    if (dropped)
        setHistoryButton(HistoryButton::Forward, false);
}

void MainWindow::showHistoryEntry(int k, bool withWord)
{
    const HistoryEntry* entry = history.entry(k);
    if (!entry)
        return;
    const bool guard = m_MainFLD->avoidClickWord;
    m_MainFLD->avoidClickWord = true;
    m_MainFLD->SetTextAndStyle(entry->text.bytes(), DecodeBase64(entry->styleBase64.bytes()).value_or(QByteArray()));
    m_MainFLD->avoidClickWord = guard;
    AbbreviationsTEXTAt(0)->setText(entry->foundLabel);
    cParallela = entry->records;
    if (withWord)
        m_FindWordFLD->setText(entry->searchedWord);
    m_FindWordFLD->setFocus();
    m_FindWordFLD->selectAll();
}

void MainWindow::historyBack()
{
    if (!history.historyBack())
        return;
    packLeftSoon(this);
    showHistoryEntry(history.position(), true);
    setHistoryButton(HistoryButton::Forward, true);
    if (history.position() == 1)
        setHistoryButton(HistoryButton::Back, false);
}

void MainWindow::historyForward()
{
    if (!history.historyForward())
        return;
    packLeftSoon(this);
    showHistoryEntry(history.position(), true);
    setHistoryButton(HistoryButton::Back, true);
    if (history.position() == history.Count())
        setHistoryButton(HistoryButton::Forward, false);
}

// The item keeps its place and name; only its picture and state change form.
void MainWindow::setHistoryButton(HistoryButton which, bool enabled)
{
    const bool back = which == HistoryButton::Back;
    auto* item = m_ToolbarDict->findChild<QAction*>(back ? QStringLiteral("RecentSx") : QStringLiteral("RecentDx"));
    if (!item)
        return;
    QPixmap* picture = back ? (enabled ? ProjectResources::back_available() : ProjectResources::back_unavailable())
                            : (enabled ? ProjectResources::forward_available() : ProjectResources::forward_unavailable());
    DrawMaskInto(picture, ProjectResources::back_forwardmask());
    if (picture && !picture->isNull())
        item->setIcon(QIcon(*picture));
    item->setEnabled(enabled);
}
