// MainWindow: the one instance, its window events, the control strip's own
// handlers, and the hooks that other parts of the window fill.
#include "mainwindow/MainWindow.h"

#include "mainwindow/Select_Clicked_Word.h"
#include "mainwindow/MainWindowLog.h"
#include "platform/core/GuardedCall.h"
#include "platform/window/ChasingArrows.h"
#include "ui/SelectAllEditField.h"

#include <QMouseEvent>
#include <QWindowStateChangeEvent>
#include <QPushButton>

MainWindow::MainWindow()
    : m_lookup(new LookupController(this))
{
    connect(m_lookup, &LookupController::finished, this, &MainWindow::lookUpFinished);
}

MainWindow::~MainWindow()
{
    // The look-up stops before the window's parts go: a result can never
    // reach a window being destroyed.
    delete m_lookup;
}

void MainWindow::entriesFound()
{
    undoDone = false;
    NOsearch = true;
}

QString MainWindow::MainFLD_Text() const
{
    return m_MainFLD->Text();
}

void MainWindow::MainFLD_clear()
{
    m_MainFLD->setText(QString());
}

MainWindow* MainWindow::Instance()
{
    return Window::Instance<MainWindow>();
}

bool MainWindow::controlGROUP_MouseDown(int x, int y, bool contextual)
{
    Q_UNUSED(x);
    Q_UNUSED(y);
    if (contextual)
        messageBox(m_WorkingARROWS->isVisible() ? QStringLiteral("Visible") : QStringLiteral("Invisible"));
    return false;
}

bool MainWindow::event(QEvent* event)
{
    if (event->type() == QEvent::WindowDeactivate) {
        GuardedCall(lcMainWindow(), QStringLiteral("Event_Deactivate"), [this] { Event_Deactivate(); });
    } else if (event->type() == QEvent::WindowStateChange) {
        const auto* change = static_cast<QWindowStateChangeEvent*>(event);
        if (isMaximized() && !(change->oldState() & Qt::WindowMaximized))
            GuardedCall(lcMainWindow(), QStringLiteral("Event_Maximize"), [this] { Event_Maximize(); });
    }
    return Window::event(event);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_controlGROUP) {
        if (event->type() == QEvent::MouseButtonPress) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            const QPoint p = mouse->position().toPoint();
            GuardedCall(lcMainWindow(), QStringLiteral("controlGROUP_MouseDown"), [&] {
                controlGROUP_MouseDown(p.x(), p.y(), mouse->button() == Qt::RightButton);
            });
        } else if (event->type() == QEvent::Resize) {
            anchorStripControls();
        }
    }
    return Window::eventFilter(watched, event);
}

// The strip's own children keep their edge locks as the strip widens: the
// search field stretches and the Find button keeps its distance from the
// right edge.
void MainWindow::anchorStripControls()
{
    const int dx = m_controlGROUP->width() - 680;
    QRect field = m_FindWordFLD->geometry();
    field.setWidth(117 + dx);
    m_FindWordFLD->setGeometry(field);
    QRect button = m_FindBTN->geometry();
    button.moveLeft(605 + dx);
    m_FindBTN->setGeometry(button);
}

// Window events with no action of their own (the others: MainWindowOpenClose.cpp).
void MainWindow::Event_Deactivate() {}
void MainWindow::Event_Maximize() {}

