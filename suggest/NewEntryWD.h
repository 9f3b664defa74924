// NewEntryWD: the window in which the user proposes a new entry for one of
// the dictionaries, with the example window beside it and the list of words
// not found one button away.
#pragma once

#include "suggest/SuggestionWindow.h"

class QComboBox;

class NewEntryWD : public SuggestionWindow
{
    Q_OBJECT
public:
    // The open new-entry window, or a new one, opened and shown.
    static NewEntryWD* Instance();
    // The open one only; null when none is open.
    static NewEntryWD* OpenInstance();

    QComboBox* PopupDictionary() const;
    QPushButton* ExampleBTN() const;

    // Writes the sample of the chosen dictionary into the example window,
    // opening one when none is open.
    void PopulateExample();
    void PopulatePopupMenu();

    // Hands the suggestion for `emailWiki` to the mail program; the window
    // closes once it is sent, a failing one leaves it open with its text.
    void SendEmail() override;
    void MailSent() override;

    // This window's recipient look-up (its socket), while a Submit runs.
    RecipientLookUp* SocketEmailWiki() const { return recipientLookUp(); }

    bool _MenuFileClose_Action();
    void Event_EnableMenuItems() override;
    QString DraftKind() const override { return SuggestionDrafts::kNewEntry; }

protected:
    void AddToDraft(SuggestionDraft& draft) const override;
    void ApplyDraft(const SuggestionDraft& draft) override;
    void Layout() override;
    void _CreateControls0() override;
    void AddMenuHandlers() override;
    void Event_Open() override;
    void Event_Close() override;

    void OtherActionButton_Action() override;
    void CancelButton_Action() override;
    void SubmitButton_Action() override;
    // The socket's events: the request, the reply, the error.
    void BindRecipientLookUp() override;
    void SocketEmailWiki_Connected();
    void SocketEmailWiki_DataAvailable();
    void SocketEmailWiki_Error(int code);
    void ExampleBTN_Action();
    void PopupDictionary_Open();
    void PopupDictionary_Change();
    // The three fields' events; each field's handlers share one rule.
    void WordtoTranslate_GotFocus();
    void WordtoTranslate_LostFocus();
    void WordtoTranslate_TextChange();
    void WordTranslate_GotFocus();
    void WordTranslate_LostFocus();
    void WordTranslate_TextChange();
    void Keys_GotFocus();
    void Keys_LostFocus();
    void Keys_TextChange();
    void Field_GotFocus(QWidget* field);
    void Field_LostFocus(QWidget* field);
    void Field_TextChange(QWidget* field);

private:
    // Closes the example window when one is open.
    static void CloseExample();
};
