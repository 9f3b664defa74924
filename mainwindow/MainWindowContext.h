// What the main window takes from the application object, which fills it in
// before the window opens. The window reads the program's shared state only
// through here, never from the application's globals.
#pragma once

#include "platform/core/FolderItem.h"

#include <QColor>
#include <QString>
#include <functional>
#include <memory>

class MenuBar;
class PrefsIntArray;
class TolvekPrefs;

struct MainWindowContext
{
    TolvekPrefs* prefs = nullptr;          // `App.prefs`, open for the whole run
    FolderItem percorsoDB;                 // `App.percorsoDB`: the dictionary database file
    FolderItem EIFolder2;                  // `App.EIFolder2`: the Application Support data folder
    QString ApplicationName;               // `App.AppType.ApplicationName`: the window title
    QString kStartupFileNAME;              // `Globals.kStartupFileNAME`
    bool hasSpeech = false;                // `App.theSpeech` is present
    MenuBar* menuBar = nullptr;            // the program's menu bar, carried from the opening on
    QColor colBlue = QColor(0, 0, 255);    // `Globals.colBlue`: the match in the result
    QColor colGreen = QColor(0, 180, 0);   // `Globals.colGreen`: the dictionary names
    // `Globals.seldict2`: reached each time, since the start-up replaces the
    // array by the store's own after the window opens. Unset or null: all.
    std::function<std::shared_ptr<PrefsIntArray>&()> seldict2;
    // A look-up found nothing for this word (the search field's text as it
    // started): the application lists it among the words not found.
    std::function<void(const QString&)> wordNotFound;
    // `Globals.valueAbbrevation`: the links panel is open. Its triangle writes
    // it; the window's closing stores it.
    bool valueAbbrevation = false;
};
