// Enabling pass, command routing and the key-press hook that runs the pass
// before Qt matches a shortcut.
#include "platform/menus/MenuDispatch.h"

#include "platform/core/GuardedCall.h"
#include "platform/desktop/ClipboardText.h"
#include "platform/internal/core/PlatformLog.h"
#include "platform/menus/MenuBar.h"
#include "platform/menus/MenuHandlers.h"
#include "platform/menus/MenuKeys.h"
#include "platform/window/Window.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextEdit>

namespace {

// Returns a reference to the static pointer itself, so SetApplicationLogCategory can swap the
// category; it starts as the platform's.
const QLoggingCategory*& ApplicationCategory()
{
    static const QLoggingCategory* category = &lcPlatform();
    return category;
}

const QLoggingCategory& ApplicationLogCategory()
{
    return *ApplicationCategory();
}

// A command logs under the front window's own category, or the application's when there is no
// front window.
const QLoggingCategory& CommandLogCategory(Window* front)
{
    return front ? front->LogCategory() : ApplicationLogCategory();
}

// Empty until SetQuitAction stores one; Quit tests it before falling back.
std::function<void()>& QuitAction()
{
    static std::function<void()> quit;
    return quit;
}

// Depth-first: each child is visited, then its whole subtree, before the next sibling; `item`
// itself is not visited.
void Walk(MenuItem* item, const std::function<void(MenuItem*)>& visit)
{
    for (int i = 0; i < item->Count(); ++i) {
        MenuItem* child = item->Item(i);
        visit(child);
        Walk(child, visit);
    }
}

// The control the command acts on when it sits in `front`: the focused one,
// or the one that had the keys before the menu bar took them.
QWidget* FocusIn(Window* front)
{
    return MenuKeys::CommandTarget(front);
}

// Only ever enables: a false `on`, or a name not in the tree, leaves the item as the earlier steps
// of the pass set it.
void EnableItem(MenuItem* root, const char* name, bool on)
{
    if (!on)
        return;
    if (MenuItem* item = root->Lookup(QLatin1String(name)))
        item->Enable();
}

// The framework enables the standard edit commands for a focused text field.
void EnableTextFieldCommands(MenuItem* root, QWidget* focus)
{
    // A focus that is none of the three field types returns before any item is touched.
    bool selection = false;
    bool editable = false;
    bool empty = true;
    if (auto* line = qobject_cast<QLineEdit*>(focus)) {
        selection = line->hasSelectedText();
        editable = !line->isReadOnly();
        empty = line->text().isEmpty();
    } else if (auto* edit = qobject_cast<QTextEdit*>(focus)) {
        selection = edit->textCursor().hasSelection();
        editable = !edit->isReadOnly();
        empty = edit->document()->isEmpty();
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(focus)) {
        selection = plain->textCursor().hasSelection();
        editable = !plain->isReadOnly();
        empty = plain->document()->isEmpty();
    } else {
        return;
    }
    // Cut and Clear need a selection in an editable field; Copy needs only a selection, so it
    // works in read-only fields too.
    EnableItem(root, "EditCut", selection && editable);
    EnableItem(root, "EditCopy", selection);
    EnableItem(root, "EditClear", selection && editable);
    // Remembered from the clipboard's last change: asking it here would wait
    // on its holder at every key press with Ctrl.
    EnableItem(root, "EditPaste", editable && ClipboardText::HoldsText());
    // Ctrl+A works in every text field, read-only ones too.
    EnableItem(root, "EditSelectAll", !empty);
}

// Whether the item carries the desktop's undo key, which a focused text
// field keeps for its own undo.
bool CarriesUndoKey(const MenuItem* item)
{
    // True when any of the item's shortcuts equals any of the platform's undo bindings.
    const QList<QKeySequence> undoKeys = QKeySequence::keyBindings(QKeySequence::Undo);
    for (const QKeySequence& key : item->action()->shortcuts()) {
        if (undoKeys.contains(key))
            return true;
    }
    return false;
}

// The focused field's own undo, when it is editable and has an edit to undo.
std::function<void()> FieldUndo(QWidget* focus)
{
    // An empty function means no field undo applies, so callers can test the result as a bool
    // without running it.
    if (auto* line = qobject_cast<QLineEdit*>(focus); line && !line->isReadOnly() && line->isUndoAvailable())
        return [line] { line->undo(); };
    if (auto* edit = qobject_cast<QTextEdit*>(focus);
        edit && !edit->isReadOnly() && edit->document()->isUndoAvailable())
        return [edit] { edit->undo(); };
    if (auto* plain = qobject_cast<QPlainTextEdit*>(focus);
        plain && !plain->isReadOnly() && plain->document()->isUndoAvailable())
        return [plain] { plain->undo(); };
    return {};
}

bool RunTextFieldCommand(const QString& name, QWidget* focus)
{
    // The generic lambda serves all three field types; only `clear` differs between them. Any
    // other name returns false, so the caller goes on searching.
    auto act = [&name](auto* field, auto clear) {
        if (name == QLatin1String("EditCut"))
            field->cut();
        else if (name == QLatin1String("EditCopy"))
            field->copy();
        else if (name == QLatin1String("EditPaste"))
            ClipboardText::PasteInto(field, [] { QApplication::beep(); });
        else if (name == QLatin1String("EditClear"))
            clear();
        else if (name == QLatin1String("EditSelectAll"))
            field->selectAll();
        else
            return false;
        return true;
    };
    // Clear is del() for a line edit and removeSelectedText on the cursor for the two
    // document-based fields.
    if (auto* line = qobject_cast<QLineEdit*>(focus))
        return act(line, [line] { line->del(); });
    if (auto* edit = qobject_cast<QTextEdit*>(focus))
        return act(edit, [edit] { edit->textCursor().removeSelectedText(); });
    if (auto* plain = qobject_cast<QPlainTextEdit*>(focus))
        return act(plain, [plain] { plain->textCursor().removeSelectedText(); });
    return false;
}

// Installed on the application object, so it sees the key events of every object; it never
// consumes one (returns false).
class ShortcutPass : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // ShortcutOverride comes before Qt matches a shortcut, so the pass updates the actions'
        // enabled state before Qt checks it.
        if (event->type() == QEvent::ShortcutOverride) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
                auto* widget = qobject_cast<QWidget*>(watched);
                // A QWindow target (not a widget) stands for the application's active window.
                if (!widget && watched->isWindowType())
                    widget = QApplication::activeWindow();
                auto* window = widget ? qobject_cast<Window*>(widget->window()) : nullptr;
                // Windows without a command bar are skipped; nothing runs for them.
                if (window && window->CommandBar())
                    MenuDispatch::RunEnablingPass(window->CommandBar(), window);
            }
        }
        return false;
    }
};

} // namespace

