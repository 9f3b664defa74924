// The look-up's threads: start and final steps on the GUI thread, query and
// rendering on the worker.
#include "lookup/SearchThread.h"

#include "lookup/LookupEngine.h"
#include "lookup/LookupHost.h"
#include "lookup/LookupQuery.h"
#include "platform/core/Val.h"
#include "platform/desktop/Desktop.h"
#include "prefs/TolvekPrefs.h"

#include <QPointer>
#include <cstdio>
#include <exception>

namespace {

// Runs one step of the GUI side; an exception must not cross the event loop,
// nor keep the later steps from running.
template <typename F>
void guarded(const char* what, F&& step)
{
    try {
        step();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "SearchThread: %s: %s\n", what, e.what());
    } catch (...) {
        std::fprintf(stderr, "SearchThread: %s: unknown exception\n", what);
    }
}

}

SearchThread::SearchThread(QObject* parent)
    : QObject(parent)
{
    m_thread.setObjectName(QStringLiteral("SearchThread"));
    m_worker = new QObject;
    m_worker->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread.start();
}

SearchThread::~SearchThread()
{
    // A look-up still running finishes first; its result is dropped with us.
    m_thread.quit();
    m_thread.wait();
}

void SearchThread::setWin(LookupHost* w)
{
    win = w;
    auto engine = std::make_shared<LookupEngine>(w ? w->databasePath() : QString());
    m_lookup = [engine](const LookupRequest& request) { return engine->run(request); };
}

void SearchThread::setLookup(Lookup lookup)
{
    m_lookup = std::move(lookup);
}

QString SearchThread::escapeString(const QString& s)
{
    return LookupQuery::escapeString(s);
}

void SearchThread::Run()
{
    if (m_running || !win || !m_lookup)
        return;

    const QString typed = win->FindWordFLD_Text();
    if (typed.trimmed().isEmpty()) {
        Desktop::beep();
        return;
    }
    int kind = win->kindOfSearchPOP_ListIndex();
    if (kind < 0 || kind > 3) {
        win->kindOfSearchPOP_setListIndex(0);
        kind = win->kindOfSearchPOP_ListIndex();
    }
    const LookupRequest request = readInputs(typed, kind);

    m_running = true;
    win->MainFLD_setAvoidClickWord(true);
    win->SearchArrowsManager(true);

    Lookup lookup = m_lookup;
    QPointer<SearchThread> self(this);
    QMetaObject::invokeMethod(m_worker, [self, lookup, request] {
        LookupResult result;
        try {
            result = lookup(request);
        } catch (const std::exception& e) {
            result.outcome = LookupResult::Failed;
            result.failure = QString::fromLocal8Bit(e.what());
        } catch (...) {
            result.outcome = LookupResult::Failed;
            result.failure = QStringLiteral("unknown exception");
        }
        if (self)
            QMetaObject::invokeMethod(self, [self, result] {
                if (self)
                    self->apply(result);
            }, Qt::QueuedConnection);
    }, Qt::QueuedConnection);
}

LookupRequest SearchThread::readInputs(const QString& typed, int kind) const
{
    LookupRequest r;
    r.typedText = typed;
    r.kind = kind;
    r.dictionaryIds = win->selectedDictionaryIds();
    QString fontName;
    qint32 fontSize = 0;
    if (TolvekPrefs* prefs = win->lookupPrefs()) {
        fontName = prefs->getStrValue(QStringLiteral("MainWDTextFont"));
        fontSize = CInt(prefs->getStrValue(QStringLiteral("MainWDTextSize")));
    }
    r.setResultLook(fontName, fontSize);
    r.blue = win->resultBlue();
    r.green = win->resultGreen();
    return r;
}

void SearchThread::apply(const LookupResult& result)
{
    switch (result.outcome) {
    case LookupResult::Found:
        guarded("showing the result", [&] {
            win->setUndoDone(false);
            win->setFound(result.displayed, result.found);
            win->MainFLD_SetTextAndStyle(result.text, result.scrap);
            win->MainFLD_setScrollPosition(0);
            win->setCParallela(result.records);
            win->addHistoryEntry(result.text, result.scrap);
            win->setNOsearch(true);
        });
        break;
    case LookupResult::NotFound:
        // The record collection shown stays: a look-up installs its own only
        // when it has a result.
        guarded("clearing the result", [&] {
            if (!win->MainFLD_Text().isEmpty()) {
                Desktop::beep();
                win->MainFLD_clear();
            }
        });
        break;
    case LookupResult::Failed:
        // The window keeps the result and records it shows; the beep is the
        // only sign, as for a word not found.
        std::fprintf(stderr, "SearchThread: look-up failed: %s\n", qPrintable(result.failure));
        Desktop::beep();
        break;
    }
    finalSteps();
}

void SearchThread::finalSteps()
{
    guarded("final steps", [&] { win->FindWordFLD_selectAll(); });
    guarded("final steps", [&] { win->MainFLD_setAvoidClickWord(false); });
    guarded("final steps", [&] { win->SearchArrowsManager(false); });
    guarded("showing the history entry again", [&] {
        // With no history entry (no start-up snapshot) the field stays empty.
        const int k = win->historyPosition();
        if (win->MainFLD_Text().isEmpty() && k > 0)
            win->showHistoryEntry(k, false);
    });
    m_running = false;
    emit finished();
}
