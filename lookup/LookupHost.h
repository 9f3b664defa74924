// What the look-up reads from and writes to the main window. The main window
// implements it; every call comes on the GUI thread.
#pragma once

#include "platform/core/Collection.h"

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QString>

class TolvekPrefs;

class LookupHost
{
public:
    virtual ~LookupHost() = default;

    // The dictionary database file (theDatabase's); the look-up reads it
    // through a read-only connection of its own.
    virtual QString databasePath() const = 0;

    // Inputs of a look-up.
    virtual QString FindWordFLD_Text() const = 0;
    virtual int kindOfSearchPOP_ListIndex() const = 0;
    virtual void kindOfSearchPOP_setListIndex(int row) = 0;
    virtual QList<qint32> selectedDictionaryIds() const = 0;   // empty: all
    virtual QColor resultBlue() const = 0;
    virtual QColor resultGreen() const = 0;
    // The preferences store ("MainWDTextFont", "MainWDTextSize"); may be null.
    virtual TolvekPrefs* lookupPrefs() const = 0;

    // Busy state: the busy indicator, and clicks on the result ignored.
    virtual void SearchArrowsManager(bool show) = 0;
    virtual void MainFLD_setAvoidClickWord(bool on) = 0;

    // A look-up that found entries.
    virtual void setUndoDone(bool done) = 0;
    virtual void setFound(qint32 displayed, qint32 found) = 0;
    virtual void MainFLD_SetTextAndStyle(const QByteArray& text, const QByteArray& scrap) = 0;
    virtual void MainFLD_setScrollPosition(int line) = 0;
    virtual void setCParallela(const CollectionRef& records) = 0;
    // Appends the result the window now shows (text, scrap, the found-count
    // label, the search field's text and cParallela) to the history.
    virtual void addHistoryEntry(const QByteArray& text, const QByteArray& scrap) = 0;
    virtual void setNOsearch(bool done) = 0;

    // The result field's text; the look-up empties it when nothing is found.
    virtual QString MainFLD_Text() const = 0;
    virtual void MainFLD_clear() = 0;

    // Final steps.
    virtual void FindWordFLD_selectAll() = 0;
    virtual int historyPosition() const = 0;   // 0 while the history is empty
    virtual void showHistoryEntry(int k, bool withWord) = 0;

    // Refills the dictionary chooser from the database's list (CheckPlugins).
    virtual void updateChooseDictFilePOP() = 0;
};
