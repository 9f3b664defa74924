// FieldContextMenu: the right-click menu of an editable text field, made
// here rather than by Qt. Qt's own asks the clipboard's holder for its text
// before the menu shows, to enable Paste, and waits seconds on a holder that
// does not answer; here Paste follows the clipboard's last change and pastes
// through the program's own read.
#pragma once

class QLineEdit;
class QMenu;
class QTextEdit;

namespace FieldContextMenu {

// Undo, Redo, Cut, Copy, Paste, Delete, Select All for an editable field;
// Copy and Select All for a read-only one-line field. The caller owns the menu.
QMenu* ForLine(QLineEdit* line);
QMenu* ForArea(QTextEdit* area);

} // namespace FieldContextMenu
