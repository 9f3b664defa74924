// SuggestionForm: the form both suggestion windows show (headword,
// translation, abbreviation legend, keys and their labels), its fill rules as
// pure functions, and the window base that creates its controls.
#pragma once

#include "platform/Window.h"

#include <QColor>
#include <QPointer>
#include <QString>
#include <initializer_list>

class QLabel;
class QPushButton;
class RecipientLookUp;

namespace SuggestionForm {

// The grey of the abbreviation legend and of the keys note.
inline const QColor kLegendGrey(147, 147, 147);

// Column k (0 to 3) of the legend: lines 3k+1 to 3k+3 of the abbreviation
// text (CR-separated; missing lines empty), joined by CR.
QString abbreviationColumn(const QString& abbreviations, int k);
// The translation label of an edition ("es..." gives "Spanish translation:").
QString translationLabel(const QString& editionCode);

// An edit field's text with CR line breaks, and the reverse.
QString text(const QWidget* field);
void setText(QWidget* field, const QString& text);
void setTextColor(QWidget* field, const QColor& color);
// The result's font on a field; an empty family or a size of 0 keeps the field's own.
void setFont(QWidget* field, const QString& family, int size);

} // namespace SuggestionForm

// Enables the named items of the window's menu bar (its enabling pass).
void EnableMenuItems(const Window& window, std::initializer_list<const char*> names);

// The window base of the two suggestion windows: creates the form's controls
// at the window's own tops and fills the legend as its columns open.
class SuggestionWindow : public Window
{
    Q_OBJECT
public:
    QString theAbbreviations;
    QString emailWiki;
    bool connected = false;

    QWidget* WordtoTranslate() const { return ControlAs<QWidget>(QStringLiteral("WordtoTranslate")); }
    QWidget* WordTranslate() const { return ControlAs<QWidget>(QStringLiteral("WordTranslate")); }
    QWidget* Keys() const { return ControlAs<QWidget>(QStringLiteral("Keys")); }

    // Builds and hands over the window's mail to `emailWiki`.
    virtual void SendEmail() = 0;

protected:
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
    void GreyLabel_Open(QLabel* label);
    void WordTranslateLabel_Open(QLabel* label);

    // The headword and translation take the result's font (preferences
    // "MainWDTextFont" and "MainWDTextSize").
    void ApplyResultFont();
    // The three fields' text turns black once one of them holds text.
    void FieldsBlack();

    // Submit: looks the recipient up; Submit stays off until it fails.
    void StartRecipientLookUp();
    // Runs the mail program; when it fails the user is told and false comes
    // back, so the window stays open with its text.
    bool HandOverMail(const QString& subject, const QString& body);
    QPushButton* SubmitButton() const;

    // Escape reaching the window (from it or from a field that leaves the
    // key alone) closes it.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void RecipientFound(const QString& mailbox);
    void RecipientNotFound();

    QPointer<RecipientLookUp> m_lookUp;
};
