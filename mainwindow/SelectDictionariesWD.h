// SelectDictionariesWD: the sheet over the main window in which the user ticks
// the dictionaries that look-ups search. OK stores the ticked IDs (none when
// every dictionary is ticked: all, including any added later); Cancel keeps
// the choice; either way the chooser goes back to the row of the choice.
#pragma once

#include "mainwindow/MainWindowLog.h"
#include "platform/window/Window.h"

#include <QList>
#include <QPointer>
#include <QStringList>

class ListBox;
class MainWindow;
class QPainter;
class QPushButton;

class SelectDictionariesWD : public Window
{
    Q_OBJECT
public:
    const QLoggingCategory& LogCategory() const override { return lcMainWindow(); }
    static SelectDictionariesWD* Instance() { return Window::Instance<SelectDictionariesWD>(); }

    // Fills the list from w's database, ticks the current choice and shows the
    // sheet over w; returns at once.
    void prompt(MainWindow* w);
    void setAllSelection(bool value);
    qint32 CountSelected() const;

    ListBox* DictionariesLIST() const { return m_DictionariesLIST; }
    QPushButton* OkBTN() const { return m_OkBTN; }
    QPushButton* CancelBTN() const { return m_CancelBTN; }
    QPushButton* SelectAllBTN() const { return m_SelectAllBTN; }
    QPushButton* DeselectAllBTN() const { return m_DeselectAllBTN; }

    // A separator row's text is not drawn: it shows as an empty row.
    bool DictionariesLIST_CellTextPaint(QPainter& g, int row, int column, int x, int y);

    QPointer<MainWindow> myWin;
    QList<qint32> RecIDs;   // per row, -1 for a separator
    qint32 nDics = 0;       // rows that are dictionaries

protected:
    void Layout() override;
    void _CreateControls0() override;

private:
    void DictionariesLIST_Open();
    bool DictionariesLIST_CellClick(int row, int column, int x, int y, bool optionDown);
    void OkBTN_Action();
    void CancelBTN_Action();
    void SelectAllBTN_Action();
    void DeselectAllBTN_Action();
    bool isDictionaryRow(int row) const;

    ListBox* m_DictionariesLIST = nullptr;
    QPushButton* m_OkBTN = nullptr;
    QPushButton* m_CancelBTN = nullptr;
    QPushButton* m_SelectAllBTN = nullptr;
    QPushButton* m_DeselectAllBTN = nullptr;
};
