// Find in Field dialog: design values, Find enabled while the field holds
// text, Find hands the text over and closes, Cancel only closes.
#include "mainwindow/FindFieldWindow.h"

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
    // The fixed 300 by 79 size, not resizable, holds the field and buttons placed at the fixed
    // coordinates below.
    ApplyDesign({.width = 300, .height = 79, .placement = 3, .frame = 1, .resizeable = false, .maximizeButton = false,
                 .liveResize = false});
    // A movable modal dialog: the rest of the program waits while it is open.
    setWindowModality(Qt::ApplicationModal);
}

void FindFieldWindow::_CreateControls0()
{
    // Single-line and taking no tabs, so Tab leaves the field instead of entering the text.
    m_FindFLD = CreateControl<SelectAllEditField>({.name = QStringLiteral("FindFLD"), .left = 13, .top = 13,
                                                   .width = 268, .height = 22,
                                                   .textFont = QStringLiteral("System"), .textSize = 12});
    m_FindFLD->setMultiLine(false);
    m_FindFLD->setReadOnly(false);
    m_FindFLD->setBorder(true);
    m_FindFLD->setUseFocusRing(true);
    m_FindFLD->setAcceptTabs(false);
    m_FindFLD->setTextFont(DesignFont(QStringLiteral("System"), 12));
    // Every edit runs FindFLD_TextChange, keeping Find's enabled state in step with the text.
    BindEvent(m_FindFLD, &SelectAllEditField::TextChange, "TextChange", [this] { FindFLD_TextChange(); });

    auto* cancel = CreateControl<QPushButton>({.name = QStringLiteral("CnacelBTN"), .left = 105, .top = 46,
                                               .width = 80, .height = 20, .text = Locales::FindWDCancelBUTTON(),
                                               .textFont = QStringLiteral("System"), .isDefault = false,
                                               .isCancel = true});
    BindEvent(cancel, &QPushButton::clicked, "Action", [this] { CnacelBTN_Action(); });

    // Find starts disabled and is enabled only once FindFLD_TextChange sees text.
    m_FindBTN = CreateControl<QPushButton>({.name = QStringLiteral("FindBTN"), .left = 200, .top = 46, .width = 80,
                                            .height = 20, .text = Locales::FindWDFindBUTTON(),
                                            .textFont = QStringLiteral("System"), .isDefault = true,
                                            .isCancel = false, .enabled = false});
    BindEvent(m_FindBTN, &QPushButton::clicked, "Action", [this] { FindBTN_Action(); });
}

void FindFieldWindow::Event_Open()
{
    // Callers set lastSearched before the dialog opens; an empty one leaves the field as it is.
    if (!lastSearched.isEmpty())
        m_FindFLD->setText(lastSearched);
    m_FindFLD->setFocus();
    // The last text stands ready: Return finds it again, typing replaces it.
    m_FindFLD->selectAll();
}

void FindFieldWindow::FindFLD_TextChange()
{
    // Only an empty string disables Find; a field of blanks still enables it.
    m_FindBTN->setEnabled(!m_FindFLD->Text().isEmpty());
}

void FindFieldWindow::FindBTN_Action()
{
    // The text is handed over while the dialog is still open, and Close follows.
    emit FindClicked(m_FindFLD->Text());
    Close();
}

void FindFieldWindow::CnacelBTN_Action()
{
    // Cancel emits nothing, so no search happens.
    Close();
}
