// What the suggestion windows take from the rest of the program. The
// application fills it at start-up; tests fill it with their own values.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class MenuBar;
class PrefStringArray;
class TolvekPrefs;

struct SuggestContext
{
    TolvekPrefs* prefs = nullptr;             // `App.prefs`
    ::MenuBar* menuBar = nullptr;             // the application's menu bar
    QString abbreviations;                    // `App.AppType.getAbbreviations()`
    QString editionCode;                      // "es902": the translation label and the mail's subject
    // The request for the versions file names the product and the application.
    QString versionCheckingTag;               // "esdictionary"
    QString applicationName;
    QString version;                          // "902"
    // `Globals.unfoundWord`: the words not found, the very array the store keeps.
    std::function<std::shared_ptr<PrefStringArray>()> unfoundWords;
    // The main window brought to the front (the new-entry window's Cancel).
    std::function<void()> showMainWindow;
    // The dictionaries of the database's books table: names and record IDs, "-" for a separator.
    std::function<void(QStringList& names, QList<qint32>& ids)> dictionaryList;
    // How long the mail command may take (the command and the mail domain
    // are the server configuration's: platform/net/ServerConfig.h).
    int mailTimeoutMs = 30000;
    // How long a quit lets a running mail command finish its hand-over.
    int quitGraceMs = 3000;
    // The file drafts of unsent suggestions are kept in; empty keeps none.
    QString draftsPath;

    static SuggestContext& current();
};
