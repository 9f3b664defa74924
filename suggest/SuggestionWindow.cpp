// The suggestion form's controls: design values shared by both windows, the
// legend's columns and grey labels as they open, the result's font.
#include "suggest/SuggestionWindow.h"

#include "prefs/ResultLook.h"
#include "suggest/EntrySamples.h"
#include "suggest/SuggestContext.h"
#include "ui/Locales.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// The two font names given as textFont: kSystem for the fields, buttons and main labels,
// kSmallSystem for the four legend columns, the abbreviations heading and the keys note.
const QString kSystem = QStringLiteral("System");
const QString kSmallSystem = QStringLiteral("SmallSystem");

// Gives an input field black text through SuggestionForm::setTextColor and a white Base role,
// which is what Qt paints behind editable text. The palette is read only after setTextColor, so a
// colour that call may have put in the palette is kept rather than overwritten by an older copy.
void editFieldValues(QWidget* field)
{
    SuggestionForm::setTextColor(field, Qt::black);
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, Qt::white);
    field->setPalette(palette);
}

} // namespace

// Keeps name for Name(). The title is the name alone when the context has no application name;
// otherwise it is the name, an em dash and the program, so "Suggest" with "App" gives "Suggest —
// App".
void SuggestionWindow::SetTitleNamed(const QString& name)
{
    m_name = name;
    const QString program = SuggestContext::current().applicationName;
    SetTitle(program.isEmpty() ? name : name + QStringLiteral(" \u2014 ") + program);
}

// Four label columns, each 140 wide and 6 apart (20 + 140 + 6 = 166). The last one ends at 456 +
// 140 = 596, the same right edge as the 576-wide fields placed at 20. Each column is given its k
// as an index, which Abbreviation_Open reads back from the "Index" property to pick its share of
// the text.
void SuggestionWindow::CreateAbbreviations(int top)
{
    static const int lefts[] = {20, 166, 312, 456};
    for (int k = 0; k < 4; ++k) {
        auto* column = CreateControl<QLabel>({.name = QStringLiteral("Abbreviation"), .index = k, .left = lefts[k],
                                              .top = top, .width = 140, .height = 55, .text = QString(),
                                              .textFont = kSmallSystem, .textColor = QColor(0, 0, 0),
                                              .multiLine = true, .lockLeft = true});
        // The static_cast relies on the object handed to the open handler being the QLabel created
        // just above.
        BindOpen(column, [this](QObject* c) { Abbreviation_Open(static_cast<QLabel*>(c)); });
    }
}

void SuggestionWindow::CreateWordtoTranslate(int top)
{
    // The 26-pixel height is only the design value; ApplyResultFont may change it to fit the
    // chosen font.
    auto* field = CreateControl<QLineEdit>({.name = QStringLiteral("WordtoTranslate"), .left = 20, .top = top,
                                            .width = 576, .height = 26, .text = QString(), .textFont = kSystem,
                                            .bold = true});
    editFieldValues(field);
}

void SuggestionWindow::CreateWordTranslate(int top)
{
    auto* field = CreateControl<QPlainTextEdit>({.name = QStringLiteral("WordTranslate"), .left = 20, .top = top,
                                                 .width = 576, .height = 133, .text = QString(),
                                                 .textFont = kSystem, .multiLine = true});
    // Without this, Tab would insert a tab character and could not move the keyboard out of the
    // translation field.
    field->setTabChangesFocus(true);
    field->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    field->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The vertical bar always takes its room, so the width that WidgetWidth wrapping uses stays
    // fixed and lines are not rewrapped when the text first outgrows the field.
    field->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    editFieldValues(field);
}

void SuggestionWindow::CreateAbbreviationsLabel(int top)
{
    auto* label = CreateControl<QLabel>({.name = QStringLiteral("AbbreviationsLabel"), .left = 20, .top = top,
                                         .width = 401, .height = 20, .text = Locales::kNewModifyEntryWDAbbreviations(),
                                         .textFont = kSmallSystem, .textColor = QColor(0, 0, 0)});
    // Its design colour is black; AbbreviationsLabel_Open turns it grey as it opens.
    BindOpen(label, [this](QObject* l) { AbbreviationsLabel_Open(static_cast<QLabel*>(l)); });
}

