// Modify-entry window: design values, opening, Escape, the buttons and the change mail.
#include "suggest/ModifyEntryWD.h"

#include "platform/window/TabOrder.h"
#include "suggest/NewEntryWD.h"
#include "suggest/SuggestContext.h"
#include "suggest/SuggestionMail.h"
#include "ui/Locales.h"

#include <QLabel>
#include <QLineEdit>

// The window is returned without calling Show.
ModifyEntryWD* ModifyEntryWD::Instance()
{
    return Window::Instance<ModifyEntryWD>();
}

// When RestoreDraft succeeds, the draft stands in for the entry passed in. Otherwise the senses
// become lines: "car; auto" shows as "car" and "auto" on two lines.
void ModifyEntryWD::FillWithEntry(const QString& word, const QString& translation, const QString& keys,
                                  const QString& dictionary)
{
    if (!RestoreDraft()) {
        QString senses = translation;
        senses.replace(QStringLiteral("; "), QStringLiteral("\r"));
        ShowEntry(word, senses, keys, dictionary);
    }
    // The user came to correct the entry: the keys go to its headword when
    // it has none, else to its translation, never to the optional keys.
    QWidget* toCorrect = SuggestionForm::text(WordtoTranslate()).isEmpty() ? WordtoTranslate() : WordTranslate();
    toCorrect->setFocus(Qt::OtherFocusReason);
}

// The hidden Old fields receive the same text as the visible ones and are never edited. They keep
// the entry as opened, for the draft and for the old-versus-new mail.
void ModifyEntryWD::ShowEntry(const QString& word, const QString& senses, const QString& keys,
                              const QString& dictionary)
{
    SuggestionForm::setText(WordtoTranslate(), word);
    SuggestionForm::setText(WordTranslate(), senses);
    SuggestionForm::setText(Keys(), keys);
    ControlAs<QLineEdit>(QStringLiteral("OldWord"))->setText(word);
    ControlAs<QLineEdit>(QStringLiteral("OldTranslate"))->setText(senses);
    ControlAs<QLineEdit>(QStringLiteral("OldKeys"))->setText(keys);
    ControlAs<QLabel>(QStringLiteral("SelectedDictionaryLabel"))->setText(dictionary);
    ApplyDictionaryLabels(dictionary);
}

// Stores only the opened entry and its dictionary, which ApplyDraft needs to rebuild the hidden
// copies and the labels.
void ModifyEntryWD::AddToDraft(SuggestionDraft& draft) const
{
    draft.oldWord = ControlAs<QLineEdit>(QStringLiteral("OldWord"))->text();
    draft.oldTranslation = ControlAs<QLineEdit>(QStringLiteral("OldTranslate"))->text();
    draft.oldKeys = ControlAs<QLineEdit>(QStringLiteral("OldKeys"))->text();
    draft.dictionary = ControlAs<QLabel>(QStringLiteral("SelectedDictionaryLabel"))->text();
}

// ShowEntry first puts the opened entry into all fields. The base call comes second, so whatever
// it restores lands on top of that.
void ModifyEntryWD::ApplyDraft(const SuggestionDraft& draft)
{
    ShowEntry(draft.oldWord, draft.oldTranslation, draft.oldKeys, draft.dictionary);
    SuggestionWindow::ApplyDraft(draft);
}

void ModifyEntryWD::Layout()
{
    SetTitleNamed(Locales::kModifyEntryWDTitle());
    SetMenuBar(SuggestContext::current().menuBar);
    ApplyDesign({.width = 616, .height = 513, .frame = 8, .resizeable = false,
                 .maximizeButton = false, .liveResize = false});
}

