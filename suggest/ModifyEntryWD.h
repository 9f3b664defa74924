// ModifyEntryWD: the sheet over the main window in which the user proposes a
// change to one entry of the result; the entry as opened rides along in
// hidden fields so the mail can show old and new side by side.
#pragma once

#include "suggest/SuggestionWindow.h"

class ModifyEntryWD : public SuggestionWindow
{
    Q_OBJECT
public:
    // The open modify-entry window, or a new one, built.
    static ModifyEntryWD* Instance();

    // Fills the window with one entry of the result: the translation's
    // senses ("; "-separated) go one per line. A change kept as a draft by
    // an earlier run comes back in its place, with the entry it was for.
    void FillWithEntry(const QString& word, const QString& translation, const QString& keys,
                       const QString& dictionary);

    // Hands the change for `emailWiki` to the mail program; the window
    // closes once it is sent, a failing one leaves it open with its text.
    void SendEmail() override;
    void MailSent() override;

    // This window's recipient look-up (its socket), while a Submit runs.
    RecipientLookUp* SocketEmailWikiModify() const { return recipientLookUp(); }

    bool _MenuFileClose_Action();
    void Event_EnableMenuItems() override;
    QString DraftKind() const override { return SuggestionDrafts::kModifyEntry; }

protected:
    void AddToDraft(SuggestionDraft& draft) const override;
    void ApplyDraft(const SuggestionDraft& draft) override;
    void Layout() override;
    void _CreateControls0() override;
    void AddMenuHandlers() override;
    void Event_Open() override;

    void OtherActionButton_Action() override;
    void CancelButton_Action() override;
    void SubmitButton_Action() override;
    // The socket's events: the request, the reply, the error.
    void BindRecipientLookUp() override;
    void SocketEmailWikiModify_Connected();
    void SocketEmailWikiModify_DataAvailable();
    void SocketEmailWikiModify_Error(int code);
    void Keys_TextChange();

private:
    // The entry as opened: the fields and the hidden copies beside them.
    void ShowEntry(const QString& word, const QString& senses, const QString& keys, const QString& dictionary);
};
