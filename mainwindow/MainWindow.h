// MainWindow: the dictionary's one document window: the look-up strip, the
// result field, the found-count label, the links panel and the toolbar. It
// wires its controls and hands the work to the look-up and its helpers.
#pragma once

#include "mainwindow/MainWindowLog.h"
#include "links/LinkLabel.h"
#include "lookup/SearchThread.h"
#include "mainwindow/LookupController.h"
#include "mainwindow/MainWindowContext.h"
#include "platform/core/Collection.h"
#include "platform/window/Window.h"

#include <QLabel>
#include <QPointer>
#include <memory>
#include <optional>

class ChasingArrows;
class DisclosureTriangle;
class EIdb;
class LinksPanel;
class QComboBox;
class QFrame;
class QPushButton;
class QToolBar;
class SafePopupMenu;
class SpeechChannelMBS;
class SelectAllEditField;
class Select_Clicked_Word;
struct SnapshotLoadPlan;
struct StartupSnapshotData;

class MainWindow : public Window, private LookupController::Host
{
    Q_OBJECT
public:
    // What other folders use of the window; the rest is its own.
    const QLoggingCategory& LogCategory() const override { return lcMainWindow(); }
    // Control arrays: each member knows its index (set before its design
    // values, by the window life cycle).
    // AbbreviationsTEXT: index 0 is the found-count label, 1 to 12 the link
    // labels of the links panel (links/LinksPanel.h).
    using AbbreviationsTEXT = LinkLabel;
    // text: the strip's captions, (1) "In:" and (0) "find words that:".
    class text : public QLabel
    {
    public:
        int Index() const { return property("Index").toInt(); }
    };
    // BorderLine: the window's four hidden edge lines.
    class BorderLine : public QWidget
    {
    public:
        int Index() const { return property("Index").toInt(); }
    };
    // One entry of the shown result, as its records hold it.
    struct ResultEntry {
        QString headword;
        QString translation;   // senses separated by "; "
        QString keys;
        QString dictionary;
    };
    using HistoryButton = LookupController::HistoryButton;
    // The most the search field holds: more than the longest headword (757
    // characters), little enough that any paste is shown and looked up at once.
    static constexpr int kMaxSearchCharacters = 1000;

    MainWindow();
    ~MainWindow() override;

    // The implicit instance: the one main window, created on first use.
    static MainWindow* Instance();

    // What the application object gives the window (set before it opens).
    MainWindowContext context;
    std::shared_ptr<EIdb> theDatabase;
    std::shared_ptr<SpeechChannelMBS> SpeechVoice;   // none when speech is not available

    // Controls the application and the benchmark drive.
    AbbreviationsTEXT* AbbreviationsTEXTAt(int index) const;
    Select_Clicked_Word* MainFLD() const { return m_MainFLD; }
    SelectAllEditField* FindWordFLD() const { return m_FindWordFLD; }
    QComboBox* kindOfSearchPOP() const { return m_kindOfSearchPOP; }

    void FindBTN_Action();
    QString MainFLD_Text() const;
    // Drops the selected ids the database's list does not hold (a separator's
    // -1, a dictionary gone): left in, they would fail or empty every look-up.
    void keepListedDictionaries();
    void updateChooseDictFilePOP();
    void updatedPrefs();
    void Event_EnableMenuItems() override;

    // The run ends: the window's place, size, kind of search and links panel
    // go into the settings and the result on view into the start-up
    // snapshot. Returns why the snapshot could not be written; empty when
    // it was (or there was nothing to write).
    QString StoreForNextRun();
    // "The last result could not be saved", with why: once a run.
    void TellSnapshotNotSaved(const QString& why);
    static QString SnapshotNotSavedText();

signals:
    // After the final steps of a look-up.
    void lookUpFinished();
    // The edit link of a shown entry was clicked: the modify-entry window
    // is to open over this window, filled with the entry.
    void ModifyEntryRequested(const MainWindow::ResultEntry& entry);
    // The mini window stands in for this window, and is gone again.
    void miniWindowOpened(Window* miniWindow);
    void miniWindowClosed();

protected:
    void Layout() override;
    void _CreateControls0() override;
    void AddMenuHandlers() override;
    void Event_Open() override;
    bool Event_CancelClose(bool appQuitting) override;
    void Event_Close() override;
    // Raised when the window stops being the active one, and when it is maximized.
    void Event_Deactivate();
    void Event_Maximize();
    void Event_Resized() override;

    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Helpers of this folder that act on the window, and the tests' probe.
    friend class IconizeFunction;
    friend class SelectDictionariesWD;
    friend class MainWindowProbe;

