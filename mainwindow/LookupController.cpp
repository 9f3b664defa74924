// LookupController's look-up: the request built on the GUI thread when it
// starts, the busy state while it runs, and the whole result applied in one
// slot with the final steps.
#include "mainwindow/LookupController.h"

#include "lookup/SearchThread.h"
#include "mainwindow/HistoryPacker.h"
#include "mainwindow/LookupCaptions.h"
#include "mainwindow/MainWindowContext.h"
#include "mainwindow/MainWindowLog.h"
#include "mainwindow/ResultFieldPreparation.h"
#include "mainwindow/Select_Clicked_Word.h"
#include "platform/core/GuardedCall.h"
#include "platform/desktop/Desktop.h"
#include "platform/window/Window.h"
#include "ui/SelectAllEditField.h"

#include <QComboBox>
#include <QTextDocument>
#include <utility>

LookupController::LookupController(QObject* parent)
    : QObject(parent)
    , m_thread(new SearchThread(this))
    , m_packer(new HistoryPacker(this))
{
    m_thread->setObjectName(QStringLiteral("theSearchTHREAD"));
    m_thread->setProperty("Index", kNoIndex);
    connect(m_thread, &SearchThread::resultReady, this, [this](const LookupResult& result) {
        // The document made on the worker goes with this look-up's result only.
        const std::shared_ptr<ResultFieldPreparation> preparation = std::exchange(m_preparation, nullptr);
        apply(result, preparation ? preparation->take() : nullptr);
    });
    connect(m_packer, &HistoryPacker::packed, this, [this](const HistoryPacks& packs) {
        for (const HistoryPack& pack : packs)
            m_history.adoptPacked(pack);
    });
}

LookupController::~LookupController()
{
    delete m_thread;
    // Before the history goes: a pack in flight then never reaches it.
    delete m_packer;
}

void LookupController::attach(const Parts& parts, Host& host)
{
    m_parts = parts;
    m_host = &host;
}

ResultLook LookupController::currentLook() const
{
    return ResultLook::stored(m_parts.context ? m_parts.context->prefs : nullptr);
}

LookupRequest LookupController::request() const
{
    LookupRequest r;
    r.typedText = m_parts.searchField->Text();
    r.kind = m_parts.kindPopup->currentIndex();
    r.dictionaryIds = m_host->selectedDictionaries();
    const ResultLook look = currentLook();
    if (const MainWindowContext* context = m_parts.context) {
        r.blue = context->colBlue;
        r.green = context->colGreen;
    }
    r.setResultLook(look.font, look.size);
    SetResultCaptions(r);
    return r;
}

void LookupController::start()
{
    // The newer look-up is the one the user waits for.
    abandon();
    if (m_parts.searchField->Text().trimmed().isEmpty()) {
        Desktop::beep();
        return;
    }
    const int kind = m_parts.kindPopup->currentIndex();
    if (kind < 0 || kind > 3)
        m_parts.kindPopup->setCurrentIndex(0);
    // The result field's document is made on the worker, with the field's look now.
    Select_Clicked_Word* field = m_parts.resultField;
    auto preparation = std::make_shared<ResultFieldPreparation>(field->look(), field->thread());
    const LookupRequest r = request();
    if (!m_thread->Run(r, preparation))
        return;
    m_preparation = std::move(preparation);
    m_word = r.typedText;
    field->setBeingReplaced(true);
    m_host->SearchArrowsManager(true);
}

bool LookupController::isRunning() const
{
    return m_thread->isRunning();
}

void LookupController::abandon()
{
    if (!isRunning())
        return;
    m_thread->interrupt();
    m_preparation.reset();
    m_parts.resultField->setBeingReplaced(false);
    m_host->SearchArrowsManager(false);
}

void LookupController::setBusy(bool busy)
{
    m_parts.busyIndicator->setVisible(busy);
    m_parts.busyIndicator->repaint();
    // Walking the history while a look-up runs would mix two results.
    setHistoryButton(HistoryButton::Back, !busy && m_history.backEnabled());
    setHistoryButton(HistoryButton::Forward, !busy && m_history.forwardEnabled());
}

void LookupController::applyLookupResult(const LookupResult& result)
{
    apply(result, nullptr);
}

void LookupController::apply(const LookupResult& result, std::unique_ptr<ResultFieldDocument::Prepared> prepared)
{
    switch (result.error()) {
    case LookupError::None:
        GuardedCall(lcMainWindow(), QStringLiteral("showing the look-up's result"),
                    [&] { showFound(result, std::move(prepared)); });
        break;
    case LookupError::NotFound:
        showNotFound();
        break;
    case LookupError::Failed:
        // The window keeps the result and records it shows; the beep is the
        // only sign, as for a word not found.
        qCWarning(lcMainWindow).noquote() << "look-up failed:" << result.errorText();
        Desktop::beep();
        break;
    }
    finish();
}

void LookupController::showFound(const LookupResult& result,
                                 std::unique_ptr<ResultFieldDocument::Prepared> prepared)
{
    m_host->setFound(result.displayed, result.found);
    Select_Clicked_Word* field = m_parts.resultField;
    field->SetTextAndStyle(result.text, result.scrap, std::move(prepared));
    field->setScrollPosition(0);
    m_host->shownRecords() = result.records;
    addHistoryEntry(result.text, result.scrap);
    m_host->entriesFound();
}

void LookupController::showNotFound()
{
    // The record collection shown stays: a look-up installs its own only
    // when it has a result.
    GuardedCall(lcMainWindow(), QStringLiteral("clearing the result"), [&] {
        if (!m_parts.resultField->Text().isEmpty()) {
            Desktop::beep();
            m_parts.resultField->setText(QString());
        }
    });
    GuardedCall(lcMainWindow(), QStringLiteral("listing the word not found"), [&] {
        if (m_parts.context && m_parts.context->wordNotFound)
            m_parts.context->wordNotFound(m_word);
    });
}

void LookupController::finish()
{
    GuardedCall(lcMainWindow(), QStringLiteral("look-up final steps"), [&] { m_parts.searchField->selectAll(); });
    m_parts.resultField->setBeingReplaced(false);
    GuardedCall(lcMainWindow(), QStringLiteral("look-up final steps"), [&] { m_host->SearchArrowsManager(false); });
    GuardedCall(lcMainWindow(), QStringLiteral("showing the history entry again"), [&] {
        // With no history entry (no start-up snapshot) the field stays empty.
        const int k = m_history.position();
        if (m_parts.resultField->Text().isEmpty() && k > 0)
            showHistoryEntry(k, false);
    });
    emit finished();
}
