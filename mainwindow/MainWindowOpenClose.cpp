// MainWindow's opening, closing and geometry: restore of the stored place,
// size, kind of search and links panel; layout on resize; hiding on close.
// Heights and tops here are those of the content area under the toolbar.
#include "mainwindow/MainWindow.h"

#include "links/LinksPanel.h"
#include "lookup/EIdb.h"
#include "lookup/SearchThread.h"
#include "mainwindow/ResultRestyle.h"
#include "mainwindow/Select_Clicked_Word.h"
#include "mainwindow/WindowGeometry.h"
#include "platform/menus/MenuBar.h"
#include "platform/window/DesignValues.h"
#include "platform/window/DisclosureTriangle.h"
#include "prefs/PrefKeys.h"
#include "prefs/TolvekPrefs.h"
#include "ui/ResultFace.h"
#include "ui/SelectAllEditField.h"
#include "ui/WindowMenuItem.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QScreen>
#include <QToolBar>

namespace {

QRect availableArea()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// The Window menu of the window's menu bar (the shared one), where the main
// window lists itself while it is open.
WindowMenuItem* windowMenu(const ::MenuBar* bar)
{
    return bar ? qobject_cast<WindowMenuItem*>(bar->Child(QStringLiteral("WindowMenu"))) : nullptr;
}

} // namespace

// Menu bar and toolbar lie above the content; their hinted heights hold before
// the window is first laid out as well as after.
int MainWindow::chromeHeight() const
{
    int h = 0;
    if (menuWidget() && menuWidget()->isVisibleTo(this))
        h += menuWidget()->sizeHint().height();
    if (m_ToolbarDict && m_ToolbarDict->isVisibleTo(this))
        h += m_ToolbarDict->sizeHint().height();
    return h;
}

int MainWindow::toolbarHeight() const
{
    return m_ToolbarDict ? m_ToolbarDict->sizeHint().height() : 0;
}

int MainWindow::contentHeight() const
{
    return Height() - chromeHeight();
}

void MainWindow::setContentHeight(int height)
{
    SetHeight(height + chromeHeight());
}

int MainWindow::contentTop() const
{
    return Top() + chromeHeight();
}

void MainWindow::setContentTop(int top)
{
    SetTop(top - chromeHeight());
}

void MainWindow::Event_Open()
{
    SetMenuBar(context.menuBar);
    if (!context.ApplicationName.isEmpty())
        SetTitle(context.ApplicationName);
    // The title-bar toolbar button and the two Carbon listeners have no
    // counterpart here: the listeners carried no behaviour of the program.

    // Only ever opened, read-only: a missing file fails here and ends the
    // opening, never a new empty database in the resources folder.
    theDatabase = std::make_shared<EIdb>();
    theDatabase->Open(context.percorsoDB.AbsolutePath());

    // The stored result look, before the snapshot is shown in it; the design
    // look stands until the first run has stored one.
    const ResultLook look = m_lookup->currentLook();
    if (look.isSet())
        m_MainFLD->setTextFont(ResultFace::textFont(look.font, look.size));
    m_lookup->clearHistory();
    loadStartup();
    m_lookup->searchThread()->setDatabase(context.percorsoDB.AbsolutePath());

    TolvekPrefs* prefs = context.prefs;
    const auto intValue = [prefs](const QString& key) { return prefs ? prefs->getIntValue(key) : 0; };
    m_kindOfSearchPOP->setCurrentIndex(intValue(PrefKeys::WINkindOfSearch));
    if (m_kindOfSearchPOP->currentIndex() < 0 || m_kindOfSearchPOP->currentIndex() > 3)
        m_kindOfSearchPOP->setCurrentIndex(0);

    WindowGeometry::StoredGeometry stored;
    stored.height = intValue(PrefKeys::WINheight);
    stored.width = intValue(PrefKeys::WINwidth);
    stored.left = intValue(PrefKeys::WINleft);
    stored.top = intValue(PrefKeys::WINtop);
    stored.showAbbr = prefs && prefs->getBoolValue(PrefKeys::WINshowAbbr);
    const WindowGeometry::OpenedGeometry g =
        WindowGeometry::openedGeometry(stored, toolbarHeight(), m_linksPanel->rowsHeight());
    SetWidth(g.width);
    setContentHeight(g.height);
    if (g.restored) {
        SetLeft(g.left);
        setContentTop(g.top);
        // Its Action takes the link rows' height away (or adds it) and hides or shows them.
        if (g.panelOpen != m_linksPanel->isOpen())
            AbbreviationsTRIANGLE()->setValue(g.panelOpen);
    }

    const QRect area = availableArea();
    const WindowGeometry::TopAndHeight reachable =
        WindowGeometry::titleBarReachable(contentTop(), contentHeight(), toolbarHeight(), area.top(), area.height());
    if (reachable.top != contentTop()) {
        setContentTop(reachable.top);
        setContentHeight(reachable.height);
    }
    // The layout must hold now, not only after the next resize.
    Event_Resized();

    m_FindWordFLD->setFocus();
    m_FindWordFLD->selectAll();

    if (WindowMenuItem* windows = windowMenu(MenuBar()))
        windows->AddWindowToMenu(this);
}