    // Controls of the contract.
    QWidget* controlGROUP() const { return m_controlGROUP; }
    SafePopupMenu* chooseDictFilePOP() const { return m_chooseDictFilePOP; }
    DisclosureTriangle* AbbreviationsTRIANGLE() const;
    ChasingArrows* WorkingARROWS() const { return m_WorkingARROWS; }
    QPushButton* FindBTN() const { return m_FindBTN; }
    QToolBar* ToolbarDict() const { return m_ToolbarDict; }
    SearchThread* theSearchTHREAD() const { return m_lookup->searchThread(); }

    // Properties of the contract.
    bool undoDone = false;
    QString searchedString;
    bool IsWindowToExpand = false;
    qint32 FoundDisplayed = 0;
    qint32 FoundReally = 0;
    bool NoChooseDictPOPTriggerActions = false;
    CollectionRef cParallela;
    const ResultHistory& history() const { return m_lookup->history(); }
    bool NOsearch = false;

    // Look-up strip and status line.
    void FindWordFLD_GotFocus();
    void FindWordFLD_SelChange();
    void kindOfSearchPOP_Open();
    void WorkingARROWS_MouseEnter();
    void SearchArrowsManager(bool show) override;
    void setFound(qint32 displayed, qint32 found) override;
    std::pair<qint32, qint32> foundCounts() const override { return {FoundDisplayed, FoundReally}; }

    // Dictionary chooser; the selection it shows and changes (empty: all dictionaries).
    QList<qint32> selectedDictionaries() const override;
    void setSelectedDictionaries(const QList<qint32>& ids);
    void keepListedDictionaries(const QList<qint32>& listedIds);
    void chooseDictFilePOP_Change();
    void setChooseFileDictPopSelection();

    bool controlGROUP_MouseDown(int x, int y, bool contextual);

    // Links panel: each handler hands its event to the panel.
    void AbbreviationsTEXT_Open(AbbreviationsTEXT* label);
    bool AbbreviationsTEXT_MouseDown(AbbreviationsTEXT* label, int x, int y);
    void AbbreviationsTEXT_MouseEnter(AbbreviationsTEXT* label);
    void AbbreviationsTEXT_MouseExit(AbbreviationsTEXT* label);
    void AbbreviationsTEXT_MouseMove(AbbreviationsTEXT* label, int x, int y);
    void AbbreviationsTRIANGLE_MouseEnter();
    void AbbreviationsTRIANGLE_MouseExit();
    void AbbreviationsTRIANGLE_Action();
    void AbbreviationsTRIANGLE_Open();

    // Toolbar.
    void ToolbarDict_Open();
    void ToolbarDict_Action(const QString& itemName);
    // The size switch: full size with the links panel, or small without it.
    void ExpandCollapseBTN_Action();
    // Shows the mini window, then hides this window.
    void Iconize();

    // Menu commands.
    bool _MenuEditUndo_Action();
    bool _MenuEditFind_Action();
    bool _MenuEditFindAgain_Action();
    bool _MenuFileClose_Action();
    bool _MenuFileVisitUs_Action();
    bool _MENUEditSpeak_Action();
    bool _MENUEditFindClipboard_Action();

    // Find in result.
    void findField(const QString& text);
    void openFindFieldWindow();

    // Result field clicks.
    void MainFLD_WordClicked(const QString& word);
    void MainFLD_WebSearchClicked(int entry, bool images);
    void MainFLD_EditLinkClicked(int entry);

