// SuggestionWindow: the window base of the two suggestion windows. It creates
// the form's controls at each window's own tops, fills the legend as its
// columns open, and carries the sending steps: recipient look-up, then mail.
#pragma once

#include "suggest/SuggestLog.h"
#include "platform/process/MailProgram.h"
#include "platform/window/Window.h"
#include "suggest/RecipientLookUp.h"
#include "suggest/SuggestionDraft.h"
#include "suggest/SuggestionForm.h"

#include <QPointer>
#include <QString>
#include <optional>

class QLabel;
class QPushButton;

// The window base of the two suggestion windows: creates the form's controls
// at the window's own tops and fills the legend as its columns open.
class SuggestionWindow : public Window
{
    Q_OBJECT
public:
    const QLoggingCategory& LogCategory() const override { return lcSuggest(); }
    QString theAbbreviations;
    QString emailWiki;
    // The connection of this Submit's recipient look-up was made (false again at each Submit).
    bool connected = false;

    QWidget* WordtoTranslate() const { return ControlAs<QWidget>(QStringLiteral("WordtoTranslate")); }
    QWidget* WordTranslate() const { return ControlAs<QWidget>(QStringLiteral("WordTranslate")); }
    QWidget* Keys() const { return ControlAs<QWidget>(QStringLiteral("Keys")); }

    // The first of the three fields still empty (the first field when none is).
    QWidget* FirstEmptyField() const;
    // The control that has the keys, or gets them as the window opens.
    QWidget* ControlWithKeys() const;

    // Builds and hands over the window's mail to `emailWiki`.
    virtual void SendEmail() = 0;

    // A quit's part before the windows close: a mail still being handed
    // over is finished — with the user at hand given a few seconds and a
    // failure told, else stopped at once and logged. A suggestion not sent
    // stays in the fields.
    void FinishMailForQuit(bool userAtHand);
    // What the user typed and has not sent; none when the window holds only
    // what the program put there.
    std::optional<SuggestionDraft> Draft() const;
    // The kind of window a draft of it belongs to (SuggestionDrafts::kNewEntry ...).
    virtual QString DraftKind() const = 0;

protected:
    // The window's title: its name, then the program's; the name is what
    // the window's questions call it.
    void SetTitleNamed(const QString& name);
    QString Name() const { return m_name; }

    // Each creates one control of the form at its window's top.
    void CreateAbbreviations(int top);
    void CreateWordtoTranslate(int top);
    void CreateWordTranslate(int top);
    void CreateAbbreviationsLabel(int top);
    void CreateWordTranslateLabel(int top);
    void CreateWordtoTranslateLabel(int top);
    void CreateKeysLabel(int top);
    void CreateKeys(int top);
    void CreateInfokeysLabel(int top);
    // The line over the buttons, then "Suggest New Entry..." or "Show
    // Unfounded Words" (the window's other action), Cancel and Submit.
    void CreateSeparatorAndButtons(int separatorTop, int buttonsTop, int otherWidth, const QString& otherCaption);

    virtual void OtherActionButton_Action() = 0;
    virtual void CancelButton_Action() = 0;
    virtual void SubmitButton_Action() = 0;

    void Abbreviation_Open(QLabel* column);
    // The abbreviations heading and the keys note turn grey as they open.
    void AbbreviationsLabel_Open(QLabel* label);
    void InfokeysLabel_Open(QLabel* label);
    void GreyLabel_Open(QLabel* label);
    void WordTranslateLabel_Open(QLabel* label);

    // The headword, translation and keys take the result's font (preferences
    // "MainWDTextFont" and "MainWDTextSize"); a one-line field grows to it.
    void ApplyResultFont();
    // The three fields' text turns black once one of them holds text.
    void FieldsBlack();
    // The keyboard goes to the first field still empty, so the first keys
    // typed are not lost.
    void FocusFirstEmptyField();
    // The headword and translation labels read the way `dictionary` does.
    void ApplyDictionaryLabels(const QString& dictionary);

    // Submit: looks the recipient up; Submit stays off until it fails.
    void StartRecipientLookUp();
    // The look-up of the Submit under way; none between them.
    RecipientLookUp* recipientLookUp() const { return m_lookUp; }
    // Each window binds the socket events of the look-up just made to its own
    // named handlers, which run the steps below.
    virtual void BindRecipientLookUp() = 0;
    void RecipientConnected();
    void RecipientDataAvailable();
    void RecipientError(int code);
    // Starts the mail program and returns at once. Until it ends the
    // window's content is disabled, it shows a busy cursor and refuses a
    // plain close; a quit gives the program a few seconds, then ends it and
    // tells the user the suggestion was not sent. Then MailSent follows, or,
    // when it failed, the user is told why and the window stays open with
    // its text.
    void HandOverMail(const QString& subject, const QString& body);
    virtual void MailSent() = 0;
    bool HandingOverMail() const;
    // Text the user typed and has not sent is never lost unasked: a close
    // or a quit asks first (Discard or Cancel), and Cancel keeps the window;
    // a quit that may not ask keeps it as a draft.
    bool HoldsTypedText() const;
    // The window's draft kept from an earlier run, taken back into the
    // fields, where it counts as typed; false when there was none.
    bool RestoreDraft();
    // What each window adds to its draft, and takes back from one.
    virtual void AddToDraft(SuggestionDraft& draft) const { Q_UNUSED(draft); }
    virtual void ApplyDraft(const SuggestionDraft& draft);
    bool Event_ConfirmQuit() override;
    bool Event_CancelClose(bool appQuitting) override;
    QPushButton* SubmitButton() const;

    // Escape reaching the window (from it or from a field that leaves the
    // key alone) closes it.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void DropKeptDraft();
    void RecipientFound(const QString& mailbox);
    void RecipientNotFound(const RecipientLookUp::Result& result);
    void MailHandedOver(const MailProgram::Result& result);

    QString m_name;
    QPointer<RecipientLookUp> m_lookUp;
    QPointer<MailProgram::HandOver> m_handOver;
};
