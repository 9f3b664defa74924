// MainWindowProbe: what the tests reach of the main window beyond the few
// members other folders use: its controls, properties and handlers, by their
// own names. The window's friend; nothing outside tests/ includes it.
#pragma once

#include "mainwindow/MainWindow.h"

// Holds only a reference, so the window must outlive the probe; copies are cheap.
class MainWindowProbe
{
public:
    // The pointer is dereferenced at once, so it must not be null.
    explicit MainWindowProbe(MainWindow* window) : w(*window) {}

    // Controls.
    QWidget* controlGROUP() const { return w.controlGROUP(); }
    // The controls are passed through from the window; the probe owns none of them.
    SafePopupMenu* chooseDictFilePOP() const { return w.chooseDictFilePOP(); }
    DisclosureTriangle* AbbreviationsTRIANGLE() const { return w.AbbreviationsTRIANGLE(); }
    ChasingArrows* WorkingARROWS() const { return w.WorkingARROWS(); }
    QPushButton* FindBTN() const { return w.FindBTN(); }
    QToolBar* ToolbarDict() const { return w.ToolbarDict(); }
    SearchThread* theSearchTHREAD() const { return w.theSearchTHREAD(); }
    LookupController* lookupController() const { return w.lookupController(); }

    // Properties, read and written.
    bool& undoDone() const { return w.undoDone; }
    // Each property returns a reference to the window's own member, so assigning through it, as in
    // probe(w).NOsearch() = true, changes the window's state directly.
    QString& searchedString() const { return w.searchedString; }
    bool& IsWindowToExpand() const { return w.IsWindowToExpand; }
    qint32& FoundDisplayed() const { return w.FoundDisplayed; }
    qint32& FoundReally() const { return w.FoundReally; }
    bool& NoChooseDictPOPTriggerActions() const { return w.NoChooseDictPOPTriggerActions; }
    CollectionRef& cParallela() const { return w.cParallela; }
    bool& NOsearch() const { return w.NOsearch; }
    // The history is only read, and the position is returned by value.
    const ResultHistory& history() const { return w.history(); }
    int historyPosition() const { return w.historyPosition(); }

    // Handlers and commands.
    void kindOfSearchPOP_Open() const { w.kindOfSearchPOP_Open(); }
    // Each handler calls the window's method directly, without the click, key or signal that would
    // usually lead to it.
    void SearchArrowsManager(bool show) const { w.SearchArrowsManager(show); }
    void setFound(qint32 displayed, qint32 found) const { w.setFound(displayed, found); }
    void ToolbarDict_Action(const QString& itemName) const { w.ToolbarDict_Action(itemName); }
    void Iconize() const { w.Iconize(); }
    bool _MenuEditFind_Action() const { return w._MenuEditFind_Action(); }
    bool _MenuEditFindAgain_Action() const { return w._MenuEditFindAgain_Action(); }
    bool _MenuFileClose_Action() const { return w._MenuFileClose_Action(); }
    void openFindFieldWindow() const { w.openFindFieldWindow(); }
    void historyBack() const { w.historyBack(); }
    void historyForward() const { w.historyForward(); }
    void showHistoryEntry(int k, bool withWord) const { w.showHistoryEntry(k, withWord); }
    void doSpeakText() const { w.doSpeakText(); }
    void doSearchClipboard() const { w.doSearchClipboard(); }
    void MainFLD_clear() const { w.MainFLD_clear(); }

private:
    MainWindow& w;
};

// Returning by value lets a test write probe(w).FindBTN() in one expression.
inline MainWindowProbe probe(MainWindow* window)
{
    return MainWindowProbe(window);
}
