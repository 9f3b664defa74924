// The suggestion form's rules: the legend's columns, the translation label,
// edit-field text with CR line breaks.
#include "suggest/SuggestionForm.h"

#include "platform/menus/MenuBar.h"
#include "platform/window/DesignValues.h"
#include "platform/window/Window.h"
#include "ui/Locales.h"
#include "ui/ResultFace.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace SuggestionForm {

QString abbreviationColumn(const QString& abbreviations, int k)
{
    const QStringList lines = abbreviations.split(u'\r');
    QString column;
    // Example: with "a\rb\rc\rd" and k = 1, i runs over 3 to 5 and gives "d\r\r\r". The chop then
    // drops the last CR to leave "d\r\r".
    for (int i = 3 * k; i < 3 * k + 3; ++i) {
        column += i < lines.size() ? lines.at(i) : QString();
        column += u'\r';
    }
    column.chop(1);
    return column;
}

QString translationLabel(const QString& editionCode)
{
    // Only the first two letters choose the label: "es902" gives "es". Any other prefix, or a
    // shorter code, gets the general label.
    const QString pair = editionCode.left(2);
    if (pair == QLatin1String("eg"))
        return Locales::kNewModifyEntryWDTranslateLabel1bis();
    if (pair == QLatin1String("es"))
        return Locales::kNewModifyEntryWDTranslateLabel1tris();
    return Locales::kNewModifyEntryWDTranslateLabel1();
}

QString text(const QWidget* field)
{
    if (auto* line = qobject_cast<const QLineEdit*>(field))
        return line->text();
    if (auto* area = qobject_cast<const QPlainTextEdit*>(field)) {
        QString t = area->toPlainText();
        // The widget's LF breaks become CR, the form's line-break convention.
        t.replace(u'\n', u'\r');
        return t;
    }
    // Any other kind of widget reads as empty text.
    return QString();
}

void setText(QWidget* field, const QString& text)
{
    if (auto* line = qobject_cast<QLineEdit*>(field)) {
        line->setText(text);
    } else if (auto* area = qobject_cast<QPlainTextEdit*>(field)) {
        QString shown = text;
        // CRLF is replaced first so that a CR LF pair becomes one LF, not two.
        shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        shown.replace(u'\r', u'\n');
        area->setPlainText(shown);
    }
    // What setText puts in counts as the program's, so holdsTypedText is false right after it.
    takeAsGiven(field);
}

namespace {
const char* const kGivenText = "suggestionGivenText";
}

bool holdsTypedText(const QWidget* field)
{
    // A null field never holds typed text. A field never marked compares against an empty string.
    return field && text(field) != field->property(kGivenText).toString();
}

void takeAsGiven(QWidget* field)
{
    if (field)
        field->setProperty(kGivenText, text(field));
}

void setTypedText(QWidget* field, const QString& text)
{
    // setText would mark the new text as given, so the old given text is saved here and put back
    // after.
    const QString given = field->property(kGivenText).toString();
    setText(field, text);
    field->setProperty(kGivenText, given);
}

void setTextColor(QWidget* field, const QColor& color)
{
    QPalette palette = field->palette();
    palette.setColor(QPalette::Text, color);
    // Both roles are set, so that fields drawing with either role take the color.
    palette.setColor(QPalette::WindowText, color);
    field->setPalette(palette);
}

void setFont(QWidget* field, const QString& family, int size)
{
    const QFont own = field->font();
    QFont font = ResultFace::textFont(family, size);
    // Only face and size come from the result font; the field's own style flags are copied back.
    font.setBold(own.bold());
    font.setItalic(own.italic());
    font.setUnderline(own.underline());
    field->setFont(font);
}

} // namespace SuggestionForm

void EnableMenuItems(const Window& window, std::initializer_list<const char*> names)
{
    // A window with no menu bar is left alone, and names with no matching item are skipped.
    if (!window.MenuBar())
        return;
    for (const char* name : names) {
        if (MenuItem* item = window.MenuBar()->Lookup(QString::fromLatin1(name)))
            item->Enable();
    }
}
