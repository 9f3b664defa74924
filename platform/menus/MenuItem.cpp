// Menu tree and its shared QAction; choosing the action hands the item to
// the menu dispatcher, which runs the item's own action and the bound handlers.
#include "platform/menus/MenuItem.h"

#include "platform/menus/MenuDispatch.h"

#include <QAction>
#include <QKeySequence>

// Parenting the action to the item ties its lifetime to the item's, and the one action is what
// every menu showing this item shares.
MenuItem::MenuItem() : m_action(new QAction(this))
{
    // Choosing the action from any menu hands this item to MenuDispatch::Run; with the item as the
    // context object, the connection ends when the item is destroyed.
    connect(m_action, &QAction::triggered, this, [this] { MenuDispatch::Run(this); });
}

// Delegating to the default constructor first makes the action exist before SetText touches it.
MenuItem::MenuItem(const QString& text, const QVariant& tag) : MenuItem()
{
    SetText(text);
    m_tag = tag;
}

MenuItem::~MenuItem()
{
    // Adopted children are QObject children, deleted after this body runs; nulling their back
    // pointer first stops their own destructors from editing this item's list.
    for (MenuItem* child : std::as_const(m_children))
        child->m_parentItem = nullptr;
    // Unlinking from the parent keeps its Count and Item from reaching this item once it is gone.
    if (m_parentItem)
        m_parentItem->m_children.removeAll(this);
}

void MenuItem::SetText(const QString& text)
{
    m_text = text;
    // Separator state is recomputed on every text change, so "-" turns the action into a separator
    // and any other text turns it back.
    m_action->setSeparator(IsSeparator());
    // A separator shows no text (some styles would draw it as a section title).
    m_action->setText(IsSeparator() ? QString() : ShownText(text, m_mnemonic));
    // Emitted even when the text is unchanged, as when SetMnemonic calls in.
    emit TextChanged();
}

void MenuItem::SetMnemonic(QChar letter)
{
    m_mnemonic = letter;
    SetText(m_text);
}

QString MenuItem::ShownText(const QString& caption, QChar mnemonic)
{
    // A caption is plain text: its own "&" is no mnemonic mark.
    const auto escaped = [](QString part) { return part.replace(QLatin1Char('&'), QLatin1String("&&")); };
    // The caption index to mark, or -1 for none.
    qsizetype at = -1;
    if (!mnemonic.isNull()) {
        // The at < 0 test stops the scan at the first match.
        for (qsizetype i = 0; i < caption.size() && at < 0; ++i) {
            // Example: "Save As" with 'a': index 1 is inside "Save", so it is skipped; index 5
            // starts a word, so at = 5 and the result is "Save &As".
            const bool wordStart = i == 0 || !caption.at(i - 1).isLetterOrNumber();
            if (wordStart && caption.at(i).toCaseFolded() == mnemonic.toCaseFolded())
                at = i;
        }
        // With no word-start match, the first occurrence anywhere wins: "Exit" with 'x' gives
        // "E&xit".
        if (at < 0)
            at = caption.indexOf(mnemonic, 0, Qt::CaseInsensitive);
    }
    // A mnemonic of '&' is never marked, and neither is a letter the caption lacks: the caption
    // only has its ampersands doubled.
    if (at < 0 || caption.at(at) == QLatin1Char('&'))
        return escaped(caption);
    // Only the inserted '&' stays single: "R&D" with 'd' finds the word start at index 2 and gives
    // "R&&&D", which shows as "R&D" with D marked.
    return escaped(caption.left(at)) + QLatin1Char('&') + escaped(caption.mid(at));
}

void MenuItem::SetKeyboardShortcut(const QString& shortcut)
{
    // The text is kept as given so that AddDesktopKey can rebuild the list from it.
    m_shortcut = shortcut;
    QList<QKeySequence> keys;
    if (const QKeySequence own = ShortcutFromText(shortcut); !own.isEmpty())
        keys << own;
    // The own shortcut goes first, so it stays the action's primary shortcut; the desktop keys
    // follow it.
    m_action->setShortcuts(keys + m_desktopKeys);
}

void MenuItem::AddDesktopKey(QKeySequence::StandardKey key)
{
    // keyBindings may give several sequences or none; duplicates are skipped, so repeated calls do
    // not grow the list.
    for (const QKeySequence& k : QKeySequence::keyBindings(key)) {
        if (!m_desktopKeys.contains(k))
            m_desktopKeys << k;
    }
    SetKeyboardShortcut(m_shortcut);
}

