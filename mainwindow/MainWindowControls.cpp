// MainWindow's window and control design values, and the creation of its
// controls in design order with their handlers bound.
#include "mainwindow/MainWindow.h"

#include "lookup/SearchThread.h"
#include "mainwindow/Select_Clicked_Word.h"
#include "mainwindow/MainWindowLog.h"
#include "platform/window/ChasingArrows.h"
#include "platform/window/DisclosureTriangle.h"
#include "platform/window/TabOrder.h"
#include "ui/Locales.h"
#include "ui/ResultFace.h"
#include "ui/SafePopupMenu.h"
#include "ui/SelectAllEditField.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolBar>

namespace {

const QString kStrip = QStringLiteral("controlGROUP");
const QString kSystem = QStringLiteral("System");

ControlDesign lineDesign(int index, const QString& parent)
{
    return {.name = QStringLiteral("BorderLine"), .index = index, .initialParent = parent, .visible = false};
}

// A line from (x1, y1) to (x2, y2), one pixel wide, as a widget rectangle.
void placeLine(QWidget* line, int x1, int y1, int x2, int y2, const QPoint& origin)
{
    line->setGeometry(std::min(x1, x2) - origin.x(), std::min(y1, y2) - origin.y(), std::abs(x2 - x1) + 1,
                      std::abs(y2 - y1) + 1);
    line->setAutoFillBackground(true);
    QPalette pal = line->palette();
    pal.setColor(QPalette::Window, Qt::black);
    line->setPalette(pal);
}

// Whether a closed popup's value is being changed by its own arrow keys or
// wheel (a step, after which the popup keeps the keyboard) rather than
// chosen from its open list. The mark lasts until the event loop next runs,
// which is after the change the key or wheel makes.
class PopupSteps : public QObject
{
public:
    explicit PopupSteps(QComboBox* popup) : QObject(popup) { popup->installEventFilter(this); }
    bool stepping = false;

