// UnfoundWD: the list of words not found that the preferences keep; a click
// on a word starts a new-entry proposal for it, Clear List empties it.
#pragma once

#include "suggest/SuggestLog.h"
#include "platform/window/Window.h"

class QListWidget;

class UnfoundWD : public Window
{
    Q_OBJECT
public:
    const QLoggingCategory& LogCategory() const override { return lcSuggest(); }
    // The open unfound-words window, or a new one, opened and shown.
    static UnfoundWD* Instance();

    QListWidget* ListBoxUnfoundWords() const;

    bool _MenuFileClose_Action();
    void Event_EnableMenuItems() override;

protected:
    void Layout() override;
    void _CreateControls0() override;
    void AddMenuHandlers() override;
    void Event_Open() override;
    bool Event_CancelClose(bool appQuitting) override;
    void Event_Close() override;
    void Event_Resized() override;

    void ListBoxUnfoundWords_CellClick(int row);
    void ClearUnfoundedBTN_Action();

private:
    void StorePlace();
    void ShowCount();
};
