// The suggestion windows' context: the run's preferences, menu bar and
// abbreviation legend, the main window and its database's dictionaries.
#include "app/App.h"

#include "app/AppTypeConst.h"
#include "app/Globals.h"
#include "lookup/BooksTable.h"
#include "lookup/EIdb.h"
#include "mainwindow/LookupCaptions.h"
#include "mainwindow/MainWindow.h"
#include "suggest/ModifyEntryWD.h"
#include "suggest/SuggestContext.h"

#include <QPointer>

void App::connectSuggestions()
{
    SuggestContext& context = SuggestContext::current();
    context.prefs = prefs.get();
    context.menuBar = m_menuBar;
    context.abbreviations = AppType->getAbbreviations();
    context.editionCode = Globals::kAppType2();
    context.versionCheckingTag = AppType->versionCheckingTag;
    context.applicationName = AppType->ApplicationName;
    context.version = AppType->version;
    context.unfoundWords = [] { return Globals::unfoundWord; };
    context.showMainWindow = [] { MainWindow::Instance()->Show(); };
    context.dictionaryList = [](QStringList& names, QList<qint32>& ids) {
        if (const auto& database = MainWindow::Instance()->theDatabase)
            database->booksT->getList(names, ids, DictionaryCaptions());
    };

    // The result field's edit link: the modify-entry sheet over the main
    // window, filled with that entry. Once per window: a later run of the
    // same process keeps its window.
    static QPointer<MainWindow> connectedWindow;
    MainWindow* window = MainWindow::Instance();
    if (connectedWindow != window) {
        connectedWindow = window;
        QObject::connect(window, &MainWindow::ModifyEntryRequested, window,
                         [window](const MainWindow::ResultEntry& entry) {
                             ModifyEntryWD* sheet = ModifyEntryWD::Instance();
                             sheet->ShowWithin(window);
                             sheet->FillWithEntry(entry.headword, entry.translation, entry.keys, entry.dictionary);
                         });
    }
}