bool MenuItem::Enabled() const
{
    return m_action->isEnabled();
}

void MenuItem::SetEnabled(bool enabled)
{
    m_action->setEnabled(enabled);
}

bool MenuItem::Checked() const
{
    return m_action->isChecked();
}

void MenuItem::SetChecked(bool checked)
{
    // Checking makes the action checkable; unchecking leaves checkability as it was.
    if (checked)
        m_action->setCheckable(true);
    m_action->setChecked(checked);
}

MenuItem* MenuItem::Item(int index) const
{
    // A negative or too-large index gives null.
    return index >= 0 && index < m_children.size() ? m_children.at(index) : nullptr;
}

MenuItem* MenuItem::Child(const QString& name) const
{
    // Only direct children are searched; with duplicate names, the first in list order wins.
    for (MenuItem* child : m_children) {
        if (child->Name() == name)
            return child;
    }
    return nullptr;
}

MenuItem* MenuItem::Lookup(const QString& name) const
{
    // Depth first: a child is tested before its own subtree, and that subtree before the next
    // sibling; this item itself is never tested.
    for (MenuItem* child : m_children) {
        if (child->Name() == name)
            return child;
        if (MenuItem* found = child->Lookup(name))
            return found;
    }
    return nullptr;
}

void MenuItem::Adopt(MenuItem* child)
{
    if (child->m_parentItem)
        child->m_parentItem->Remove(child);
    child->setParent(this);
    child->m_parentItem = this;
}

void MenuItem::Append(MenuItem* child)
{
    Insert(Count(), child);
}

void MenuItem::Insert(int index, MenuItem* child)
{
    if (!child)
        return;
    Adopt(child);
    // The index is clamped: -5 inserts first, and 99 with 3 children inserts at the end.
    m_children.insert(qBound(0, index, int(m_children.size())), child);
    emit ChildrenChanged();
}

void MenuItem::Remove(int index)
{
    if (MenuItem* child = Item(index))
        Remove(child);
}

void MenuItem::Remove(MenuItem* child)
{
    // A null child or one not in this list changes nothing and emits nothing.
    if (!child || !m_children.removeOne(child))
        return;
    child->m_parentItem = nullptr;
    child->setParent(nullptr);
    // A removed item may be the one whose action is running right now.
    child->deleteLater();
    emit ChildrenChanged();
}

void MenuItem::Remove(const QString& name)
{
    // Only direct children are searched; an unknown name gives null, which Remove ignores.
    Remove(Child(name));
}

MenuItem* MenuItem::Root()
{
    MenuItem* item = this;
    // Follows m_parentItem, not the QObject parent.
    while (item->m_parentItem)
        item = item->m_parentItem;
    return item;
}

QKeySequence MenuItem::ShortcutFromText(const QString& text)
{
    QString key = text.trimmed();
    if (key.isEmpty())
        return QKeySequence();
    QString modifiers;
    for (;;) {
        // Strips "prefix+" or "prefix-" case-insensitively, but only when a key is left after it,
        // so "Shift+" alone stays as the key.
        const auto take = [&key](const QString& prefix) {
            for (const QChar sep : {QLatin1Char('+'), QLatin1Char('-')}) {
                const QString p = prefix + sep;
                if (key.startsWith(p, Qt::CaseInsensitive) && key.size() > p.size()) {
                    key = key.mid(p.size());
                    return true;
                }
            }
            return false;
        };
        // Cmd and Ctrl add nothing here because Ctrl is prepended once below, so "Cmd+Ctrl+W"
        // still gives a single Ctrl.
        if (take(QStringLiteral("Cmd")) || take(QStringLiteral("Ctrl")))
            continue;
        if (take(QStringLiteral("Option")) || take(QStringLiteral("Alt"))) {
            modifiers += QStringLiteral("Alt+");
            continue;
        }
        if (take(QStringLiteral("Shift"))) {
            modifiers += QStringLiteral("Shift+");
            continue;
        }
        // Any other text ends the loop, including an unknown prefix.
        break;
    }
    // The framework reads the command key into every item shortcut.
    modifiers.prepend(QStringLiteral("Ctrl+"));
    // Trace: "Option-Shift-m" gives modifiers "Alt+Shift+" and key "m", which is read as
    // "Ctrl+Alt+Shift+m" in portable text.
    return QKeySequence(modifiers + key, QKeySequence::PortableText);
}
