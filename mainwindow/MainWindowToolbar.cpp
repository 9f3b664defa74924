// MainWindow's toolbar: the history, speech, clipboard, size and iconize
// buttons, built when the toolbar opens.
#include "mainwindow/MainWindow.h"

#include "mainwindow/IconizeWindow.h"
#include "mainwindow/WindowGeometry.h"
#include "platform/window/DisclosureTriangle.h"
#include "platform/window/PictureMask.h"
#include "platform/window/TabOrder.h"
#include "ui/Locales.h"
#include "ui/ProjectResources.h"

#include <QAction>
#include <QToolBar>
#include <optional>
#include <tuple>
#include <utility>

namespace {

// A push button of the toolbar; its icon is the picture with its mask drawn in.
QAction* button(QToolBar* bar, const char* name, const QString& caption, QPixmap* icon, const QPixmap* mask,
                bool enabled = true)
{
    auto* item = new QAction(caption, bar);
    item->setObjectName(QString::fromLatin1(name));
    DrawMaskInto(icon, mask);
    if (icon && !icon->isNull())
        item->setIcon(QIcon(*icon));
    item->setEnabled(enabled);
    return item;
}

// A history button: one icon with the picture it shows when enabled and the
// one it shows when disabled, so enabling it changes no picture.
QAction* historyButton(QToolBar* bar, const char* name, const QString& caption, QPixmap* available,
                       QPixmap* unavailable)
{
    auto* item = new QAction(caption, bar);
    item->setObjectName(QString::fromLatin1(name));
    QIcon icon;
    for (const auto& [picture, mode] : {std::pair{available, QIcon::Normal}, std::pair{unavailable, QIcon::Disabled}}) {
        DrawMaskInto(picture, ProjectResources::back_forwardmask());
        if (picture && !picture->isNull())
            icon.addPixmap(*picture, mode);
    }
    item->setIcon(icon);
    item->setEnabled(false);
    return item;
}

} // namespace

void MainWindow::ToolbarDict_Open()
{
    QToolBar* bar = m_ToolbarDict;
    using namespace ProjectResources;
    QAction* back = historyButton(bar, "RecentSx", Locales::kMainWDBackRecent(), back_available(), back_unavailable());
    QAction* forward = historyButton(bar, "RecentDx", Locales::kMainWDForwardRecent(), forward_available(),
                                     forward_unavailable());
    QAction* speak = button(bar, "SpeakBTN", Locales::kMainWDSpeakHELPTAG(), SpeakerPict(), SpeakerMask(),
                            context.hasSpeech);
    if (!context.hasSpeech)
        speak->setToolTip(Locales::kMainWDSpeakUnavailableHELPTAG());
    QAction* clipboard = button(bar, "FindClipboardBTN", Locales::kMainWDFindClipboardHELPTAG(),
                                icon_find_clipboard(), icon_find_clipboard_mask());
    QAction* size = button(bar, "ExpandCollapseBTN", Locales::kMainWDCollapseHELPTAG(), icon_miniwindow(),
                           icon_miniwindow_mask());
    QAction* iconize = button(bar, "iconizeBTN", Locales::kMainWDIconizeTAG(), icon_iconize(), icon_iconize_mask());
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
    // The desktop's Back and Forward keys (Alt+Left, Alt+Right), wherever the focus is in the window.
    for (const auto& [item, key, arrow] : {std::tuple{back, QKeySequence::Back, Qt::Key_Left},
                                           std::tuple{forward, QKeySequence::Forward, Qt::Key_Right}}) {
        QList<QKeySequence> keys = QKeySequence::keyBindings(key);
        if (const QKeySequence alt(Qt::ALT | arrow); !keys.contains(alt))
            keys.prepend(alt);
        item->setShortcuts(keys);
        item->setShortcutContext(Qt::WindowShortcut);
    }
    TabOrder::reachToolbar(bar);
}

void MainWindow::ToolbarDict_Action(const QString& itemName)
{
    if (itemName == QLatin1String("RecentSx"))
        historyBack();
    else if (itemName == QLatin1String("RecentDx"))
        historyForward();
    else if (itemName == QLatin1String("SpeakBTN"))
        doSpeakText();
    else if (itemName == QLatin1String("FindClipboardBTN"))
        doSearchClipboard();
    else if (itemName == QLatin1String("ExpandCollapseBTN"))
        ExpandCollapseBTN_Action();
    else if (itemName == QLatin1String("iconizeBTN"))
        Iconize();
}

// Full size with the links panel open, or the small size without it; the
// triangle's own action then adds or takes away the link rows. A window made
// small here and left as it was comes back exactly as it was before.
void MainWindow::ExpandCollapseBTN_Action()
{
    const std::optional<BeforeCollapse> before = std::exchange(m_beforeCollapse, std::nullopt);
    if (IsWindowToExpand && before && before->small == geometry()) {
        AbbreviationsTRIANGLE()->setValue(before->panelOpen);
        setGeometry(before->geometry);
        CheckExpandCollapseStatus();
        return;
    }
    const bool collapsing = !IsWindowToExpand;
    const BeforeCollapse now{geometry(), AbbreviationsTRIANGLE()->Value(), QRect()};
    SetWidth(WindowGeometry::kDesignWidth);
    if (IsWindowToExpand) {
        setContentHeight(WindowGeometry::kDesignHeight);
        AbbreviationsTRIANGLE()->setValue(true);
    } else {
        setContentHeight(WindowGeometry::collapsedHeight(AbbreviationsTEXTAt(1)->height(),
                                                         AbbreviationsTEXTAt(2)->height(),
                                                         AbbreviationsTEXTAt(3)->height(), toolbarHeight()));
        AbbreviationsTRIANGLE()->setValue(false);
    }
    CheckExpandCollapseStatus();
    if (collapsing) {
        m_beforeCollapse = now;
        m_beforeCollapse->small = geometry();
    }
}

void MainWindow::Iconize()
{
    IconizeWindow* mini = IconizeWindow::Instance();
    mini->prefs = context.prefs;
    connect(mini, &IconizeWindow::RestoreRequested, this, &MainWindow::Show, Qt::UniqueConnection);
    connect(mini, &Window::Closed, this, &MainWindow::miniWindowClosed, Qt::UniqueConnection);
    mini->Show();
    emit miniWindowOpened(mini);
    Hide();
}
