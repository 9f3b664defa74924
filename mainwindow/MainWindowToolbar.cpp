// MainWindow's toolbar: the history, speech, clipboard, size and iconize
// buttons, built when the toolbar opens.
#include "mainwindow/MainWindow.h"

#include "ui/Locales.h"

#include <QAction>
#include <QToolBar>

namespace {

QAction* button(QToolBar* bar, const char* name, const QString& caption, bool enabled = true)
{
    auto* item = new QAction(caption, bar);
    item->setObjectName(QString::fromLatin1(name));
    item->setEnabled(enabled);
    return item;
}

} // namespace

void MainWindow::ToolbarDict_Open()
{
    QToolBar* bar = m_ToolbarDict;
    QAction* back = button(bar, "RecentSx", Locales::kMainWDBackRecent(), false);
    QAction* forward = button(bar, "RecentDx", Locales::kMainWDForwardRecent(), false);
    QAction* speak = button(bar, "SpeakBTN", Locales::kMainWDSpeakHELPTAG(), context.hasSpeech);
    QAction* clipboard = button(bar, "FindClipboardBTN", Locales::kMainWDFindClipboardHELPTAG());
    QAction* size = button(bar, "ExpandCollapseBTN", Locales::kMainWDCollapseHELPTAG());
    QAction* iconize = button(bar, "iconizeBTN", Locales::kMainWDIconizeTAG());
    // A Qt toolbar shows an action once, so each separator is its own item.
    bar->addAction(back);
    bar->addAction(forward);
    bar->addSeparator();
    bar->addAction(speak);
    bar->addSeparator();
    bar->addAction(clipboard);
    bar->addSeparator();
    bar->addAction(size);
    bar->addAction(iconize);
}

void MainWindow::ToolbarDict_Action(const QString& itemName)
{
    Q_UNUSED(itemName);
}
