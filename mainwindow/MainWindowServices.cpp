// What MainWindow asks of the rest of the program: beeps and message boxes,
// the dictionary list and the selected dictionaries.
#include "mainwindow/MainWindow.h"

#include "lookup/EIdb.h"
#include "mainwindow/LookupCaptions.h"
#include "platform/desktop/Desktop.h"
#include "prefs/PrefsIntArray.h"

void MainWindow::beep()
{
    Desktop::beep();
}

void MainWindow::messageBox(const QString& message)
{
    Desktop::alert(message, QString(), 3, QString());
}

void MainWindow::dictionaryList(QStringList& names, QList<qint32>& ids)
{
    if (theDatabase)
        theDatabase->booksT->getList(names, ids, DictionaryCaptions());
}

QList<qint32> MainWindow::selectedDictionaries() const
{
    const std::shared_ptr<PrefsIntArray> selected = context.seldict2 ? context.seldict2() : nullptr;
    return selected ? selected->arr : QList<qint32>();
}

// The preferences store holds this very array: its contents change, never the object.
void MainWindow::setSelectedDictionaries(const QList<qint32>& ids)
{
    if (!context.seldict2)
        return;
    std::shared_ptr<PrefsIntArray>& selected = context.seldict2();
    if (!selected)
        selected = std::make_shared<PrefsIntArray>();
    selected->arr = ids;
}
