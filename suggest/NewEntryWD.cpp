// New-entry window: design values, opening and closing with the example
// window, the dictionary popup, the field rules, Submit and the new-entry mail.
#include "suggest/NewEntryWD.h"

#include "platform/desktop/Desktop.h"
#include "platform/window/TabOrder.h"
#include "prefs/PrefKeys.h"
#include "prefs/TolvekPrefs.h"
#include "suggest/ExampleWD.h"
#include "suggest/SuggestContext.h"
#include "suggest/SuggestionMail.h"
#include "suggest/UnfoundWD.h"
#include "ui/Locales.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

namespace {

// Set first thing in Event_Open, before PopulateExample opens the example window. The example's
// own Event_Open needs OpenInstance to find this window to serve and dock to. It is cleared in
// Event_Close only while it still points here.
QPointer<NewEntryWD> s_openNewEntry;

// May return null, and every caller checks before using it.
TolvekPrefs* prefs()
{
    return SuggestContext::current().prefs;
}

} // namespace

// The connection and Show happen only for a window that is not open yet. Framed fires later, so
// the example docks a second time against the final frame. The lambda uses the window as its
// context, so it goes when the window goes.
NewEntryWD* NewEntryWD::Instance()
{
    NewEntryWD* window = Window::Instance<NewEntryWD>();
    if (!window->IsOpen()) {
        // The window manager frames the window some time after it shows,
        // which moves it a little: the example docks again to the real frame.
        connect(window, &Window::Framed, window, [] {
            if (ExampleWD* example = ExampleWD::OpenInstance())
                example->Dock();
        });
        window->Show();
        // Once the window is shown at its restored place, an open example moves beside it. Dock
        // ignores this for an example that has a stored place of its own.
        if (ExampleWD* example = ExampleWD::OpenInstance())
            example->Dock();
    }
    return window;
}

NewEntryWD* NewEntryWD::OpenInstance()
{
    return s_openNewEntry;
}

QComboBox* NewEntryWD::PopupDictionary() const
{
    return ControlAs<QComboBox>(QStringLiteral("PopupDictionary"));
}

QPushButton* NewEntryWD::ExampleBTN() const
{
    return ControlAs<QPushButton>(QStringLiteral("ExampleBTN"));
}

void NewEntryWD::Layout()
{
    SetTitleNamed(Locales::kNewModifyEntryWDTitle());
    SetMenuBar(SuggestContext::current().menuBar);
    ApplyDesign({.width = 616, .height = 537, .resizeable = false, .maximizeButton = false, .liveResize = false});
}

void NewEntryWD::_CreateControls0()
{
    const QString system = QStringLiteral("System");
    CreateAbbreviations(309);
    CreateSeparatorAndButtons(481, 497, 192, Locales::kNewModifyEntryWDButton2());
    CreateAbbreviationsLabel(281);
    CreateWordTranslateLabel(111);
    CreateWordtoTranslateLabel(56);
    CreateWordtoTranslate(81);
    CreateWordTranslate(136);
    CreateControl<QLabel>({.name = QStringLiteral("TitleLabel"), .left = 20, .top = 14, .width = 170, .height = 20,
                           .text = Locales::kNewModifyEntryWDLabel1(), .textFont = system,
                           .textColor = QColor(0, 0, 0)});
    auto* popup = CreateControl<QComboBox>({.name = QStringLiteral("PopupDictionary"), .left = 202, .top = 13,
                                            .width = 175, .height = 20, .textFont = system});
    // The list is rebuilt each time the popup opens.
    BindOpen(popup, [this](QObject*) { PopupDictionary_Open(); });
    BindEvent(popup, &QComboBox::currentIndexChanged, "Change", [this] { PopupDictionary_Change(); });
    CreateKeysLabel(366);
    CreateInfokeysLabel(425);
    CreateKeys(391);
    auto* example = CreateControl<QPushButton>({.name = QStringLiteral("ExampleBTN"), .left = 520, .top = 14,
                                                .width = 76, .height = 22,
                                                .text = Locales::kNewEntryWDexampleBTNCaption(), .textFont = system,
                                                .textSize = 12, .acceptFocus = false});
    BindEvent(example, &QPushButton::clicked, "Action", [this] { ExampleBTN_Action(); });
    TabOrder::followLayoutWhenShown(this);

    using Handler = void (NewEntryWD::*)();
    // Each row binds one field's focus and text handlers through member pointers, so the three
    // fields share the same wiring.
    const struct
    {
        QWidget* field;
        Handler gotFocus, lostFocus, textChange;
    } fields[] = {
        {WordtoTranslate(), &NewEntryWD::WordtoTranslate_GotFocus, &NewEntryWD::WordtoTranslate_LostFocus,
         &NewEntryWD::WordtoTranslate_TextChange},
        {WordTranslate(), &NewEntryWD::WordTranslate_GotFocus, &NewEntryWD::WordTranslate_LostFocus,
         &NewEntryWD::WordTranslate_TextChange},
        {Keys(), &NewEntryWD::Keys_GotFocus, &NewEntryWD::Keys_LostFocus, &NewEntryWD::Keys_TextChange},
    };
    for (const auto& f : fields) {
        BindEvent(f.field, QEvent::FocusIn, [this, h = f.gotFocus](QObject*) { (this->*h)(); });
        BindEvent(f.field, QEvent::FocusOut, [this, h = f.lostFocus](QObject*) { (this->*h)(); });
        auto textChange = [this, h = f.textChange] { (this->*h)(); };
        // The text signal depends on the control type. A line edit's textChanged is used directly;
        // otherwise the field is looked up again by name as a plain text edit.
        if (auto* line = qobject_cast<QLineEdit*>(f.field))
            BindEvent(line, &QLineEdit::textChanged, "TextChange", textChange);
        else
            BindEvent(ControlAs<QPlainTextEdit>(f.field->objectName()), &QPlainTextEdit::textChanged, "TextChange",
                      textChange);
    }
}

