// MainWindow's start-up snapshot: the result shown at closing written to the
// data folder, and read back (or the default one) when the window opens.
#include "mainwindow/MainWindow.h"

#include "mainwindow/ResultRestyle.h"
#include "mainwindow/Select_Clicked_Word.h"
#include "mainwindow/StartupSnapshot.h"
#include "platform/desktop/Desktop.h"
#include "platform/desktop/Folders.h"
#include "ui/Locales.h"
#include "ui/SelectAllEditField.h"

QString MainWindow::SnapshotNotSavedText()
{
    return Locales::translated("MainWindow", "kSnapshotNotSavedTEXT",
                               u"The last result could not be saved for the next start.");
}

QString MainWindow::startupFilePath() const
{
    return context.EIFolder2.Child(context.kStartupFileNAME).AbsolutePath();
}

void MainWindow::writeStartup()
{
    TellSnapshotNotSaved(writeStartupFile());
}

QString MainWindow::writeStartupFile()
{
    const QString path = startupFilePath();
    if (path.isEmpty())
        return {};
    StartupSnapshotData snapshot;
    writeStartup_Found(snapshot);
    writeStartup_MainFLD(snapshot);
    // A failed write, or a result over what the reader takes back, leaves
    // the previous snapshot in place; only a failed write (a folder at the
    // path, a full disk) has a reason to tell.
    QString why;
    StartupSnapshotFile::write(path, snapshot, &why);
    return why;
}

void MainWindow::TellSnapshotNotSaved(const QString& why)
{
    // Once a run: the next start would otherwise show an older result, or
    // none, without a word; the same failure comes back at every write.
    if (why.isEmpty() || m_toldSnapshotNotSaved)
        return;
    m_toldSnapshotNotSaved = true;
    Desktop::alert(SnapshotNotSavedText(), why, 2, QString());
}

void MainWindow::writeStartup_Found(StartupSnapshotData& snapshot) const
{
    snapshot.foundDisplayed = FoundDisplayed;
    snapshot.foundReally = FoundReally;
}

void MainWindow::writeStartup_MainFLD(StartupSnapshotData& snapshot) const
{
    snapshot.text = m_MainFLD->Text().toUtf8();
    if (snapshot.text.isEmpty())
        return;
    if (const HistoryEntry* shown = history().current())
        snapshot.scrap = shown->scrap.bytes();
    snapshot.records.clear();
    if (cParallela) {
        for (int i = 1; i <= cParallela->Count(); ++i)
            snapshot.records.append(cParallela->Item(i));
    }
}

void MainWindow::loadStartup()
{
    const QString defaultPath = Folders::BundleResourceFolder().Child(context.kStartupFileNAME).AbsolutePath();
    const SnapshotLoadPlan plan = StartupSnapshot::planLoad(startupFilePath(), defaultPath);
    loadStartup_Found(plan);
    loadStartup_MainFLD(plan);
}

void MainWindow::loadStartup_Found(const SnapshotLoadPlan& plan)
{
    if (plan.found)
        setFound(plan.found->first, plan.found->second);
}

void MainWindow::loadStartup_MainFLD(const SnapshotLoadPlan& plan)
{
    // The reader's own text and selection changes are not the user's clicks.
    {
        const auto quiet = m_MainFLD->ignoreSelectionChanges();
        // Shown in the current look; the history keeps the scrap as stored.
        if (plan.showText)
            m_MainFLD->SetTextAndStyle(plan.text, ResultRestyle::restyled(m_lookup->currentLook(), plan.text, plan.scrap));
        if (plan.replaceRecords)
            cParallela = plan.records;
        if (plan.resetScroll) {
            m_MainFLD->setScrollPosition(0);
            m_MainFLD->setSelLength(0);
        }
    }
    if (plan.setWord) {
        m_FindWordFLD->setText(plan.word);
        addHistoryEntry(plan.text, plan.scrap);
    }
}