void SuggestionWindow::CreateWordTranslateLabel(int top)
{
    auto* label = CreateControl<QLabel>({.name = QStringLiteral("WordTranslateLabel"), .left = 20, .top = top,
                                         .width = 214, .height = 20,
                                         .text = Locales::kNewModifyEntryWDTranslateLabel1(), .textFont = kSystem,
                                         .textColor = QColor(0, 0, 0)});
    // The design text is replaced when the label opens with the edition's text, and again later by
    // ApplyDictionaryLabels.
    BindOpen(label, [this](QObject* l) { WordTranslateLabel_Open(static_cast<QLabel*>(l)); });
}

void SuggestionWindow::CreateWordtoTranslateLabel(int top)
{
    // No open handler: its design text stays until ApplyDictionaryLabels replaces it.
    CreateControl<QLabel>({.name = QStringLiteral("WordtoTranslateLabel"), .left = 20, .top = top, .width = 214,
                           .height = 20, .text = Locales::kNewModifyEntryWDWordLabel1(), .textFont = kSystem,
                           .textColor = QColor(0, 0, 0)});
}

void SuggestionWindow::CreateKeysLabel(int top)
{
    CreateControl<QLabel>({.name = QStringLiteral("KeysLabel"), .left = 20, .top = top, .width = 214, .height = 20,
                           .text = Locales::kNewModifyEntryWDKeysLabel(), .textFont = kSystem,
                           .textColor = QColor(0, 0, 0)});
}

void SuggestionWindow::CreateKeys(int top)
{
    auto* field = CreateControl<QLineEdit>({.name = QStringLiteral("Keys"), .left = 20, .top = top, .width = 576,
                                            .height = 22, .text = QString(), .textFont = kSystem});
    editFieldValues(field);
}

void SuggestionWindow::CreateInfokeysLabel(int top)
{
    auto* label = CreateControl<QLabel>({.name = QStringLiteral("InfokeysLabel"), .left = 20, .top = top,
                                         .width = 576, .height = 44, .text = Locales::kNewModifyEntryWDKeysInfo(),
                                         .textFont = kSmallSystem, .textColor = QColor(0, 0, 0), .multiLine = true});
    BindOpen(label, [this](QObject* l) { InfokeysLabel_Open(static_cast<QLabel*>(l)); });
}

void SuggestionWindow::CreateSeparatorAndButtons(int separatorTop, int buttonsTop, int otherWidth,
                                                 const QString& otherCaption)
{
    // Cancel spans 427 to 502 and Submit spans 514 to 596, so the buttons end on the fields' right
    // edge with 12 pixels between them. The other-action button starts at 20 with the caller's
    // width.
    auto* separator = CreateControl<QFrame>({.name = QStringLiteral("SeparatorTextButton"), .left = 20,
                                             .top = separatorTop, .width = 576, .height = 4});
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);
    auto* other = CreateControl<QPushButton>({.name = QStringLiteral("OtherActionButton"), .left = 20,
                                              .top = buttonsTop, .width = otherWidth, .height = 20,
                                              .text = otherCaption, .textFont = kSystem});
    // All three handlers are pure virtual, so each window decides what its buttons do.
    BindEvent(other, &QPushButton::clicked, "Action", [this] { OtherActionButton_Action(); });
    auto* cancel = CreateControl<QPushButton>({.name = QStringLiteral("CancelButton"), .left = 427, .top = buttonsTop,
                                               .width = 75, .height = 20,
                                               .text = Locales::kNewModifyEntryWDCancelButton(), .textFont = kSystem});
    BindEvent(cancel, &QPushButton::clicked, "Action", [this] { CancelButton_Action(); });
    auto* submit = CreateControl<QPushButton>({.name = QStringLiteral("SubmitButton"), .left = 514, .top = buttonsTop,
                                               .width = 82, .height = 20,
                                               .text = Locales::kNewModifyEntryWDSubmitButton(), .textFont = kSystem,
                                               .isDefault = true});
    BindEvent(submit, &QPushButton::clicked, "Action", [this] { SubmitButton_Action(); });
}

