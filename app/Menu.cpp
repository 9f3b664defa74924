// The menu tree, built menu by menu in the order of the bar.
#include "app/Menu.h"

#include "platform/menus/SpecialMenuItems.h"
#include "ui/Locales.h"
#include "ui/WindowMenuItem.h"

#include <QPointer>

namespace {

// An item whose text is this one hyphen is a separator, and AddItem gives such items no shortcut
// or letter.
const QString kSeparator = QStringLiteral("-");

// Alt with a menu's letter opens it.
void SetUpTitle(MenuItem* title, const QString& name, bool autoEnable, const QString& text, char letter)
{
    title->SetName(name);
    title->SetAutoEnable(autoEnable);
    title->SetText(text);
    // Menu titles take no keyboard shortcut, only the mnemonic letter.
    title->SetKeyboardShortcut(QString());
    title->SetMnemonic(QLatin1Char(letter));
}

} // namespace

Menu* Menu::Instance()
{
    // Created on the first call; the QPointer turns null if the menu is deleted, and the next call
    // then builds a new one.
    static QPointer<Menu> shared;
    if (!shared)
        shared = new Menu;
    return shared;
}

Menu::Menu()
{
    // Each call appends one title, so this order is the bar's order: File, Edit, Window, Help.
    Untitled0();
    Untitled2();
    Untitled3();
    Untitled5();
}

WindowMenuItem* Menu::WindowMenu() const
{
    // Null when the child named WindowMenu is not a WindowMenuItem.
    return qobject_cast<WindowMenuItem*>(Child(QStringLiteral("WindowMenu")));
}

// With the menu open, an item's letter chooses it.
template <class Item>
void Menu::AddItem(const QString& menuName, const QString& name, bool autoEnable, const QString& text,
                   const QString& shortcut, char letter)
{
    // Item lets special classes such as QuitMenuItem or PrefsMenuItem take the same setup as a
    // plain MenuItem.
    auto* item = new Item;
    item->SetName(name);
    item->SetAutoEnable(autoEnable);
    item->SetText(text);
    if (text != kSeparator) {
        item->SetKeyboardShortcut(shortcut);
        item->SetMnemonic(QLatin1Char(letter));
    }
    // The menu is found by its name, so its title must already be appended, as each UntitledN
    // method does before adding items.
    Child(menuName)->Append(item);
}

void Menu::AddSeparator(const QString& menuName, const QString& name, bool autoEnable)
{
    AddItem(menuName, name, autoEnable, kSeparator, QString(), '\0');
}

void Menu::Untitled0()
{
    auto* file = new MenuItem;
    SetUpTitle(file, QStringLiteral("UntitledMenu9"), false, Locales::kMENUfile(), 'F');
    Append(file);
    // Items are added by the title's name, read back from the title rather than repeated.
    const QString m = file->Name();
    AddItem(m, QStringLiteral("MenuFileCheckUpdates"), false, Locales::kMENUFileCheckUpdates(), QString(), 'U');
    AddSeparator(m, QStringLiteral("UntitledMenu12"), false);
    AddItem(m, QStringLiteral("MenuFileClose"), false, Locales::kMENUFileClose(), QStringLiteral("Cmd+W"), 'C');
    // Quit, like every Help item, is built with AutoEnable true, while the other File and Edit
    // items use false.
    AddItem<QuitMenuItem>(m, QStringLiteral("MENUFileChiudiProgramma"), true, Locales::kMENUFileQuit(),
                          QStringLiteral("Cmd+Q"), 'Q');
}

void Menu::Untitled2()
{
    auto* edit = new MenuItem;
    SetUpTitle(edit, QStringLiteral("UntitledMenu2"), false, Locales::kMENUEdit(), 'E');
    Append(edit);
    const QString m = edit->Name();
    AddItem(m, QStringLiteral("MenuEditUndo"), false, Locales::kMENUEditUndo(), QStringLiteral("Cmd+Z"), 'U');
    AddSeparator(m, QStringLiteral("UntitledMenu8"), false);
    // Letters are unique within the Edit menu, so Cut takes t beside Copy's C, and Clear, Find
    // Again, Preferences and Find Clipboard take e, g, r and l.
    AddItem(m, QStringLiteral("EditCut"), false, Locales::kMENUEditCut(), QStringLiteral("Cmd+X"), 't');
    AddItem(m, QStringLiteral("EditCopy"), false, Locales::kMENUEditCopy(), QStringLiteral("Cmd+C"), 'C');
    AddItem(m, QStringLiteral("EditPaste"), false, Locales::kMENUEditPaste(), QStringLiteral("Cmd+V"), 'P');
    AddItem(m, QStringLiteral("EditClear"), false, Locales::kMENUEditClear(), QString(), 'e');
    AddSeparator(m, QStringLiteral("UntitledMenu7"), false);
    AddItem(m, QStringLiteral("EditSelectAll"), false, Locales::kMENUEditSelectAll(), QStringLiteral("Cmd+A"), 'A');
    AddSeparator(m, QStringLiteral("UntitledMenu6"), false);
    AddItem(m, QStringLiteral("MENUEditSpeak"), false, Locales::kMENUEditSpeak(), QString(), 'S');
    AddSeparator(m, QStringLiteral("UntitledMenu5"), false);
    AddItem(m, QStringLiteral("MenuEditFind"), false, Locales::kMENUEditFind(), QStringLiteral("Cmd+F"), 'F');
    AddItem(m, QStringLiteral("MenuEditFindAgain"), false, Locales::kMENUEditFindAgain(), QStringLiteral("Cmd+G"), 'g');
    AddSeparator(m, QStringLiteral("UntitledMenu4"), false);
    AddItem<PrefsMenuItem>(m, QStringLiteral("MENUEditPreferences"), false, Locales::kMENUEditPreferences(),
                           QStringLiteral("Cmd+,"), 'r');
    AddItem(m, QStringLiteral("MENUEditFindClipboard"), false, Locales::kMENUEditFindClipboard(), QString(), 'l');
}

void Menu::Untitled3()
{
    auto* window = new WindowMenuItem;
    SetUpTitle(window, QStringLiteral("WindowMenu"), false, Locales::klabelmenuwindow0(), 'W');
    Append(window);
    // The About item lives in the Window menu, added by that title's name.
    AddItem<AppleMenuItem>(window->Name(), QStringLiteral("MENUAppleAboutThisApplication"), false,
                           Locales::kMENUApple(), QString(), 'A');
}

void Menu::Untitled5()
{
    auto* help = new MenuItem;
    // The Help title's caption is the literal Help, not a locale text.
    SetUpTitle(help, QStringLiteral("HelpMenu"), true, QStringLiteral("Help"), 'H');
    Append(help);
    const QString m = help->Name();
    AddItem(m, QStringLiteral("MENUHelp"), true, Locales::kMENUHelpManual2(), QStringLiteral("Cmd+?"), 'H');
    // Looked up after AddItem has appended it, the item answers the desktop's standard help key as
    // well as Cmd+?.
    Lookup(QStringLiteral("MENUHelp"))->AddDesktopKey(QKeySequence::HelpContents);
    AddSeparator(m, QStringLiteral("UntitledSeparator"), true);
    AddItem(m, QStringLiteral("MenuFileVisitUs"), true, Locales::kMENUFileVisitUs(), QString(), 'V');
}
