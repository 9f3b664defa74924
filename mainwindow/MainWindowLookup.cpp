// MainWindow's look-up strip and status line: the kind-of-search rows, the
// Find button, the busy indicator and the found-count label.
#include "mainwindow/MainWindow.h"

#include "platform/window/ChasingArrows.h"
#include "ui/FormatString.h"
#include "ui/Locales.h"
#include "ui/SelectAllEditField.h"

#include <QComboBox>
#include <QLocale>

namespace {

// "###,###": digits grouped by thousands with the platform's separator.
QString grouped(qint32 n)
{
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    return locale.toString(n);
}

} // namespace

void MainWindow::kindOfSearchPOP_Open()
{
    m_kindOfSearchPOP->addItem(Locales::kMainWDkindOfSearchPOP1());
    m_kindOfSearchPOP->insertSeparator(m_kindOfSearchPOP->count());
    m_kindOfSearchPOP->addItem(Locales::kMainWDkindOfSearchPOP2());
    m_kindOfSearchPOP->addItem(Locales::kMainWDkindOfSearchPOP3());
}

void MainWindow::FindWordFLD_GotFocus() {}

void MainWindow::FindWordFLD_SelChange() {}

void MainWindow::WorkingARROWS_MouseEnter() {}

void MainWindow::FindBTN_Action()
{
    // Not trimmed here: a field of spaces reaches the look-up, which beeps.
    if (m_FindWordFLD->Text().isEmpty()) {
        beep();
        return;
    }
    searchedString = m_FindWordFLD->Text();
    m_lookup->start();
}

void MainWindow::SearchArrowsManager(bool show)
{
    m_lookup->setBusy(show);
}

void MainWindow::setFound(qint32 displayed, qint32 found)
{
    QString label;
    if (found > 0) {
        label = FormatString(Locales::kMainWDFoundTooManyLABEL(), QStringLiteral("d"), QString::number(displayed));
        label = FormatString(label, QStringLiteral("f"), grouped(found));
    } else {
        label = FormatString(Locales::kMainWDFoundLABEL(), QStringLiteral("f"), grouped(displayed));
    }
    AbbreviationsTEXTAt(0)->setText(label);
    FoundDisplayed = displayed;
    FoundReally = found;
}