void SuggestionWindow::Abbreviation_Open(QLabel* column)
{
    // Relies on column 0 opening before columns 1 to 3 and column 3 opening last. Column 0 loads
    // the text from the context, and column 3 empties it again. A column opening outside that
    // order would read whatever theAbbreviations still held, which is empty after a clear.
    const int k = column->property("Index").toInt();
    if (k == 0)
        theAbbreviations = SuggestContext::current().abbreviations;
    QString shown = SuggestionForm::abbreviationColumn(theAbbreviations, k);
    // The "Text" property keeps the column's text with its original \r breaks, while the label
    // shows a copy with each \r turned into \n.
    column->setProperty("Text", shown);
    shown.replace(u'\r', u'\n');
    column->setText(shown);
    if (k == 3)
        theAbbreviations.clear();
    // Runs last, so the grey replaces the black given at creation.
    GreyLabel_Open(column);
}

void SuggestionWindow::AbbreviationsLabel_Open(QLabel* label)
{
    GreyLabel_Open(label);
}

void SuggestionWindow::InfokeysLabel_Open(QLabel* label)
{
    GreyLabel_Open(label);
}

void SuggestionWindow::GreyLabel_Open(QLabel* label)
{
    QPalette palette = label->palette();
    // WindowText is the role QLabel draws its text in, so only the text turns grey.
    palette.setColor(QPalette::WindowText, SuggestionForm::kLegendGrey);
    label->setPalette(palette);
}

void SuggestionWindow::WordTranslateLabel_Open(QLabel* label)
{
    label->setText(SuggestionForm::translationLabel(SuggestContext::current().editionCode));
}

void SuggestionWindow::ApplyResultFont()
{
    // The fields take the stored result font and size. The two one-line fields then change their
    // height by what the font needs minus their current height. A 26-pixel field whose font needs
    // 30 grows by 4. The difference is negative when the font needs less, and it goes to
    // GrowControl as it is. The translation field keeps its height because it scrolls.
    const ResultLook look = ResultLook::stored(SuggestContext::current().prefs);
    for (QWidget* field : {WordtoTranslate(), WordTranslate(), Keys()})
        SuggestionForm::setFont(field, look.font, look.size);
    // A one-line field is as tall as its font needs, the form below moving down.
    for (QWidget* field : {WordtoTranslate(), Keys()})
        GrowControl(field, field->minimumSizeHint().height() - field->height());
}

void SuggestionWindow::FieldsBlack()
{
    for (QWidget* field : {WordtoTranslate(), WordTranslate(), Keys()})
        SuggestionForm::setTextColor(field, Qt::black);
}

QWidget* SuggestionWindow::FirstEmptyField() const
{
    for (QWidget* field : {WordtoTranslate(), WordTranslate(), Keys()}) {
        // A field that was never created is skipped. The fallback, WordtoTranslate, can itself be
        // null, which callers must allow for.
        if (field && SuggestionForm::text(field).isEmpty())
            return field;
    }
    return WordtoTranslate();
}

QWidget* SuggestionWindow::ControlWithKeys() const
{
    // A focus widget that is not inside this window is not taken; without one, the keys go to the
    // first empty field.
    QWidget* focus = focusWidget();
    return focus && isAncestorOf(focus) ? focus : FirstEmptyField();
}

void SuggestionWindow::FocusFirstEmptyField()
{
    // FirstEmptyField may return null when the fields do not exist, so focus is set only on a real
    // widget.
    if (QWidget* chosen = FirstEmptyField())
        chosen->setFocus(Qt::OtherFocusReason);
}

void SuggestionWindow::ApplyDictionaryLabels(const QString& dictionary)
{
    // Both labels are found by name and used without a check, so the two label controls must
    // already be created. These texts replace the ones set when the labels opened.
    const QString edition = SuggestContext::current().editionCode;
    ControlAs<QLabel>(QStringLiteral("WordtoTranslateLabel"))->setText(EntrySamples::entryLabel(edition, dictionary));
    ControlAs<QLabel>(QStringLiteral("WordTranslateLabel"))
        ->setText(EntrySamples::translationLabel(edition, dictionary));
}
