// FieldContextMenu: the items and texts of Qt's own menus, each enabled from
// the field's state, none asking the clipboard.
#include "ui/FieldContextMenu.h"

#include "platform/desktop/ClipboardText.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTextDocument>
#include <functional>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QTextEdit>

namespace {

QString itemText(const char* context, const char* text, QKeySequence::StandardKey key)
{
    // UnknownKey gives an empty sequence, so Delete gets no shortcut part; Copy on most desktops
    // gives a caption such as "&Copy" followed by a tab and "Ctrl+C".
    const QString keys = QKeySequence(key).toString(QKeySequence::NativeText);
    // Qt's own context names are used, so the translations Qt already has for its menus apply to
    // these captions.
    const QString caption = QCoreApplication::translate(context, text);
    return keys.isEmpty() ? caption : caption + QLatin1Char('\t') + keys;
}

QAction* addItem(QMenu* menu, const char* context, const char* text, QKeySequence::StandardKey key,
                 bool enabled, const char* name, std::function<void()> act)
{
    QAction* item = menu->addAction(itemText(context, text, key));
    item->setObjectName(QLatin1String(name));
    item->setEnabled(enabled);
    // The menu is the context object, so the connection ends with the menu; the lambdas hold the
    // field's raw pointer, which the menu, a child of the field, cannot outlive.
    QObject::connect(item, &QAction::triggered, menu, std::move(act));
    return item;
}

void pasteInto(QWidget* field)
{
    // Pasting goes through ClipboardText rather than the field's own paste, with a beep handed
    // over as the callback it may call.
    ClipboardText::PasteInto(field, [] { QApplication::beep(); });
}

} // namespace

namespace FieldContextMenu {

QMenu* ForLine(QLineEdit* line)
{
    auto* menu = new QMenu(line);
    const char* c = "QLineEdit";
    const bool editable = !line->isReadOnly();
    const bool selection = line->hasSelectedText();
    // In any echo mode but Normal, such as Password, Cut and Copy stay disabled so the hidden text
    // cannot be copied out; Delete still works on the selection.
    const bool shown = line->echoMode() == QLineEdit::Normal;
    // A read-only line gets only Copy and Select All; Undo, Redo, Cut, Paste and Delete need an
    // editable one.
    if (editable) {
        addItem(menu, c, "&Undo", QKeySequence::Undo, line->isUndoAvailable(), "edit-undo", [line] { line->undo(); });
        addItem(menu, c, "&Redo", QKeySequence::Redo, line->isRedoAvailable(), "edit-redo", [line] { line->redo(); });
        menu->addSeparator();
        addItem(menu, c, "Cu&t", QKeySequence::Cut, selection && shown, "edit-cut", [line] { line->cut(); });
    }
    addItem(menu, c, "&Copy", QKeySequence::Copy, selection && shown, "edit-copy", [line] { line->copy(); });
    if (editable) {
        addItem(menu, c, "&Paste", QKeySequence::Paste, ClipboardText::HoldsText(), "edit-paste",
                [line] { pasteInto(line); });
        addItem(menu, c, "Delete", QKeySequence::UnknownKey, selection, "edit-delete", [line] { line->del(); });
    }
    if (!menu->isEmpty())
        menu->addSeparator();
    addItem(menu, c, "Select All", QKeySequence::SelectAll, !line->text().isEmpty(), "select-all",
            [line] { line->selectAll(); });
    return menu;
}

QMenu* ForArea(QTextEdit* area)
{
    auto* menu = new QMenu(area);
    const char* c = "QWidgetTextControl";
    QTextDocument* document = area->document();
    // Unlike ForLine, read-only state and echo mode are not consulted: every item is offered, each
    // enabled from the document and the selection alone.
    const bool selection = area->textCursor().hasSelection();
    addItem(menu, c, "&Undo", QKeySequence::Undo, document->isUndoAvailable(), "edit-undo", [area] { area->undo(); });
    addItem(menu, c, "&Redo", QKeySequence::Redo, document->isRedoAvailable(), "edit-redo", [area] { area->redo(); });
    menu->addSeparator();
    addItem(menu, c, "Cu&t", QKeySequence::Cut, selection, "edit-cut", [area] { area->cut(); });
    addItem(menu, c, "&Copy", QKeySequence::Copy, selection, "edit-copy", [area] { area->copy(); });
    addItem(menu, c, "&Paste", QKeySequence::Paste, ClipboardText::HoldsText(), "edit-paste",
            [area] { pasteInto(area); });
    // The cursor returned is a copy, but it works on the same document, so removing its selected
    // text changes the area.
    addItem(menu, c, "Delete", QKeySequence::UnknownKey, selection, "edit-delete",
            [area] { area->textCursor().removeSelectedText(); });
    menu->addSeparator();
    addItem(menu, c, "Select All", QKeySequence::SelectAll, !document->isEmpty(), "select-all",
            [area] { area->selectAll(); });
    return menu;
}

} // namespace FieldContextMenu
