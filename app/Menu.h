// Menu: the program's one menu bar (File, Edit, Window, Help) with every
// item's name, caption, shortcut and AutoEnable value. The application and the
// windows that carry a menu bar share the one instance.
#pragma once

#include "platform/menus/MenuBar.h"

class WindowMenuItem;

class Menu : public MenuBar
{
    Q_OBJECT
public:
    Menu();

    // The shared instance, made on first use.
    static Menu* Instance();

    // The Window menu ("WindowMenu").
    WindowMenuItem* WindowMenu() const;

private:
    void Untitled0();   // File
    void Untitled2();   // Edit
    void Untitled3();   // Window
    void Untitled5();   // Help
    // Each item with its caption, shortcut and letter (Alt+letter, or the
    // letter with the menu open).
    template <class Item = MenuItem>
    void AddItem(const QString& menuName, const QString& name, bool autoEnable, const QString& text,
                 const QString& shortcut, char letter);
    void AddSeparator(const QString& menuName, const QString& name, bool autoEnable);
};
