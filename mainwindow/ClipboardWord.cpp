// Find Clipboard's word rule.
#include "mainwindow/ClipboardWord.h"

namespace ClipboardWord {

QString firstWord(const QString& clipboardText)
{
    // Thirty characters, never half of a surrogate pair.
    int units = 0;
    for (int n = 0; n < kMaxCharacters && units < clipboardText.size(); ++n)
        units += clipboardText.at(units).isHighSurrogate() && units + 1 < clipboardText.size() ? 2 : 1;
    const QString trimmed = clipboardText.left(units).trimmed();
    const qsizetype space = trimmed.indexOf(QLatin1Char(' '));
    return space < 0 ? trimmed : trimmed.left(space);
}

} // namespace ClipboardWord
