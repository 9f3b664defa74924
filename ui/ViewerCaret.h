// ViewerCaret: a read-only text viewer's moving keys go on from what is on
// screen. The wheel and the scroll bar move the view and leave the caret
// where it was clicked; before a key moves the caret, it comes to the
// nearest line wholly in view, so Page Down shows the page after the one on
// screen instead of jumping back towards the caret.
#pragma once

class QKeyEvent;
class QPlainTextEdit;
class QTextEdit;

namespace ViewerCaret {

// Page Up/Down, Home/End and the arrows, with no modifier: the keys that
// move the caret from where it is.
bool movesFromCaret(const QKeyEvent& key);

// When the caret of `area` is not wholly in view, puts it at the start of
// the first line wholly in view (the caret above the view) or the last (the
// caret below); the view does not move. False: it was in view.
bool bringIntoView(QTextEdit& area);
bool bringIntoView(QPlainTextEdit& area);

} // namespace ViewerCaret
