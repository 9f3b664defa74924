// MainWindow's menu commands (Undo, Find, Find Again, Close, Visit, Speak,
// Find Clipboard), their enabling, and the find in the result they start.
#include "mainwindow/MainWindow.h"

#include "lookup/SearchThread.h"
#include "mainwindow/FindFieldWindow.h"
#include "mainwindow/Select_Clicked_Word.h"
#include "platform/menus/MenuBar.h"
#include "ui/Locales.h"
#include "ui/OpenAddress.h"

void MainWindow::AddMenuHandlers()
{
    AddMenuHandler(QStringLiteral("MenuEditUndo"), [this] { return _MenuEditUndo_Action(); });
    AddMenuHandler(QStringLiteral("MenuEditFind"), [this] { return _MenuEditFind_Action(); });
    AddMenuHandler(QStringLiteral("MenuEditFindAgain"), [this] { return _MenuEditFindAgain_Action(); });
    AddMenuHandler(QStringLiteral("MenuFileClose"), [this] { return _MenuFileClose_Action(); });
    AddMenuHandler(QStringLiteral("MenuFileVisitUs"), [this] { return _MenuFileVisitUs_Action(); });
    AddMenuHandler(QStringLiteral("MENUEditSpeak"), [this] { return _MENUEditSpeak_Action(); });
    AddMenuHandler(QStringLiteral("MENUEditFindClipboard"), [this] { return _MENUEditFindClipboard_Action(); });
}

void MainWindow::Event_EnableMenuItems()
{
    ::MenuBar* bar = MenuBar();
    if (!bar)
        return;
    auto item = [bar](const char* name) { return bar->Lookup(QLatin1String(name)); };
    // The start-up result cannot come back in the middle of a look-up.
    if (MenuItem* undo = item("MenuEditUndo"))
        undo->SetEnabled(!undoDone && !m_lookup->isRunning());
    for (const char* name : {"MenuFileClose", "MenuEditFind", "MenuEditFindAgain", "MenuFileVisitUs",
                             "MENUEditFindClipboard"}) {
        if (MenuItem* on = item(name))
            on->SetEnabled(true);
    }
    if (MenuItem* find = item("MenuEditFind"))
        find->SetText(Locales::kMENUEditFind());
    // Speak is offered exactly while there is a voice to speak with.
    if (MenuItem* speak = item("MENUEditSpeak"))
        speak->SetEnabled(SpeechVoice != nullptr);
}

bool MainWindow::_MenuEditUndo_Action()
{
    if (m_lookup->isRunning())
        return false;
    undoDone = true;
    loadStartup();
    return false;
}

bool MainWindow::_MenuFileClose_Action()
{
    // Only hidden: a running look-up finishes into the hidden window.
    Hide();
    return false;
}

bool MainWindow::_MenuFileVisitUs_Action()
{
    // Only a web address is handed to the browser.
    OpenAddress(Locales::OurSiteURL());
    return false;
}

bool MainWindow::_MENUEditSpeak_Action()
{
    doSpeakText();
    return false;
}

bool MainWindow::_MENUEditFindClipboard_Action()
{
    doSearchClipboard();
    return false;
}

bool MainWindow::_MenuEditFind_Action()
{
    openFindFieldWindow();
    return false;
}

void MainWindow::openFindFieldWindow()
{
    if (m_MainFLD->Text().isEmpty()) {
        beep();
        return;
    }
    // The caret goes to the top as a plain selection change, but a
    // double-click mark left from before must not turn it into a look-up.
    m_MainFLD->forgetDoubleClick();
    m_MainFLD->setSelStart(0);
    m_MainFLD->setSelLength(0);
    showFindFieldWindow();
}

void MainWindow::showFindFieldWindow()
{
    FindFieldWindow* dialog = FindFieldWindow::Instance();
    dialog->lastSearched = searchedString;
    connect(dialog, &FindFieldWindow::FindClicked, this, &MainWindow::FindFieldWindow_Find, Qt::UniqueConnection);
    dialog->Show();
}

void MainWindow::FindFieldWindow_Find(const QString& text)
{
    findField(text);
    searchedString = text;
}

void MainWindow::findField(const QString& text)
{
    // Kept as it was: a look-up running now still has clicks ignored after the find.
    const auto quiet = m_MainFLD->ignoreSelectionChanges();
    selectNextHit(text, m_MainFLD->SelStart());
}

bool MainWindow::_MenuEditFindAgain_Action()
{
    const auto quiet = m_MainFLD->ignoreSelectionChanges();
    if (searchedString.isEmpty())
        showFindFieldWindow();
    else
        selectNextHit(searchedString, m_MainFLD->SelStart() + m_MainFLD->SelLength());
    return false;
}

// The first hit at or after `from`, ignoring case; no wrap-around.
void MainWindow::selectNextHit(const QString& text, int from)
{
    const qsizetype p = text.isEmpty() ? -1 : m_MainFLD->Text().indexOf(text, from, Qt::CaseInsensitive);
    if (p < 0) {
        beep();
        return;
    }
    m_MainFLD->setSelStart(int(p));
    m_MainFLD->setSelLength(int(text.size()));
    m_MainFLD->setFocus();
}
