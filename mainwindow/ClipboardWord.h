// The word Find Clipboard looks up, from the clipboard's text: its first 30
// characters, trimmed as the look-up trims its word, up to the first space.
#pragma once

#include <QString>

namespace ClipboardWord {

inline constexpr int kMaxCharacters = 30;

// The cut comes before the trim, so leading blanks count toward the 30; only
// the space character ends the word (a tab or a line break stays in it).
QString firstWord(const QString& clipboardText);

} // namespace ClipboardWord