bool MainWindow::Event_CancelClose(bool appQuitting)
{
    // A quit has stored the window's state (StoreForNextRun) before any
    // window closed.
    if (appQuitting) {
        m_lookup->abandon();
        return false;
    }
    // Closing only hides the window: a running look-up still lands in it.
    storeGeometry();
    if (NOsearch)
        writeStartup();
    Hide();
    return true;
}

void MainWindow::Event_Close()
{
    if (WindowMenuItem* windows = windowMenu(MenuBar()))
        windows->RemoveWindowFromMenu(this);
}

void MainWindow::storeGeometry()
{
    if (TolvekPrefs* prefs = context.prefs) {
        prefs->setValue(PrefKeys::WINheight, PrefValue(qint32(contentHeight())));
        prefs->setValue(PrefKeys::WINwidth, PrefValue(qint32(Width())));
        prefs->setValue(PrefKeys::WINleft, PrefValue(qint32(Left())));
        prefs->setValue(PrefKeys::WINtop, PrefValue(qint32(contentTop())));
    }
}

QString MainWindow::StoreForNextRun()
{
    storeGeometry();
    TolvekPrefs* prefs = context.prefs;
    if (prefs && !context.percorsoDB.isNull()) {
        prefs->setValue(PrefKeys::WINshowAbbr, PrefValue(context.valueAbbrevation));
        prefs->setValue(PrefKeys::WINkindOfSearch, PrefValue(qint32(m_kindOfSearchPOP->currentIndex())));
    }
    return NOsearch ? writeStartupFile() : QString();
}

void MainWindow::Event_Resized()
{
    const int height = contentHeight();
    const int stripTop = m_controlGROUP->y();
    const WindowGeometry::ResizedLayout l =
        WindowGeometry::resizedLayout(height, m_linksPanel->isOpen(), m_MainFLD->y(), stripTop);
    if (stripTop + m_controlGROUP->height() != height)
        m_controlGROUP->resize(m_controlGROUP->width(), l.controlGroupHeight);
    m_MainFLD->resize(m_MainFLD->width(), l.mainFldHeight);
    QWidget* found = AbbreviationsTEXTAt(0);
    found->move(found->x(), l.foundLabelTop);
    m_linksPanel->place(l.triangleTop, l.linkRowsMoved ? std::optional(l.linkRowTops) : std::nullopt);
}

void MainWindow::CheckMinSize()
{
    const int min = WindowGeometry::minHeight(toolbarHeight(), m_ToolbarDict->isEnabled(), m_linksPanel->isOpen());
    setMinimumHeight(min + chromeHeight());
}

void MainWindow::CheckExpandCollapseStatus()
{
    IsWindowToExpand = WindowGeometry::isWindowToExpand(contentHeight());
    const int kept = WindowGeometry::heightKeptOnScreen(contentTop(), contentHeight(), availableArea().height());
    if (kept != contentHeight())
        setContentHeight(kept);
}

void MainWindow::updatedPrefs()
{
    if (!context.prefs)
        return;
    const ResultLook look = m_lookup->currentLook();
    // The result on view is shown again in the new font and size, with the
    // same line at the top (the lines wrap elsewhere: not the same line count).
    const ResultFieldArea::Place place = m_MainFLD->placeAtTop();
    const QFont font = ResultFace::textFont(look.font, look.size);
    const ResultFieldModel& shown = m_MainFLD->model();
    if (shown.scrap().isEmpty()) {
        m_MainFLD->setTextFont(font);
    } else {
        // Restyled and laid out once, in the new size.
        const QByteArray scrap = ResultRestyle::restyled(look, shown.utf8(), shown.scrap());
        const auto quiet = m_MainFLD->ignoreSelectionChanges();
        m_MainFLD->SetTextFontAndStyle(font, QByteArray(shown.utf8()), scrap);
    }
    m_MainFLD->showAtTop(place);
}