void NewEntryWD::AddMenuHandlers()
{
    AddMenuHandler(QStringLiteral("MenuFileClose"), [this] { return _MenuFileClose_Action(); });
}

void NewEntryWD::Event_EnableMenuItems()
{
    EnableMenuItems(*this, {"MenuFileClose"});
}

// Signals are blocked while clearing and filling, so currentIndexChanged does not fire for each
// item. A name "-" becomes a separator, which still takes an index. Ids pair with names by
// position, separators included: names A, -, B with ids 1, 2, 3 give A the id 1 and B the id 3. A
// name beyond the ids gets an empty value.
void NewEntryWD::PopulatePopupMenu()
{
    QStringList names;
    QList<qint32> ids;
    QComboBox* popup = PopupDictionary();
    {
        const QSignalBlocker quiet(popup);
        popup->clear();
        if (SuggestContext::current().dictionaryList)
            SuggestContext::current().dictionaryList(names, ids);
        for (qsizetype i = 0; i < names.size(); ++i) {
            if (names.at(i) == QLatin1String("-"))
                popup->insertSeparator(popup->count());
            else
                popup->addItem(names.at(i), i < ids.size() ? QVariant(ids.at(i)) : QVariant());
        }
        popup->setCurrentIndex(-1);
    }
    // The blocker is gone by now, so choosing item 1 fires one change and relabels the fields.
    // With one item or none, the popup stays at -1 and no change fires.
    if (popup->count() > 1)
        popup->setCurrentIndex(1);
}

// The order matters. The pointer is set before the example opens, and the saved place is applied
// before the example docks to it. The draft comes after, since its dictionary choice may refill
// the now-open example.
void NewEntryWD::Event_Open()
{
    s_openNewEntry = this;
    ApplyResultFont();
    if (TolvekPrefs* p = prefs(); p && p->getIntValue(PrefKeys::NewEntryTOP) > 0) {
        SetTop(p->getIntValue(PrefKeys::NewEntryTOP));
        SetLeft(p->getIntValue(PrefKeys::NewEntryLEFT));
    }
    PopulateExample();
    // The button stays disabled while the example is open, and ExampleWD::Event_Close enables it
    // again.
    ExampleBTN()->setEnabled(false);
    RestoreDraft();
    FocusFirstEmptyField();
}

void NewEntryWD::AddToDraft(SuggestionDraft& draft) const
{
    draft.dictionary = PopupDictionary()->currentText();
}

// findText gives -1 for a dictionary no longer listed, and then the current choice stays. A found
// one fires the change, which relabels the fields and refills an open example.
void NewEntryWD::ApplyDraft(const SuggestionDraft& draft)
{
    // The dictionary it was for, when the database still lists it.
    const int index = PopupDictionary()->findText(draft.dictionary);
    if (index >= 0)
        PopupDictionary()->setCurrentIndex(index);
    SuggestionWindow::ApplyDraft(draft);
}

// The example is closed first, while this window is still registered, so the example's Event_Close
// can find it and enable its Example button.
void NewEntryWD::Event_Close()
{
    CloseExample();
    if (TolvekPrefs* p = prefs()) {
        p->setValue(PrefKeys::NewEntryTOP, qint32(Top()));
        p->setValue(PrefKeys::NewEntryLEFT, qint32(Left()));
    }
    if (s_openNewEntry == this)
        s_openNewEntry = nullptr;
}

bool NewEntryWD::_MenuFileClose_Action()
{
    // The example goes with the window (Event_Close), not when it stays.
    Close();
    return false;
}

// Opens the list of words not found; this window is not closed.
void NewEntryWD::OtherActionButton_Action()
{
    UnfoundWD::Instance();
}

void NewEntryWD::CancelButton_Action()
{
    // The question about typed text is asked over this window; only once it
    // has closed does the main window come forward.
    Close();
    // A refused close leaves the window up: it takes the keys back, and the main window is not
    // shown.
    if (isVisible()) {
        activateWindow();
        return;
    }
    if (SuggestContext::current().showMainWindow)
        SuggestContext::current().showMainWindow();
}

