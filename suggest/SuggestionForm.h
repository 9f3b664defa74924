// SuggestionForm: the rules of the form both suggestion windows show
// (headword, translation, abbreviation legend, keys and their labels) as
// pure functions, and the edit-field conversions the windows share.
#pragma once

#include <QColor>
#include <QString>
#include <initializer_list>

class QWidget;
class Window;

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
// Whether the field holds other text than the program last put there
// (with setText, or by takeAsGiven): text the user typed.
bool holdsTypedText(const QWidget* field);
// What the field holds now counts as put there by the program.
void takeAsGiven(QWidget* field);
// Puts text in the field as the user's own (a draft given back): what the
// program had put there stays the given text.
void setTypedText(QWidget* field, const QString& text);
void setTextColor(QWidget* field, const QColor& color);
// The result's font on a field, as the result shows it (same face, same
// pixel size: `ResultFace::textFont`); the field keeps its bold, italic and
// underline.
void setFont(QWidget* field, const QString& family, int size);

} // namespace SuggestionForm

// Enables the named items of the window's menu bar (its enabling pass).
void EnableMenuItems(const Window& window, std::initializer_list<const char*> names);
