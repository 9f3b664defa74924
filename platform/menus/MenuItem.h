// The framework's menu item: a named node of the menu tree with a caption,
// a keyboard shortcut and enabled/checked state, shown through one QAction
// that every window's menu bar shares.
#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

class QAction;

class MenuItem : public QObject
{
    Q_OBJECT
public:
    MenuItem();
    MenuItem(const QString& text, const QVariant& tag = QVariant());
    ~MenuItem() override;

    QString Name() const { return objectName(); }
    void SetName(const QString& name) { setObjectName(name); }
    QString Text() const { return m_text; }
    // "-" makes a separator.
    void SetText(const QString& text);
    // The letter that chooses the item while its menu shows (with Alt, opens
    // a menu of the bar); underlined where it first starts a word of the
    // caption, else where it first occurs. A caption without it shows none.
    void SetMnemonic(QChar letter);
    QChar Mnemonic() const { return m_mnemonic; }
    // The caption as Qt shows it: "&" doubled, the mnemonic marked.
    static QString ShownText(const QString& caption, QChar mnemonic);
    QString KeyboardShortcut() const { return m_shortcut; }
    void SetKeyboardShortcut(const QString& shortcut);
    // The desktop's own key for the command (F1 for the manual) chooses the
    // item too, beside its shortcut, which the menu still shows.
    void AddDesktopKey(QKeySequence::StandardKey key);
    bool AutoEnable() const { return m_autoEnable; }
    void SetAutoEnable(bool autoEnable) { m_autoEnable = autoEnable; }
    bool Enabled() const;
    void SetEnabled(bool enabled);
    void Enable() { SetEnabled(true); }
    bool Checked() const;
    void SetChecked(bool checked);
    QVariant Tag() const { return m_tag; }
    bool IsSeparator() const { return m_text == QLatin1String("-"); }

    // The tree.
    int Count() const { return int(m_children.size()); }
    MenuItem* Item(int index) const;
    // The direct child of that name, or null.
    MenuItem* Child(const QString& name) const;
    // The item of that name anywhere below this one (`_Lookup`), or null.
    MenuItem* Lookup(const QString& name) const;
    void Append(MenuItem* child);
    void Insert(int index, MenuItem* child);
    void Remove(int index);
    void Remove(MenuItem* child);
    void Remove(const QString& name);
    MenuItem* ParentItem() const { return m_parentItem; }
    MenuItem* Root();

    QAction* action() const { return m_action; }

    // "Cmd+W" → Ctrl+W; "Option-M" → Ctrl+Alt+M; a bare key "M" → Ctrl+M.
    static QKeySequence ShortcutFromText(const QString& text);

    // The item's own action, run first when the item is chosen; true ends the command there.
    virtual bool Event_Action() { return false; }
    // The item's own part of the enabling pass.
    virtual void Event_EnableMenu() {}

signals:
    void ChildrenChanged();
    void TextChanged();

private:
    void Adopt(MenuItem* child);

    QAction* m_action;
    QString m_text;
    QString m_shortcut;
    QList<QKeySequence> m_desktopKeys;
    QChar m_mnemonic;
    QVariant m_tag;
    bool m_autoEnable = false;
    MenuItem* m_parentItem = nullptr;
    QList<MenuItem*> m_children;
};
