// A main window for the look-up's tests: answers from its fields and records
// every call the look-up makes, in order.
#pragma once

#include "lookup/LookupHost.h"

#include <QStringList>
#include <functional>
#include <stdexcept>

// Tests set the public fields before a look-up and read them afterwards; each call that changes
// something adds one line to log, so a test can compare the exact order of calls as a list of
// strings.
class FakeWindow : public LookupHost
{
public:
    QString databasePath() const override { return database; }
    QString FindWordFLD_Text() const override { return word; }
    int kindOfSearchPOP_ListIndex() const override { return kind; }
    // Stores the row, so a later kindOfSearchPOP_ListIndex returns it.
    void kindOfSearchPOP_setListIndex(int row) override { kind = row; log << QString("kind %1").arg(row); }
    TolvekPrefs* lookupPrefs() const override { return prefs; }
    QList<qint32> selectedDictionaryIds() const override { return {}; }
    QColor resultBlue() const override { return QColor(0, 0, 255); }
    QColor resultGreen() const override { return QColor(0, 180, 0); }
    void SearchArrowsManager(bool show) override { log << QString("arrows %1").arg(show); }
    void MainFLD_setAvoidClickWord(bool on) override { log << QString("avoidClick %1").arg(on); }
    void setUndoDone(bool done) override { log << QString("undoDone %1").arg(done); }
    void setFound(qint32 d, qint32 f) override
    {
        // Throws before logging, so a failed setFound leaves no line in log; tests use this to see
        // how the look-up survives a failing callback.
        if (throwInSetFound)
            throw std::runtime_error("label gone");
        log << QString("setFound %1 %2").arg(d).arg(f);
    }
    void MainFLD_SetTextAndStyle(const QByteArray& t, const QByteArray& s) override
    {
        text = QString::fromUtf8(t);
        // Only the style's size in bytes is logged, not its bytes.
        log << "SetTextAndStyle " + QString::fromUtf8(t) + " " + QString::number(s.size());
    }
    void MainFLD_setScrollPosition(int line) override { log << QString("scroll %1").arg(line); }
    void setCParallela(const CollectionRef& r) override
    {
        records = r;
        log << "cParallela";
    }
    void addHistoryEntry(const QByteArray&, const QByteArray&) override
    {
        // Each new entry moves position on, which historyPosition reports; it starts at 1.
        ++position;
        log << "addHistoryEntry";
    }
    void setNOsearch(bool done) override { log << QString("NOsearch %1").arg(done); }
    QString MainFLD_Text() const override { return text; }
    void MainFLD_clear() override
    {
        text.clear();
        log << "clear";
    }
    void FindWordFLD_selectAll() override { log << "selectAll"; }
    int historyPosition() const override { return position; }
    void showHistoryEntry(int k, bool withWord) override
    {
        // The shown entry replaces text, so MainFLD_Text afterwards returns "entry".
        text = "entry";
        log << QString("showHistoryEntry %1 %2").arg(k).arg(withWord);
    }
    void updateChooseDictFilePOP() override
    {
        log << "updateChooseDictFilePOP";
        // chooser is optional and runs after the call is logged.
        if (chooser)
            chooser();
    }

    QString word = "casa";
    int kind = 0;
    QString text;
    int position = 1;
    CollectionRef records;
    bool throwInSetFound = false;
    TolvekPrefs* prefs = nullptr;
    QString database;
    std::function<void()> chooser;
    QStringList log;
};