    bool eventFilter(QObject*, QEvent* event) override
    {
        const bool key = event->type() == QEvent::KeyPress && isStep(static_cast<QKeyEvent*>(event));
        if (key || event->type() == QEvent::Wheel) {
            stepping = true;
            QMetaObject::invokeMethod(this, [this] { stepping = false; }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    // Keys that open the list or leave the popup are no steps.
    static bool isStep(const QKeyEvent* key)
    {
        switch (key->key()) {
        case Qt::Key_Space: case Qt::Key_F4: case Qt::Key_Return: case Qt::Key_Enter:
        case Qt::Key_Escape: case Qt::Key_Tab: case Qt::Key_Backtab:
            return false;
        default:
            return !(key->modifiers() & Qt::AltModifier);
        }
    }
};

} // namespace

void MainWindow::Layout()
{
    ApplyDesign({.width = 680, .height = 520, .placement = 2, .title = QStringLiteral("%a"), .liveResize = false,
                 .minWidth = 680, .minHeight = 260});
}

void MainWindow::_CreateControls0()
{
    // controlGROUP: the look-up strip and the links panel lie on it.
    m_controlGROUP = CreateControl<QWidget>({.name = QStringLiteral("controlGROUP"), .left = 0, .top = -1, .width = 680,
                                             .height = 421, .acceptFocus = false, .lockLeft = true, .lockRight = true});
    m_controlGROUP->setAutoFillBackground(true);   // erases its background

    // AbbreviationsTEXT(0): the found-count label; the links panel below holds 1 to 12.
    AbbreviationsTEXT* foundCountLabel = CreateControl<AbbreviationsTEXT>(
        {.name = QStringLiteral("AbbreviationsTEXT"), .index = 0, .left = -1, .top = 312, .width = 681, .height = 18,
         .text = Locales::kMainWDFoundLABEL(), .textFont = QStringLiteral("SmallSystem"),
         .textColor = QColor(125, 125, 125), .textAlign = 1, .multiLine = true, .lockLeft = true});

    // MainFLD: the read-only styled result field.
    const ControlDesign result = {.name = QStringLiteral("MainFLD"), .left = -1, .top = 47, .width = 681,
                                  .height = 265, .textFont = QStringLiteral("Baskerville"), .textSize = 16,
                                  .multiLine = true, .lockLeft = true, .lockTop = true, .lockRight = true};
    m_MainFLD = CreateControl<Select_Clicked_Word>(result);
    m_MainFLD->setReadOnly(true);
    m_MainFLD->setBorder(true);
    m_MainFLD->setScrollBarVertical(true);
    m_MainFLD->setScrollBarHorizontal(false);
    m_MainFLD->setUseFocusRing(false);
    m_MainFLD->setAcceptTabs(false);
    m_MainFLD->setTextFont(ResultFace::textFont(result.textFont, result.textSize));
    m_MainFLD->setTextColors(QColor(0, 0, 0), QColor(255, 255, 255));

    // FindWordFLD: the search field.
    m_FindWordFLD = CreateControl<SelectAllEditField>({.name = QStringLiteral("FindWordFLD"), .left = 475, .top = 12,
                                                       .width = 117, .height = 22, .initialParent = kStrip,
                                                       .textFont = kSystem, .lockLeft = true, .lockRight = true});
    m_FindWordFLD->setMultiLine(false);
    m_FindWordFLD->setLimitText(kMaxSearchCharacters);
    m_FindWordFLD->setReadOnly(false);
    m_FindWordFLD->setBorder(true);
    m_FindWordFLD->setUseFocusRing(true);
    m_FindWordFLD->setAcceptTabs(false);
    m_FindWordFLD->setTextFont(DesignFont(kSystem, 0));

    // kindOfSearchPOP: "begin with" / "equal" / "contain".
    m_kindOfSearchPOP = CreateControl<QComboBox>({.name = QStringLiteral("kindOfSearchPOP"), .left = 327, .top = 13,
                                                  .width = 121, .height = 20, .initialParent = kStrip,
                                                  .textFont = kSystem, .lockLeft = true});
    m_kindOfSearchPOP->setCurrentIndex(0);

    // chooseDictFilePOP: the dictionary chooser, filled after start-up.
    m_chooseDictFilePOP = CreateControl<SafePopupMenu>({.name = QStringLiteral("chooseDictFilePOP"), .left = 37,
                                                        .top = 13, .width = 172, .height = 20, .initialParent = kStrip,
                                                        .textFont = kSystem, .lockLeft = true});
    m_chooseDictFilePOP->setCurrentIndex(0);

    // text(1) "In:" and text(0) "find words that:".
    CreateControl<text>({.name = QStringLiteral("text"), .index = 1, .left = 5, .top = 13, .width = 25, .height = 21,
                         .initialParent = kStrip, .text = Locales::kMainWDChooseDictFileLABEL(), .textFont = kSystem,
                         .textAlign = 2, .lockLeft = true});
    CreateControl<text>({.name = QStringLiteral("text"), .index = 0, .left = 205, .top = 12, .width = 116,
                         .height = 23, .initialParent = kStrip, .text = Locales::kMainWDFindWordsThatLABEL(),
                         .textFont = kSystem, .textAlign = 2, .lockLeft = true});

    // The links panel: the twelve link labels and the disclosure triangle,
    // open; it lies above the found-count label, whose row the triangle shares.
    createLinksPanel(foundCountLabel);

    // WorkingARROWS: the busy indicator, hidden between look-ups.
    m_WorkingARROWS = CreateControl<ChasingArrows>({.name = QStringLiteral("WorkingARROWS"), .left = 453, .top = 14,
                                                    .width = 16, .height = 16, .initialParent = kStrip,
                                                    .visible = false, .lockTop = true});

    // FindBTN: the default button, so Return in the search field presses it.
    m_FindBTN = CreateControl<QPushButton>({.name = QStringLiteral("FindBTN"), .left = 605, .top = 12, .width = 67,
                                            .height = 20, .initialParent = kStrip, .text = Locales::kMainWDFindBTN(),
                                            .textFont = kSystem, .isDefault = true, .lockRight = true});
    // A click leaves the keyboard in the search field, where the next word is typed.
    m_FindBTN->setFocusPolicy(Qt::TabFocus);

    // BorderLine(1) to (3): the window's left, bottom and right edges, hidden.
    {
        const QPoint origin(0, 0);
        placeLine(CreateControl<BorderLine>(lineDesign(1, {})), 0, 0, 0, 520, origin);
        placeLine(CreateControl<BorderLine>(lineDesign(2, {})), 0, 520, 680, 520, origin);
        placeLine(CreateControl<BorderLine>(lineDesign(3, {})), 680, 0, 680, 520, origin);
    }

    // ToolbarDict: the window's toolbar, above the content.
    {
        m_ToolbarDict = new QToolBar(this);
        m_ToolbarDict->setObjectName(QStringLiteral("ToolbarDict"));
        m_ToolbarDict->setProperty("Index", kNoIndex);
        m_ToolbarDict->setMovable(false);
        m_ToolbarDict->setFloatable(false);
        m_ToolbarDict->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        m_ToolbarDict->setIconSize(QSize(24, 24));
        m_ToolbarDict->toggleViewAction()->setEnabled(false);
        addToolBar(Qt::TopToolBarArea, m_ToolbarDict);
    }

    // BorderLine(0): the top edge, on the strip, hidden.
    placeLine(CreateControl<BorderLine>(lineDesign(0, kStrip)), 0, 0, 680, 0,
              m_controlGROUP->mapTo(Content(), QPoint(0, 0)));

    // theSearchTHREAD is the look-up controller's; the window's opening gives
    // it the database.
    LookupController::Parts lookUp;
    lookUp.searchField = m_FindWordFLD;
    lookUp.kindPopup = m_kindOfSearchPOP;
    lookUp.resultField = m_MainFLD;
    lookUp.foundLabel = AbbreviationsTEXTAt(0);
    lookUp.busyIndicator = m_WorkingARROWS;
    lookUp.toolbar = m_ToolbarDict;
    lookUp.context = &context;
    m_lookup->attach(lookUp, *this);

    bindControlEvents();
}

void MainWindow::bindControlEvents()
{
    // The links panel's mouse events and the triangle's Action: createLinksPanel.
    for (int index = 0; index <= 12; ++index) {
        AbbreviationsTEXT* label = AbbreviationsTEXTAt(index);
        BindOpen(label, [this, label](QObject*) { AbbreviationsTEXT_Open(label); });
    }
    BindEvent(m_FindWordFLD, &SelectAllEditField::GotFocus, "GotFocus", [this] { FindWordFLD_GotFocus(); });
    BindEvent(m_FindWordFLD, &SelectAllEditField::SelChange, "SelChange", [this] { FindWordFLD_SelChange(); });
    BindOpen(m_kindOfSearchPOP, [this](QObject*) { kindOfSearchPOP_Open(); });
    BindEvent(m_chooseDictFilePOP, &SafePopupMenu::Change, "Change", [this] { chooseDictFilePOP_Change(); });
    BindOpen(AbbreviationsTRIANGLE(), [this](QObject*) { AbbreviationsTRIANGLE_Open(); });
    BindEvent(m_WorkingARROWS, QEvent::Enter, [this](QObject*) { WorkingARROWS_MouseEnter(); });
    BindEvent(m_FindBTN, &QPushButton::clicked, "Action", [this] { FindBTN_Action(); });
    BindOpen(m_ToolbarDict, [this](QObject*) { ToolbarDict_Open(); });
    BindEvent(m_ToolbarDict, &QToolBar::actionTriggered, "Action",
              [this](QAction* item) { ToolbarDict_Action(item->objectName()); });
    m_controlGROUP->installEventFilter(this);   // MouseDown: a contextual click reports the busy indicator
    bindResultFieldClicks();
    // After a choice in a popup the user types the next word at once.
    // A click on a popup does not take the keyboard from the search field;
    // Tab still reaches it, and a popup reached by Tab keeps the keyboard
    // while its arrow keys step through the values.
    for (QComboBox* popup : {m_kindOfSearchPOP, static_cast<QComboBox*>(m_chooseDictFilePOP)}) {
        popup->setFocusPolicy(Qt::TabFocus);
        auto* steps = new PopupSteps(popup);
        connect(popup, &QComboBox::activated, m_FindWordFLD, [this, steps] {
            if (steps->stepping)
                return;
            m_FindWordFLD->setFocus();
            m_FindWordFLD->selectAll();
        });
    }
    TabOrder::followLayoutWhenShown(this);
}