    // Start-up snapshot (its entries: StartupSnapshotFile; reading rules: StartupSnapshot).
    // writeStartup tells a failure; writeStartupFile returns why it failed.
    void writeStartup();
    QString writeStartupFile();
    // The window's place and size into the settings.
    void storeGeometry();
    void loadStartup();
    // Its two entries: the counts into "Found"; the result's text, style and
    // records into "MainFLD" (nothing when the result field is empty).
    void writeStartup_Found(StartupSnapshotData& snapshot) const;
    void writeStartup_MainFLD(StartupSnapshotData& snapshot) const;
    // The counts the reading gives to setFound, then the result it shows.
    void loadStartup_Found(const SnapshotLoadPlan& plan);
    void loadStartup_MainFLD(const SnapshotLoadPlan& plan);

    // Result history: the toolbar's Back and Forward, and the forms of their
    // buttons; the look-up controller keeps it.
    void historyBack() { m_lookup->historyBack(); }
    void historyForward() { m_lookup->historyForward(); }
    void setHistoryButton(HistoryButton which, bool enabled) { m_lookup->setHistoryButton(which, enabled); }
    // Appends the result shown, with its style scrap.
    void addHistoryEntry(const QByteArray& text, const QByteArray& scrap)
    {
        m_lookup->addHistoryEntry(text, scrap);
    }
    void showHistoryEntry(int k, bool withWord) { m_lookup->showHistoryEntry(k, withWord); }
    int historyPosition() const { return history().position(); }   // 0 while the history is empty

    // Window height rules.
    void CheckExpandCollapseStatus();
    void CheckMinSize();

    // Speech and clipboard look-up.
    void doSpeakText();
    void doSearchClipboard();

    // The look-up: its request, result, busy state and history.
    LookupController* lookupController() const { return m_lookup; }
    void MainFLD_clear();

    void bindControlEvents();
    void createLinksPanel(AbbreviationsTEXT* foundCountLabel);
    void bindResultFieldClicks();
    void showFindFieldWindow();
    void FindFieldWindow_Find(const QString& text);
    void selectNextHit(const QString& text, int from);
    // What a look-up's result writes of the window's own properties.
    CollectionRef& shownRecords() override { return cParallela; }
    void entriesFound() override;
    QString startupFilePath() const;
    // The content area under the toolbar, whose height and top the geometry rules use.
    int chromeHeight() const;
    int toolbarHeight() const;
    int contentHeight() const;
    void setContentHeight(int height);
    int contentTop() const;
    void setContentTop(int top);
    void anchorStripControls();
    // Services of the rest of the program, in one place.
    void beep();
    void messageBox(const QString& message);
    void dictionaryList(QStringList& names, QList<qint32>& ids);

    QWidget* m_controlGROUP = nullptr;
    Select_Clicked_Word* m_MainFLD = nullptr;
    SelectAllEditField* m_FindWordFLD = nullptr;
    // Find Clipboard waits this long for the clipboard's holder, then says so.
    static constexpr int kClipboardWaitMs = 1000;
    bool m_readingClipboard = false;
    QComboBox* m_kindOfSearchPOP = nullptr;
    SafePopupMenu* m_chooseDictFilePOP = nullptr;
    ChasingArrows* m_WorkingARROWS = nullptr;
    QPushButton* m_FindBTN = nullptr;
    QToolBar* m_ToolbarDict = nullptr;
    LookupController* m_lookup = nullptr;   // made with the window, gone before its controls
    LinksPanel* m_linksPanel = nullptr;   // the link labels and the triangle; label 0 is the window's
    bool m_toldSnapshotNotSaved = false;   // a failed snapshot write is told once a run
    // What the size switch made small: the window before (client area and
    // panel state) and the small window it left.
    struct BeforeCollapse
    {
        QRect geometry;
        bool panelOpen = true;
        QRect small;
    };
    std::optional<BeforeCollapse> m_beforeCollapse;
};