void NewEntryWD::SubmitButton_Action()
{
    // Headword and translation are both required; the keys may be empty.
    if (SuggestionForm::text(WordtoTranslate()).isEmpty() || SuggestionForm::text(WordTranslate()).isEmpty()) {
        Desktop::messageDialog(0, QStringLiteral("OK"), Locales::kNewEntryWDAlertMessage(), QString());
        return;
    }
    StartRecipientLookUp();
}

void NewEntryWD::ExampleBTN_Action()
{
    // Instance opens and shows the example, and PopulateExample then finds it open and fills it.
    ExampleWD::Instance();
    PopulateExample();
    ExampleBTN()->setEnabled(false);
}

void NewEntryWD::PopupDictionary_Change()
{
    ApplyDictionaryLabels(PopupDictionary()->currentText());
    // The example is refilled only while it is open, so changing the dictionary never reopens a
    // closed one.
    if (ExampleWD::OpenInstance())
        PopulateExample();
}

void NewEntryWD::PopupDictionary_Open()
{
    PopulatePopupMenu();
}

void NewEntryWD::WordtoTranslate_GotFocus()
{
    Field_GotFocus(WordtoTranslate());
}

void NewEntryWD::WordtoTranslate_LostFocus()
{
    Field_LostFocus(WordtoTranslate());
}

void NewEntryWD::WordtoTranslate_TextChange()
{
    Field_TextChange(WordtoTranslate());
}

void NewEntryWD::WordTranslate_GotFocus()
{
    Field_GotFocus(WordTranslate());
}

void NewEntryWD::WordTranslate_LostFocus()
{
    Field_LostFocus(WordTranslate());
}

void NewEntryWD::WordTranslate_TextChange()
{
    Field_TextChange(WordTranslate());
}

void NewEntryWD::Keys_GotFocus()
{
    Field_GotFocus(Keys());
}

void NewEntryWD::Keys_LostFocus()
{
    Field_LostFocus(Keys());
}

void NewEntryWD::Keys_TextChange()
{
    Field_TextChange(Keys());
}

// The headword field keeps the usual focus behaviour of its control. The other two fields put the
// caret at the start.
void NewEntryWD::Field_GotFocus(QWidget* field)
{
    if (field == WordtoTranslate())
        return;
    // The caret before the first character, nothing selected.
    if (auto* line = qobject_cast<QLineEdit*>(field)) {
        line->deselect();
        line->setCursorPosition(0);
    } else if (auto* area = qobject_cast<QPlainTextEdit*>(field)) {
        area->moveCursor(QTextCursor::Start);
    }
}

void NewEntryWD::Field_LostFocus(QWidget* field)
{
    // Leaving a field empty shows the chosen dictionary's sample again.
    if (SuggestionForm::text(field).isEmpty())
        PopupDictionary_Change();
}

// Only a non-empty field calls FieldsBlack; clearing one does not undo it.
void NewEntryWD::Field_TextChange(QWidget* field)
{
    if (!SuggestionForm::text(field).isEmpty())
        FieldsBlack();
}

void NewEntryWD::SendEmail()
{
    const SuggestedEntry entry{SuggestionForm::text(WordtoTranslate()), SuggestionForm::text(WordTranslate()),
                               SuggestionForm::text(Keys())};
    // The subject names the dictionary chosen in the popup.
    HandOverMail(SuggestionMail::newEntrySubject(SuggestContext::current().editionCode, PopupDictionary()->currentText()),
                 SuggestionMail::newEntryBody(entry));
}

void NewEntryWD::MailSent()
{
    // The example is closed before this window, while OpenInstance still finds this window for the
    // example's closing.
    CloseExample();
    Close();
}

void NewEntryWD::CloseExample()
{
    if (ExampleWD* example = ExampleWD::OpenInstance())
        example->Close();
}

// Goes through ExampleWD::Instance, which opens and shows an example when none is open.
void NewEntryWD::PopulateExample()
{
    ExampleWD::Instance()->ShowSample(PopupDictionary()->currentText());
}

void NewEntryWD::BindRecipientLookUp()
{
    // Each socket event is forwarded to the matching Recipient handler, and the object name
    // identifies the socket.
    RecipientLookUp* socket = SocketEmailWiki();
    socket->setObjectName(QStringLiteral("SocketEmailWiki"));
    BindEvent(socket, &RecipientLookUp::Connected, "Connected", [this] { SocketEmailWiki_Connected(); });
    BindEvent(socket, &RecipientLookUp::DataAvailable, "DataAvailable", [this] { SocketEmailWiki_DataAvailable(); });
    BindEvent(socket, &RecipientLookUp::Error, "Error", [this](int code) { SocketEmailWiki_Error(code); });
}

void NewEntryWD::SocketEmailWiki_Connected()
{
    RecipientConnected();
}

void NewEntryWD::SocketEmailWiki_DataAvailable()
{
    RecipientDataAvailable();
}

void NewEntryWD::SocketEmailWiki_Error(int code)
{
    RecipientError(code);
}