namespace MenuDispatch {

void RunEnablingPass(MenuItem* root, Window* front)
{
    if (!root)
        return;
    // The reset comes first, so no state from an earlier pass carries over; top-level menus stay
    // enabled so they can still be opened.
    Walk(root, [root](MenuItem* item) {
        const bool topLevel = item->ParentItem() == root;
        item->SetEnabled(topLevel || item->AutoEnable());
    });
    Walk(root, [](MenuItem* item) {
        // Each item's own hook runs under GuardedCall, labelled with the item's name and logged
        // under the application's category.
        GuardedCall(ApplicationLogCategory(), QStringLiteral("menu item %1 EnableMenu").arg(item->Name()), [item] { item->Event_EnableMenu(); });
    });
    QWidget* focus = FocusIn(front);
    EnableTextFieldCommands(root, focus);
    // Climbs from the focus through its parents, stopping before the front window, whose part runs
    // separately below; a null focus skips the loop.
    for (QWidget* w = focus; w && w != front; w = w->parentWidget()) {
        if (auto enabler = MenuHandlers::FindEnabler(w))
            GuardedCall(Window::LogCategoryOf(w), QStringLiteral("%1 EnableMenuItems").arg(w->objectName()), enabler);
    }
    // A window without a menu bar of its own closes on Close.
    EnableItem(root, "MenuFileClose", front && !front->MenuBar());
    if (front)
        GuardedCall(front->LogCategory(), QStringLiteral("%1 Event_EnableMenuItems").arg(QString::fromLatin1(front->metaObject()->className())),
                    [front] { front->Event_EnableMenuItems(); });
    // The application's enabler is the one registered with the QCoreApplication instance as owner.
    if (auto enabler = MenuHandlers::FindEnabler(QCoreApplication::instance()))
        GuardedCall(ApplicationLogCategory(), QStringLiteral("application EnableMenuItems"), enabler);
    // Last: where the undo key undoes the field, its item says so too.
    if (FieldUndo(focus)) {
        Walk(root, [](MenuItem* item) {
            if (CarriesUndoKey(item))
                item->Enable();
        });
    }
}

void Run(MenuItem* item)
{
    const QString name = item->Name();
    // The front window is looked up once for the log category and again inside, at the time the
    // command runs.
    GuardedCall(CommandLogCategory(Window::FrontWindow()), QStringLiteral("menu item %1").arg(name), [item, &name] {
        if (item->Event_Action())
            return;
        Window* front = Window::FrontWindow();
        QWidget* focus = FocusIn(front);
        // The item does what its key does in the field.
        if (CarriesUndoKey(item)) {
            if (const auto undo = FieldUndo(focus)) {
                undo();
                return;
            }
        }
        for (QWidget* w = focus; w && w != front; w = w->parentWidget()) {
            // A handler that returns false lets the search go on to the next owner.
            if (auto handler = MenuHandlers::Find(w, name); handler && handler())
                return;
        }
        if (front) {
            if (auto handler = MenuHandlers::Find(front, name); handler && handler())
                return;
        }
        if (auto handler = MenuHandlers::Find(QCoreApplication::instance(), name); handler && handler())
            return;
        // The framework's edit commands run only after every handler has declined.
        if (RunTextFieldCommand(name, focus))
            return;
        // Matches the enabling pass: Close is handled here only for a window without a menu bar of
        // its own.
        if (front && !front->MenuBar() && name == QLatin1String("MenuFileClose"))
            front->Close();
    });
}

void InstallShortcutPass()
{
    // CreateView calls this for every view; the static keeps the filter to one. With no
    // application object yet, nothing is installed and `pass` stays null, so a later call installs
    // it.
    static ShortcutPass* pass = nullptr;
    if (pass || !QCoreApplication::instance())
        return;
    pass = new ShortcutPass;
    // Parented to the application object, so it is deleted along with it.
    pass->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(pass);
    MenuKeys::Install();
    ClipboardText::Follow();
}

void SetQuitAction(std::function<void()> quit)
{
    QuitAction() = std::move(quit);
}

void Quit()
{
    // A quit action, once set, replaces the default entirely.
    if (QuitAction()) {
        QuitAction()();
        return;
    }
    // The event loop ends only when CloseAllForQuit returns true.
    if (Window::CloseAllForQuit())
        QCoreApplication::quit();
}

void SetApplicationLogCategory(const QLoggingCategory& category)
{
    // Only the address is kept, so the category must outlive every later log call.
    ApplicationCategory() = &category;
}

} // namespace MenuDispatch
