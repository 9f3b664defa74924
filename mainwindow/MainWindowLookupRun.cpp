// MainWindow's side of a look-up: the request built from the window on the
// GUI thread when it starts, and the whole result applied in one slot with
// the final steps.
#include "mainwindow/MainWindow.h"

#include "lookup/SearchThread.h"
#include "mainwindow/LookupCaptions.h"
#include "mainwindow/MainWindowLog.h"
#include "mainwindow/Select_Clicked_Word.h"
#include "platform/core/GuardedCall.h"
#include "platform/core/Val.h"
#include "prefs/PrefKeys.h"
#include "prefs/TolvekPrefs.h"
#include "ui/SelectAllEditField.h"

#include <QComboBox>

QString MainWindow::MainFLD_Text() const
{
    return m_MainFLD->Text();
}

void MainWindow::MainFLD_clear()
{
    m_MainFLD->setText(QString());
}

LookupRequest MainWindow::lookupRequest() const
{
    LookupRequest r;
    r.typedText = m_FindWordFLD->Text();
    r.kind = m_kindOfSearchPOP->currentIndex();
    r.dictionaryIds = selectedDictionaries();
    QString fontName;
    qint32 fontSize = 0;
    if (TolvekPrefs* prefs = context.prefs) {
        fontName = prefs->getStrValue(PrefKeys::MainWDTextFont);
        fontSize = CInt(prefs->getStrValue(PrefKeys::MainWDTextSize));
    }
    r.setResultLook(fontName, fontSize);
    SetResultCaptions(r);
    r.blue = context.colBlue;
    r.green = context.colGreen;
    return r;
}

void MainWindow::startLookUp()
{
    // The newer look-up is the one the user waits for.
    abandonLookUp();
    if (m_FindWordFLD->Text().trimmed().isEmpty()) {
        beep();
        return;
    }
    const int kind = m_kindOfSearchPOP->currentIndex();
    if (kind < 0 || kind > 3)
        m_kindOfSearchPOP->setCurrentIndex(0);
    // The result field's document is made on the worker, with the field's look now.
    m_theSearchTHREAD->setPrepare([look = m_MainFLD->look(), field = m_MainFLD->thread()](LookupResult& result) {
        result.prepared = ResultFieldDocument::prepare(result.text, result.scrap, look, field);
    });
    const LookupRequest request = lookupRequest();
    if (!m_theSearchTHREAD->Run(request))
        return;
    m_lookUpWord = request.typedText;
    m_MainFLD->avoidClickWord = true;
    SearchArrowsManager(true);
}

void MainWindow::applyLookupResult(const LookupResult& result)
{
    switch (result.outcome) {
    case LookupResult::Found:
        GuardedCall(lcMainWindow(), QStringLiteral("showing the look-up's result"), [&] {
            undoDone = false;
            setFound(result.displayed, result.found);
            m_MainFLD->SetTextAndStyle(result.text, result.scrap,
                                       std::static_pointer_cast<ResultFieldDocument::Prepared>(result.prepared).get());
            m_MainFLD->setScrollPosition(0);
            cParallela = result.records;
            addHistoryEntry(result.text, result.scrap);
            NOsearch = true;
        });
        break;
    case LookupResult::NotFound:
        // The record collection shown stays: a look-up installs its own only
        // when it has a result.
        GuardedCall(lcMainWindow(), QStringLiteral("clearing the result"), [&] {
            if (!m_MainFLD->Text().isEmpty()) {
                beep();
                m_MainFLD->setText(QString());
            }
        });
        GuardedCall(lcMainWindow(), QStringLiteral("listing the word not found"), [&] {
            if (context.wordNotFound)
                context.wordNotFound(m_lookUpWord);
        });
        break;
    case LookupResult::Failed:
        // The window keeps the result and records it shows; the beep is the
        // only sign, as for a word not found.
        qCWarning(lcMainWindow).noquote() << "look-up failed:" << result.failure;
        beep();
        break;
    }
    finishLookUp();
}

void MainWindow::finishLookUp()
{
    GuardedCall(lcMainWindow(), QStringLiteral("look-up final steps"), [&] { m_FindWordFLD->selectAll(); });
    m_MainFLD->avoidClickWord = false;
    GuardedCall(lcMainWindow(), QStringLiteral("look-up final steps"), [&] { SearchArrowsManager(false); });
    GuardedCall(lcMainWindow(), QStringLiteral("showing the history entry again"), [&] {
        // With no history entry (no start-up snapshot) the field stays empty.
        const int k = history.position();
        if (m_MainFLD->Text().isEmpty() && k > 0)
            showHistoryEntry(k, false);
    });
    emit lookUpFinished();
}

void MainWindow::abandonLookUp()
{
    if (!lookUpRunning())
        return;
    m_theSearchTHREAD->interrupt();
    m_MainFLD->avoidClickWord = false;
    SearchArrowsManager(false);
}

bool MainWindow::lookUpRunning() const
{
    return m_theSearchTHREAD && m_theSearchTHREAD->isRunning();
}
