// MainWindow's dictionary chooser: its rows from the database's list of
// dictionaries, and the row that stands for the selected dictionaries.
#include "mainwindow/MainWindow.h"

#include "ui/Locales.h"
#include "ui/SafePopupMenu.h"

#include <QScopedValueRollback>

void MainWindow::updateChooseDictFilePOP()
{
    // The popup reports every row added or removed as a change; the guard
    // keeps the stored choice through the rebuild.
    const QScopedValueRollback guard(NoChooseDictPOPTriggerActions, true);
    m_chooseDictFilePOP->clear();
    m_chooseDictFilePOP->addItem(Locales::kMainWDchooseDictFilePOP1());
    m_chooseDictFilePOP->insertSeparator(m_chooseDictFilePOP->count());
    m_chooseDictFilePOP->addItem(Locales::kMainWDchooseDictFilePOP4());
    m_chooseDictFilePOP->insertSeparator(m_chooseDictFilePOP->count());

    QStringList names;
    QList<qint32> ids;
    dictionaryList(names, ids);
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (names.at(i) == QLatin1String("-")) {
            m_chooseDictFilePOP->insertSeparator(m_chooseDictFilePOP->count());
        } else {
            m_chooseDictFilePOP->addItem(names.at(i));
            m_chooseDictFilePOP->setItemData(m_chooseDictFilePOP->count() - 1, ids.value(i));
        }
    }
    setChooseFileDictPopSelection();
}

void MainWindow::setChooseFileDictPopSelection()
{
    const QScopedValueRollback guard(NoChooseDictPOPTriggerActions, true);
    const QList<qint32> selected = selectedDictionaries();
    if (selected.isEmpty()) {
        m_chooseDictFilePOP->setCurrentIndex(0);
    } else if (selected.size() == 1) {
        // An ID that matches no row keeps the row already shown, row 0 when none is.
        if (m_chooseDictFilePOP->currentIndex() < 0)
            m_chooseDictFilePOP->setCurrentIndex(0);
        for (int row = 0; row < m_chooseDictFilePOP->count(); ++row) {
            const QVariant tag = m_chooseDictFilePOP->itemData(row);
            if (tag.isValid() && tag.toInt() == selected.first()) {
                m_chooseDictFilePOP->setCurrentIndex(row);
                break;
            }
        }
    } else {
        m_chooseDictFilePOP->setCurrentIndex(2);
    }
}

// Chosen row: all dictionaries, the selection sheet, or one dictionary.
void MainWindow::chooseDictFilePOP_Change() {}
