// What the main window takes from the application object. Until that object
// exists the program's start-up fills this in; afterwards the application does.
#pragma once

#include "platform/FolderItem.h"

#include <QString>

class TolvekPrefs;

struct MainWindowContext
{
    TolvekPrefs* prefs = nullptr;          // `App.prefs`, open for the whole run
    FolderItem percorsoDB;                 // `App.percorsoDB`: the dictionary database file
    FolderItem EIFolder2;                  // `App.EIFolder2`: the Application Support data folder
    QString ApplicationName;               // `App.AppType.ApplicationName`: the window title
    QString kStartupFileNAME;              // `Globals.kStartupFileNAME`
    bool hasSpeech = false;                // `App.theSpeech` is present
};