void ModifyEntryWD::_CreateControls0()
{
    const QString system = QStringLiteral("System");
    CreateAbbreviations(282);
    CreateWordtoTranslate(46);
    CreateWordTranslate(108);
    // The dictionary name is kept in this hidden label, and AddToDraft and SendEmail read it back
    // from here.
    CreateControl<QLabel>({.name = QStringLiteral("SelectedDictionaryLabel"), .left = 579, .top = 425, .width = 28,
                           .height = 20, .text = QStringLiteral("dict"), .textFont = system,
                           .textColor = QColor(0, 0, 0), .textAlign = 2, .visible = false, .enabled = false});
    CreateSeparatorAndButtons(457, 473, 194, Locales::kNewModifyEntryWDButton1());
    CreateAbbreviationsLabel(253);
    CreateWordTranslateLabel(80);
    CreateWordtoTranslateLabel(18);
    CreateKeysLabel(342);
    CreateInfokeysLabel(401);
    CreateKeys(367);
    BindEvent(ControlAs<QLineEdit>(QStringLiteral("Keys")), &QLineEdit::textChanged, "TextChange",
              [this] { Keys_TextChange(); });
    // The entry as opened, beyond the right edge and never shown.
    const std::pair<const char*, int> oldFields[] = {{"OldWord", 7}, {"OldTranslate", 41}, {"OldKeys", 75}};
    for (const auto& [name, top] : oldFields) {
        CreateControl<QLineEdit>({.name = QString::fromLatin1(name), .left = 636, .top = top, .width = 80,
                                  .height = 22, .text = QString(), .textFont = QStringLiteral("Lucida Grande"),
                                  .textSize = 13, .visible = false, .enabled = false});
    }
    TabOrder::followLayoutWhenShown(this);
}

void ModifyEntryWD::AddMenuHandlers()
{
    AddMenuHandler(QStringLiteral("MenuFileClose"), [this] { return _MenuFileClose_Action(); });
}

void ModifyEntryWD::Event_EnableMenuItems()
{
    EnableMenuItems(*this, {"MenuFileClose", "MENUFileChiudiProgramma"});
}

void ModifyEntryWD::Event_Open()
{
    ApplyResultFont();
    FocusFirstEmptyField();
}

// Goes through the same Close as the Cancel button.
bool ModifyEntryWD::_MenuFileClose_Action()
{
    Close();
    return false;
}

void ModifyEntryWD::OtherActionButton_Action()
{
    // The sheet goes first: its closing hands the keys to the main window,
    // which would then come in front of a New Entry shown before it.
    Close();
    if (isVisible())
        return; // the user kept the sheet and its text
    // Instance shows the new-entry window and docks an open example window beside it.
    NewEntryWD::Instance()->Show();
}

void ModifyEntryWD::CancelButton_Action()
{
    Close();
}

// Unlike in NewEntryWD, no field is required before the recipient look-up starts.
void ModifyEntryWD::SubmitButton_Action()
{
    StartRecipientLookUp();
}

// Only text appearing calls FieldsBlack; emptying the keys again does not undo it.
void ModifyEntryWD::Keys_TextChange()
{
    if (!SuggestionForm::text(Keys()).isEmpty())
        FieldsBlack();
}

// Old values come from the hidden copies and new ones from the visible fields. The subject uses
// the edition and the dictionary stored in the hidden label.
void ModifyEntryWD::SendEmail()
{
    const SuggestedEntry opened{ControlAs<QLineEdit>(QStringLiteral("OldWord"))->text(),
                                ControlAs<QLineEdit>(QStringLiteral("OldTranslate"))->text(),
                                ControlAs<QLineEdit>(QStringLiteral("OldKeys"))->text()};
    const SuggestedEntry edited{SuggestionForm::text(WordtoTranslate()), SuggestionForm::text(WordTranslate()),
                                SuggestionForm::text(Keys())};
    const QString dictionary = ControlAs<QLabel>(QStringLiteral("SelectedDictionaryLabel"))->text();
    HandOverMail(SuggestionMail::changeSubject(SuggestContext::current().editionCode, dictionary),
                 SuggestionMail::changeBody(opened, edited));
}

void ModifyEntryWD::MailSent()
{
    Close();
}

// Each socket event is forwarded to the matching Recipient handler, and the object name identifies
// the socket.
void ModifyEntryWD::BindRecipientLookUp()
{
    RecipientLookUp* socket = SocketEmailWikiModify();
    socket->setObjectName(QStringLiteral("SocketEmailWikiModify"));
    BindEvent(socket, &RecipientLookUp::Connected, "Connected", [this] { SocketEmailWikiModify_Connected(); });
    BindEvent(socket, &RecipientLookUp::DataAvailable, "DataAvailable",
              [this] { SocketEmailWikiModify_DataAvailable(); });
    BindEvent(socket, &RecipientLookUp::Error, "Error", [this](int code) { SocketEmailWikiModify_Error(code); });
}

void ModifyEntryWD::SocketEmailWikiModify_Connected()
{
    RecipientConnected();
}

void ModifyEntryWD::SocketEmailWikiModify_DataAvailable()
{
    RecipientDataAvailable();
}

void ModifyEntryWD::SocketEmailWikiModify_Error(int code)
{
    RecipientError(code);
}
