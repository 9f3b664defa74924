// MainWindow's links panel: the window makes the panel, tells it what it
// asks of the window, and keeps the label array's and the triangle's handler
// names, each handing its event to the panel (links/LinksPanel.h).
#include "mainwindow/MainWindow.h"

#include "links/LinksPanel.h"

// Called from _CreateControls0 before the busy indicator is made. bindControlEvents later walks
// labels 0 to 12 through AbbreviationsTEXTAt, which finds them only once this has run.
void MainWindow::createLinksPanel(AbbreviationsTEXT* foundCountLabel)
{
    m_linksPanel = CreateControl<LinksPanel>(LinksPanel::Design());
    m_linksPanel->setFoundCountLabel(foundCountLabel);
    LinksPanel::HostWindow host;
    // Heights passed here are content-area heights, under the menu bar and toolbar, so the panel's
    // growing or shrinking leaves the chrome out.
    host.height = [this] { return contentHeight(); };
    host.checkMinSize = [this] { CheckMinSize(); };
    host.setHeight = [this](int height) { setContentHeight(height); };
    // The panel's open state goes into the context, which StoreForNextRun saves as WINshowAbbr for
    // the next opening.
    host.keepState = [this](bool open) { context.valueAbbrevation = open; };
    host.checkExpandCollapseStatus = [this] { CheckExpandCollapseStatus(); };
    m_linksPanel->setHostWindow(std::move(host));
    // The panel reports its controls' events; the handlers below run their steps.
    BindEvent(m_linksPanel, &LinksPanel::LabelMouseDown, "MouseDown",
              [this](AbbreviationsTEXT* label, int x, int y) { AbbreviationsTEXT_MouseDown(label, x, y); });
    BindEvent(m_linksPanel, &LinksPanel::LabelMouseEnter, "MouseEnter",
              [this](AbbreviationsTEXT* label) { AbbreviationsTEXT_MouseEnter(label); });
    BindEvent(m_linksPanel, &LinksPanel::LabelMouseExit, "MouseExit",
              [this](AbbreviationsTEXT* label) { AbbreviationsTEXT_MouseExit(label); });
    BindEvent(m_linksPanel, &LinksPanel::LabelMouseMove, "MouseMove",
              [this](AbbreviationsTEXT* label, int x, int y) { AbbreviationsTEXT_MouseMove(label, x, y); });
    BindEvent(m_linksPanel, &LinksPanel::TriangleMouseEnter, "TriangleMouseEnter",
              [this] { AbbreviationsTRIANGLE_MouseEnter(); });
    BindEvent(m_linksPanel, &LinksPanel::TriangleMouseExit, "TriangleMouseExit",
              [this] { AbbreviationsTRIANGLE_MouseExit(); });
    BindEvent(m_linksPanel, &LinksPanel::TriangleAction, "TriangleAction", [this] { AbbreviationsTRIANGLE_Action(); });
    // The link labels lie on the strip: a press they pass on is the strip's.
    BindEvent(m_linksPanel, &LinksPanel::linkLabelPressed, "LinkLabelPressed",
              [this](LinkLabel* label, const QPoint& position, Qt::MouseButton button) {
                  // The press comes in the label's coordinates; it is mapped through the content
                  // area into the strip's own, so controlGROUP_MouseDown sees it as if the strip
                  // itself had been clicked there.
                  const QPoint p = m_controlGROUP->mapFrom(Content(), label->mapTo(Content(), position));
                  // Only a right-button press counts as the contextual click.
                  controlGROUP_MouseDown(p.x(), p.y(), button == Qt::RightButton);
              });
}

// Null until createLinksPanel has made the panel. Index 0 is the found-count label; 1 to 12 are
// the link labels.
MainWindow::AbbreviationsTEXT* MainWindow::AbbreviationsTEXTAt(int index) const
{
    return m_linksPanel ? m_linksPanel->label(index) : nullptr;
}

DisclosureTriangle* MainWindow::AbbreviationsTRIANGLE() const
{
    return m_linksPanel ? m_linksPanel->triangle() : nullptr;
}

void MainWindow::AbbreviationsTEXT_Open(AbbreviationsTEXT* label)
{
    // The panel gets the Application Support data folder from the context.
    m_linksPanel->labelOpen(label, context.EIFolder2);
}

// The coordinates are dropped; the panel's answer is returned as the handler's result.
bool MainWindow::AbbreviationsTEXT_MouseDown(AbbreviationsTEXT* label, int /*x*/, int /*y*/)
{
    return m_linksPanel->labelMouseDown(label);
}

void MainWindow::AbbreviationsTEXT_MouseEnter(AbbreviationsTEXT* label)
{
    m_linksPanel->labelMouseEnter(label);
}

void MainWindow::AbbreviationsTEXT_MouseMove(AbbreviationsTEXT* label, int /*x*/, int /*y*/)
{
    m_linksPanel->labelMouseMove(label);
}

void MainWindow::AbbreviationsTEXT_MouseExit(AbbreviationsTEXT* label)
{
    m_linksPanel->labelMouseExit(label);
}

void MainWindow::AbbreviationsTRIANGLE_MouseEnter()
{
    m_linksPanel->triangleMouseEnter();
}

void MainWindow::AbbreviationsTRIANGLE_MouseExit()
{
    m_linksPanel->triangleMouseExit();
}

void MainWindow::AbbreviationsTRIANGLE_Open()
{
    m_linksPanel->triangleOpen();
}

void MainWindow::AbbreviationsTRIANGLE_Action()
{
    m_linksPanel->triangleAction();
}
