// Find in Field dialog: design values, Find enabled while the field holds
// text, Find hands the text over and closes, Cancel only closes.
#include "mainwindow/FindFieldWindow.h"

#include "mainwindow/MainWindowLog.h"
#include "platform/core/GuardedCall.h"
#include "ui/Locales.h"
#include "ui/SelectAllEditField.h"

#include <QPushButton>

FindFieldWindow* FindFieldWindow::Instance()
{
    return Window::Instance<FindFieldWindow>();
}

void FindFieldWindow::Layout()
{
    SetTitle(Locales::FindWDTITLE());
    WindowDesign d;
    d.frame = 1;
    d.placement = 3;
    d.width = 300;
    d.height = 79;
    d.minWidth = 64;
    d.minHeight = 64;
    d.maxWidth = 32000;
    d.maxHeight = 32000;
    d.closeButton = true;
    d.resizeable = false;
    d.liveResize = false;
    d.maximizeButton = false;
    d.minimizeButton = true;
    d.visible = true;
    d.hasBackColor = false;
    d.fullScreen = false;
    d.menuBarVisible = true;
    ApplyDesign(d);
    // A movable modal dialog: the rest of the program waits while it is open.
    setWindowModality(Qt::ApplicationModal);
}

void FindFieldWindow::_CreateControls0()
{
    m_FindFLD = CreateControl<SelectAllEditField>({.name = QStringLiteral("FindFLD"), .left = 13, .top = 13,
                                                   .width = 268, .height = 22,
                                                   .textFont = QStringLiteral("System"), .textSize = 12});
    m_FindFLD->setMultiLine(false);
    m_FindFLD->setReadOnly(false);
    m_FindFLD->setBorder(true);
    m_FindFLD->setUseFocusRing(true);
    m_FindFLD->setAcceptTabs(false);
    m_FindFLD->setTextFont(DesignFont(QStringLiteral("System"), 12));
    connect(m_FindFLD, &SelectAllEditField::TextChange, this, [this] {
        GuardedCall(lcMainWindow(), QStringLiteral("FindFLD_TextChange"), [this] { FindFLD_TextChange(); });
    });

    auto* cancel = CreateControl<QPushButton>({.name = QStringLiteral("CnacelBTN"), .left = 105, .top = 46,
                                               .width = 80, .height = 20, .text = Locales::FindWDCancelBUTTON(),
                                               .textFont = QStringLiteral("System"), .isDefault = false,
                                               .isCancel = true});
    BindEvent(cancel, QStringLiteral("Action"), [this](QObject*) { CnacelBTN_Action(); });

    m_FindBTN = CreateControl<QPushButton>({.name = QStringLiteral("FindBTN"), .left = 200, .top = 46, .width = 80,
                                            .height = 20, .text = Locales::FindWDFindBUTTON(),
                                            .textFont = QStringLiteral("System"), .isDefault = true,
                                            .isCancel = false, .enabled = false});
    BindEvent(m_FindBTN, QStringLiteral("Action"), [this](QObject*) { FindBTN_Action(); });
}

void FindFieldWindow::Event_Open()
{
    if (!lastSearched.isEmpty())
        m_FindFLD->setText(lastSearched);
    m_FindFLD->setFocus();
}

void FindFieldWindow::FindFLD_TextChange()
{
    m_FindBTN->setEnabled(!m_FindFLD->Text().isEmpty());
}

void FindFieldWindow::FindBTN_Action()
{
    emit FindClicked(m_FindFLD->Text());
    Close();
}

void FindFieldWindow::CnacelBTN_Action()
{
    Close();
}
