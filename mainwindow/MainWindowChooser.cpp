// MainWindow's dictionary chooser: its rows from the database's list of
// dictionaries, the row that stands for the selected dictionaries, and the
// user's pick turned into the new selection.
#include "mainwindow/MainWindow.h"

#include "mainwindow/DictionaryChooser.h"
#include "mainwindow/SelectDictionariesWD.h"
#include "ui/SafePopupMenu.h"

#include <QScopedValueRollback>

namespace {

// The id stored on a row, or nothing when the row holds no data, as for rows added without a tag.
std::optional<qint32> tagOf(const QComboBox* pop, int row)
{
    const QVariant tag = pop->itemData(row);
    return tag.isValid() ? std::optional<qint32>(tag.toInt()) : std::nullopt;
}

} // namespace

void MainWindow::updateChooseDictFilePOP()
{
    // The popup reports every row added or removed as a change; the guard
    // keeps the stored choice through the rebuild.
    const QScopedValueRollback guard(NoChooseDictPOPTriggerActions, true);
    // The rows are rebuilt from scratch on each call, so no row from an earlier list stays.
    m_chooseDictFilePOP->clear();

    QStringList names;
    QList<qint32> ids;
    dictionaryList(names, ids);
    for (const DictionaryChooser::Row& row : DictionaryChooser::rows(names, ids)) {
        if (row.separator) {
            m_chooseDictFilePOP->insertSeparator(m_chooseDictFilePOP->count());
        } else {
            m_chooseDictFilePOP->addItem(row.text);
            if (row.tag)
                m_chooseDictFilePOP->setItemData(m_chooseDictFilePOP->count() - 1, *row.tag);
        }
    }
    // The same ids that made the rows prune the selection, so it is checked against exactly the
    // list now shown.
    keepListedDictionaries(ids);
    // Comes after the pruning, so the row picked stands for the selection as kept; it takes its
    // own guard, being called alone too.
    setChooseFileDictPopSelection();
}

// Fetches the list itself, for callers outside the rebuild.
void MainWindow::keepListedDictionaries()
{
    QStringList names;
    QList<qint32> ids;
    dictionaryList(names, ids);
    keepListedDictionaries(ids);
}

void MainWindow::keepListedDictionaries(const QList<qint32>& listedIds)
{
    const QList<qint32> selected = selectedDictionaries();
    const QList<qint32> kept = DictionaryChooser::stillListed(selected, listedIds);
    // Only a selection that lost ids is written back.
    if (kept != selected)
        setSelectedDictionaries(kept);
}

void MainWindow::setChooseFileDictPopSelection()
{
    const QScopedValueRollback guard(NoChooseDictPOPTriggerActions, true);
    QList<std::optional<qint32>> tags;
    for (int row = 0; row < m_chooseDictFilePOP->count(); ++row)
        tags.append(tagOf(m_chooseDictFilePOP, row));
    // rowFor is given each row's tag, the selection and the row shown now.
    m_chooseDictFilePOP->setCurrentIndex(
        DictionaryChooser::rowFor(tags, selectedDictionaries(), m_chooseDictFilePOP->currentIndex()));
}

void MainWindow::chooseDictFilePOP_Change()
{
    // Set while rows are rebuilt or the shown row is set by code: only the user's own pick goes
    // on.
    if (NoChooseDictPOPTriggerActions)
        return;
    const int row = m_chooseDictFilePOP->currentIndex();
    const DictionaryChooser::Pick pick = DictionaryChooser::picked(row, tagOf(m_chooseDictFilePOP, row));
    switch (pick.kind) {
    case DictionaryChooser::Pick::All:
        // An empty selection means all dictionaries.
        setSelectedDictionaries({});
        break;
    case DictionaryChooser::Pick::Sheet:
        // The selection is left to the dialog opened over this window.
        SelectDictionariesWD::Instance()->prompt(this);
        break;
    case DictionaryChooser::Pick::One:
        setSelectedDictionaries({pick.id});
        break;
    case DictionaryChooser::Pick::Nothing:
        break;
    }
}
