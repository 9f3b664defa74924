// LookupController: the main window's look-up, apart from the window. It owns
// the search thread and the result history with its packer; it builds a request from the
// look-up strip, applies the whole result with the final steps, keeps the busy
// state and enables the history's Back and Forward buttons. The window hands
// it its controls and keeps the names its callers use as forwarders.
#pragma once

#include "lookup/LookupRequest.h"
#include "lookup/LookupResult.h"
#include "mainwindow/ResultFieldDocument.h"
#include "mainwindow/ResultHistory.h"
#include "prefs/ResultLook.h"
#include "platform/core/Collection.h"

#include <QObject>
#include <QString>
#include <memory>
#include <utility>

class HistoryPacker;
class QComboBox;
class QLabel;
class QToolBar;
class QWidget;
class ResultFieldPreparation;
class SearchThread;
class SelectAllEditField;
class Select_Clicked_Word;
struct MainWindowContext;

class LookupController : public QObject
{
    Q_OBJECT
public:
    // The window's controls a look-up reads and writes.
    struct Parts {
        SelectAllEditField* searchField = nullptr;   // FindWordFLD
        QComboBox* kindPopup = nullptr;              // kindOfSearchPOP
        Select_Clicked_Word* resultField = nullptr;  // MainFLD
        QLabel* foundLabel = nullptr;                // AbbreviationsTEXT(0)
        QWidget* busyIndicator = nullptr;            // WorkingARROWS
        QToolBar* toolbar = nullptr;                 // ToolbarDict, with "RecentSx" and "RecentDx"
        const MainWindowContext* context = nullptr;  // preferences, colours, words not found
    };
    // The window's own state: the dictionaries a look-up searches, and the
    // properties a result writes.
    class Host
    {
    public:
        virtual QList<qint32> selectedDictionaries() const = 0;   // empty: all
        virtual void setFound(qint32 displayed, qint32 found) = 0;
        // The two counts setFound was last given.
        virtual std::pair<qint32, qint32> foundCounts() const = 0;
        // The busy state goes through the window, which calls setBusy.
        virtual void SearchArrowsManager(bool show) = 0;
        virtual CollectionRef& shownRecords() = 0;   // cParallela
        // A look-up found entries: Undo is offered again, the snapshot is written at closing.
        virtual void entriesFound() = 0;

    protected:
        ~Host() = default;
    };

    explicit LookupController(QObject* parent = nullptr);
    // The look-up stops first: a result never reaches controls being destroyed.
    ~LookupController() override;

    // Before the first look-up, once the controls exist.
    void attach(const Parts& parts, Host& host);

    SearchThread* searchThread() const { return m_thread; }
    HistoryPacker* historyPacker() const { return m_packer; }
    const ResultHistory& history() const { return m_history; }
    void clearHistory() { m_history.clear(); }

    // The result face and size the preferences hold now.
    ResultLook currentLook() const;
    // The request the strip and the context make now, on the GUI thread.
    LookupRequest request() const;
    // Starts a look-up of the search field's text, giving up a running one;
    // beeps when there is nothing to look up.
    void start();
    bool isRunning() const;
    // Gives up the running look-up (its result never shows) and ends the
    // busy state; nothing when none runs.
    void abandon();
    // The whole result of a look-up, with the final steps.
    void applyLookupResult(const LookupResult& result);

    // Busy indicator shown, and the history's walk unavailable meanwhile.
    void setBusy(bool busy);

    // Appends the result now shown, with its style scrap.
    void addHistoryEntry(const QByteArray& text, const QByteArray& scrap);
    // Shows entry k in the current look; the entry keeps its own scrap.
    void showHistoryEntry(int k, bool withWord);
    void historyBack();
    void historyForward();
    enum class HistoryButton { Back, Forward };
    void setHistoryButton(HistoryButton which, bool enabled);

signals:
    // After the final steps of a look-up.
    void finished();

private:
    // prepared: the document made on the worker for this result, if any.
    void apply(const LookupResult& result, std::unique_ptr<ResultFieldDocument::Prepared> prepared);
    void showFound(const LookupResult& result, std::unique_ptr<ResultFieldDocument::Prepared> prepared);
    void showNotFound();
    void finish();
    void packLeftOnWorker();

    Parts m_parts;
    Host* m_host = nullptr;
    SearchThread* m_thread = nullptr;   // a child: found by name as the window's control
    HistoryPacker* m_packer = nullptr;  // packs the entries left, off the window's thread
    // Went with the running (or last) look-up; its document is taken once.
    std::shared_ptr<ResultFieldPreparation> m_preparation;
    ResultHistory m_history;
    QString m_word;   // the search field's text when the running look-up started
};
