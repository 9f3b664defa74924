// The menu tree, built menu by menu in the order of the bar.
#include "app/Menu.h"

#include "platform/menus/SpecialMenuItems.h"
#include "ui/Locales.h"
#include "ui/WindowMenuItem.h"

#include <QPointer>

namespace {

const QString kSeparator = QStringLiteral("-");

void SetUpTitle(MenuItem* title, const QString& name, bool autoEnable, const QString& text)
{
    title->SetName(name);
    title->SetAutoEnable(autoEnable);
    title->SetText(text);
    title->SetKeyboardShortcut(QString());
}

} // namespace

Menu* Menu::Instance()
{
    static QPointer<Menu> shared;
    if (!shared)
        shared = new Menu;
    return shared;
}

Menu::Menu()
{
    Untitled0();
    Untitled2();
    Untitled3();
    Untitled5();
    SetMnemonics();
}

// Alt with a menu's letter opens it; with the bar open, an item's letter chooses it.
void Menu::SetMnemonics()
{
    const struct
    {
        const char* name;
        char letter;
    } letters[] = {
        {"UntitledMenu9", 'F'}, {"MenuFileCheckUpdates", 'U'}, {"MenuFileClose", 'C'},
        {"MENUFileChiudiProgramma", 'Q'},
        {"UntitledMenu2", 'E'}, {"MenuEditUndo", 'U'}, {"EditCut", 't'}, {"EditCopy", 'C'}, {"EditPaste", 'P'},
        {"EditClear", 'e'}, {"EditSelectAll", 'A'}, {"MENUEditSpeak", 'S'}, {"MenuEditFind", 'F'},
        {"MenuEditFindAgain", 'g'}, {"MENUEditPreferences", 'r'}, {"MENUEditFindClipboard", 'l'},
        {"WindowMenu", 'W'}, {"WindowMinimizeWindow", 'M'}, {"WindowIconizeWindow", 'I'}, {"WindowZoomWindow", 'Z'},
        {"WindowBringAllToFront", 'B'}, {"MENUAppleAboutThisApplication", 'A'},
        {"HelpMenu", 'H'}, {"MENUHelp", 'H'}, {"MenuFileVisitUs", 'V'},
    };
    for (const auto& l : letters) {
        if (MenuItem* item = Lookup(QLatin1String(l.name)))
            item->SetMnemonic(QLatin1Char(l.letter));
    }
}

WindowMenuItem* Menu::WindowMenu() const
{
    return qobject_cast<WindowMenuItem*>(Child(QStringLiteral("WindowMenu")));
}

template <class Item>
void Menu::AddItem(const QString& menuName, const QString& name, bool autoEnable, const QString& text,
                   const QString& shortcut)
{
    auto* item = new Item;
    item->SetName(name);
    item->SetAutoEnable(autoEnable);
    item->SetText(text);
    if (text != kSeparator)
        item->SetKeyboardShortcut(shortcut);
    Child(menuName)->Append(item);
}

void Menu::Untitled0()
{
    auto* file = new MenuItem;
    SetUpTitle(file, QStringLiteral("UntitledMenu9"), false, Locales::kMENUfile());
    Append(file);
    const QString m = file->Name();
    AddItem(m, QStringLiteral("MenuFileCheckUpdates"), false, Locales::kMENUFileCheckUpdates(), QString());
    AddItem(m, QStringLiteral("UntitledMenu12"), false, kSeparator, QString());
    AddItem(m, QStringLiteral("MenuFileClose"), false, Locales::kMENUFileClose(), QStringLiteral("Cmd+W"));
    AddItem<QuitMenuItem>(m, QStringLiteral("MENUFileChiudiProgramma"), true, Locales::kMENUFileQuit(),
                          QStringLiteral("Cmd+Q"));
}

void Menu::Untitled2()
{
    auto* edit = new MenuItem;
    SetUpTitle(edit, QStringLiteral("UntitledMenu2"), false, Locales::kMENUEdit());
    Append(edit);
    const QString m = edit->Name();
    AddItem(m, QStringLiteral("MenuEditUndo"), false, Locales::kMENUEditUndo(), QStringLiteral("Cmd+Z"));
    AddItem(m, QStringLiteral("UntitledMenu8"), false, kSeparator, QString());
    AddItem(m, QStringLiteral("EditCut"), false, Locales::kMENUEditCut(), QStringLiteral("Cmd+X"));
    AddItem(m, QStringLiteral("EditCopy"), false, Locales::kMENUEditCopy(), QStringLiteral("Cmd+C"));
    AddItem(m, QStringLiteral("EditPaste"), false, Locales::kMENUEditPaste(), QStringLiteral("Cmd+V"));
    AddItem(m, QStringLiteral("EditClear"), false, Locales::kMENUEditClear(), QString());
    AddItem(m, QStringLiteral("UntitledMenu7"), false, kSeparator, QString());
    AddItem(m, QStringLiteral("EditSelectAll"), false, Locales::kMENUEditSelectAll(), QStringLiteral("Cmd+A"));
    AddItem(m, QStringLiteral("UntitledMenu6"), false, kSeparator, QString());
    AddItem(m, QStringLiteral("MENUEditSpeak"), false, Locales::kMENUEditSpeak(), QString());
    AddItem(m, QStringLiteral("UntitledMenu5"), false, kSeparator, QString());
    AddItem(m, QStringLiteral("MenuEditFind"), false, Locales::kMENUEditFind(), QStringLiteral("Cmd+F"));
    AddItem(m, QStringLiteral("MenuEditFindAgain"), false, Locales::kMENUEditFindAgain(), QStringLiteral("Cmd+G"));
    AddItem(m, QStringLiteral("UntitledMenu4"), false, kSeparator, QString());
    AddItem<PrefsMenuItem>(m, QStringLiteral("MENUEditPreferences"), false, Locales::kMENUEditPreferences(),
                           QStringLiteral("Cmd+,"));
    AddItem(m, QStringLiteral("MENUEditFindClipboard"), false, Locales::kMENUEditFindClipboard(), QString());
}

void Menu::Untitled3()
{
    auto* window = new WindowMenuItem;
    SetUpTitle(window, QStringLiteral("WindowMenu"), false, Locales::klabelmenuwindow0());
    Append(window);
    AddItem<AppleMenuItem>(window->Name(), QStringLiteral("MENUAppleAboutThisApplication"), false,
                           Locales::kMENUApple(), QString());
}

void Menu::Untitled5()
{
    auto* help = new MenuItem;
    SetUpTitle(help, QStringLiteral("HelpMenu"), true, QStringLiteral("Help"));
    Append(help);
    const QString m = help->Name();
    AddItem(m, QStringLiteral("MENUHelp"), true, Locales::kMENUHelpManual2(), QStringLiteral("Cmd+?"));
    AddItem(m, QStringLiteral("UntitledSeparator"), true, kSeparator, QString());
    AddItem(m, QStringLiteral("MenuFileVisitUs"), true, Locales::kMENUFileVisitUs(), QString());
}
