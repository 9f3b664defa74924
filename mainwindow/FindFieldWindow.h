// FindFieldWindow: the "Find in Field" dialog. It asks for the text to find
// in the main window's result and hands it over; the main window searches.
#pragma once

#include "mainwindow/MainWindowLog.h"
#include "platform/window/Window.h"

class QPushButton;
class SelectAllEditField;

class FindFieldWindow : public Window
{
    Q_OBJECT
public:
    const QLoggingCategory& LogCategory() const override { return lcMainWindow(); }
    // The open dialog, or a new one.
    static FindFieldWindow* Instance();

    // The text last looked up or found; the field opens with it.
    QString lastSearched;

    SelectAllEditField* FindFLD() const { return m_FindFLD; }
    QPushButton* FindBTN() const { return m_FindBTN; }

    void FindFLD_TextChange();
    void CnacelBTN_Action();
    void FindBTN_Action();

signals:
    // Find was pressed with this text, just before the dialog closes.
    void FindClicked(const QString& text);

protected:
    void Layout() override;
    void _CreateControls0() override;
    void Event_Open() override;

private:
    SelectAllEditField* m_FindFLD = nullptr;
    QPushButton* m_FindBTN = nullptr;
};
