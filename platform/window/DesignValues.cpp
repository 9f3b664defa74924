// Turns design values into Qt widget settings.
#include "platform/window/DesignValues.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>

QFont DesignFont(const QString& textFont, int textSize, bool bold, bool italic, bool underline)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    if (textFont == QLatin1String("SmallSystem")) {
        // The desktop's "smallest readable" font is often tiny; the small
        // system font reads as the general font one or two points smaller.
        const qreal size = font.pointSizeF() > 0 ? font.pointSizeF() - 1.5 : 9;
        font.setPointSizeF(size < 8 ? 8 : size);
    } else if (!textFont.isEmpty() && textFont != QLatin1String("System")) {
        font.setFamilies({textFont, font.family()});
    }
    // Design sizes are the old screen's points, 72 to the inch: one to a
    // pixel, so a label of 12 stays a little smaller than the desktop's text,
    // as designed, instead of a third larger.
    if (textSize > 0)
        font.setPixelSize(textSize);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
}

namespace {

QString DisplayText(const QString& text)
{
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

Qt::Alignment Alignment(int textAlign)
{
    switch (textAlign) {
    case 1: return Qt::AlignHCenter;
    case 2: return Qt::AlignRight;
    default: return Qt::AlignLeft;
    }
}

// A control the user acts on (a button, a list) that takes no focus from the
// mouse: a click leaves the keyboard where it was, but Tab still reaches it,
// as the keyboard must reach every control the mouse can use.
bool ActsByKeys(const QWidget* control)
{
    return qobject_cast<const QAbstractButton*>(control) || qobject_cast<const QAbstractItemView*>(control);
}

void SetTextColor(QWidget* control, QPalette::ColorRole role, const QColor& color)
{
    QPalette palette = control->palette();
    palette.setColor(role, color);
    control->setPalette(palette);
}

} // namespace

void ApplyControlDesign(QWidget* control, const ControlDesign& d, const QPoint& origin)
{
    control->setGeometry(d.left - origin.x(), d.top - origin.y(), d.width, d.height);
    control->setFont(DesignFont(d.textFont, d.textSize, d.bold, d.italic, d.underline));
    if (!d.helpTag.isEmpty())
        control->setToolTip(d.helpTag);
    if (!d.acceptFocus)
        control->setFocusPolicy(ActsByKeys(control) ? Qt::TabFocus : Qt::NoFocus);
    control->setEnabled(d.enabled);

    if (auto* label = qobject_cast<QLabel*>(control)) {
        if (d.text)
            label->setText(DisplayText(*d.text));
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(d.multiLine);
        label->setAlignment(Alignment(d.textAlign) | (d.multiLine ? Qt::AlignTop : Qt::AlignVCenter));
        if (d.textColor)
            SetTextColor(label, QPalette::WindowText, *d.textColor);
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        if (d.text)
            button->setText(DisplayText(*d.text));
        if (d.textColor)
            SetTextColor(button, QPalette::ButtonText, *d.textColor);
        if (auto* push = qobject_cast<QPushButton*>(button)) {
            push->setDefault(d.isDefault);
            push->setAutoDefault(d.isDefault);
            push->setProperty("cancelButton", d.isCancel);
            // Qt drops a push button's default state when it loses the focus
            // outside a dialog; Return must keep pressing the design's default.
            push->setProperty("defaultButton", d.isDefault);
        }
    } else if (auto* line = qobject_cast<QLineEdit*>(control)) {
        if (d.text)
            line->setText(*d.text);
        line->setAlignment(Alignment(d.textAlign) | Qt::AlignVCenter);
        if (d.textColor)
            SetTextColor(line, QPalette::Text, *d.textColor);
    } else if (auto* edit = qobject_cast<QTextEdit*>(control)) {
        if (d.text)
            edit->setPlainText(DisplayText(*d.text));
        if (d.textColor)
            SetTextColor(edit, QPalette::Text, *d.textColor);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(control)) {
        if (d.text)
            plain->setPlainText(DisplayText(*d.text));
        if (d.textColor)
            SetTextColor(plain, QPalette::Text, *d.textColor);
    }
    control->setVisible(d.visible);
}
