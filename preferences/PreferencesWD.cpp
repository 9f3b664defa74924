// PreferencesWD: the window's design values and controls, the toolbar and its
// pages, and the window's own open, activate and close events.
#include "preferences/PreferencesWD.h"

#include "platform/window/ChasingArrows.h"
#include "platform/window/PagePanel.h"
#include "platform/window/PictureMask.h"
#include "platform/window/TabOrder.h"
#include "preferences/PreferencesRules.h"
#include "preferences/UpdateCheckContext.h"
#include "preferences/VersionCheckClass.h"
#include "prefs/PrefKeys.h"
#include "prefs/TolvekPrefs.h"
#include "ui/FormatString.h"
#include "ui/LabelForFocusObjBind.h"
#include "ui/Locales.h"
#include "ui/ProjectResources.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QToolBar>
#include <iterator>

namespace {

// One context is shared by every window of the program and filled by SetRunContext. As a
// function-local static it exists from its first use, so a read before SetRunContext finds null
// pointers and unset functions.
PreferencesContext& runContext()
{
    static PreferencesContext context;
    return context;
}

// Names passed as textFont to CreateControl. kPanel names the page panel, so controls created with
// it as initialParent start on that panel.
const QString kSystem = QStringLiteral("System");
const QString kSmallSystem = QStringLiteral("SmallSystem");
const QString kPanel = QStringLiteral("Panel");

// The pages in panel order, each with its toolbar button: the panel's page
// count, the buttons and the page a button shows all come from here.
struct PageEntry
{
    PreferencesWD::Page page;
    // Object name of the toolbar button. PrefToolbar_Action and ShowPage match buttons by it, so
    // each entry needs its own name.
    const char* name;
    // Caption, icon and mask are called when the toolbar opens, not when kPages is built.
    QString (*caption)();
    QPixmap* (*icon)();
    QPixmap* (*mask)();
};
// This order is the toolbar's order and the Ctrl+Tab order. PrefToolbar_Open relies on the button
// at index i belonging to kPages[i].
const PageEntry kPages[] = {
    {PreferencesWD::General, "General", Locales::kPrefWDTextOptionsGRP, ProjectResources::PrefsGeneralIcon,
     ProjectResources::PrefsGeneralMask},
    {PreferencesWD::Speech, "Speech", Locales::kPrefWDSpeechGRP, ProjectResources::SpeakerPict,
     ProjectResources::SpeakerMask},
    {PreferencesWD::Updates, "Update", Locales::kPrefWDVersionGRP, ProjectResources::UpdatePrefIcon,
     ProjectResources::UpdatePrefMask},
};

} // namespace

// Fills the whole rect, then paints four bands BorderWidth thick: top and left in TopLeftColor,
// then bottom and right in BottomRightColor. The bottom and right bands are drawn later, so they
// take the top-right and bottom-left corners.
PreferencesWD::PreviewRECT::PreviewRECT()
{
    SetPaint([this](QPainter& g) {
        const QRect r = rect();
        g.fillRect(r, FillColor);
        // No pen is set, so only the fills are drawn and no outline adds to the bands.
        g.setPen(Qt::NoPen);
        const int b = BorderWidth;
        g.fillRect(QRect(0, 0, r.width(), b), TopLeftColor);
        g.fillRect(QRect(0, 0, b, r.height()), TopLeftColor);
        g.fillRect(QRect(0, r.height() - b, r.width(), b), BottomRightColor);
        g.fillRect(QRect(r.width() - b, 0, b, r.height()), BottomRightColor);
    });
}

// Replaces the whole shared context. Windows built from then on take their context from it.
void PreferencesWD::SetRunContext(const PreferencesContext& context)
{
    runContext() = context;
}

const PreferencesContext& PreferencesWD::RunContext()
{
    return runContext();
}

// True when any open window is a PreferencesWD, found by checking every window with qobject_cast.
bool PreferencesWD::IsOpenNow()
{
    for (int i = 0; i < WindowCount(); ++i) {
        if (qobject_cast<PreferencesWD*>(WindowAt(i)))
            return true;
    }
    return false;
}

// The window's context is initialised from the shared run context, so SetRunContext belongs before
// any window is built.
PreferencesWD::PreferencesWD() : context(runContext()) {}

PreferencesWD::~PreferencesWD() = default;

// A fixed window 643 by 313 that cannot be resized or zoomed. Event_Open sets the title again with
// the application name filled in.
void PreferencesWD::Layout()
{
    SetTitle(Locales::kPreferencesWDTitle());
    ApplyDesign({.width = 643, .height = 313, .placement = 3, .frame = 1, .resizeable = false,
                 .maximizeButton = false, .zoomIcon = false, .liveResize = false});
}

// Builds the non-visual checker, the toolbar and the page panel first, because each page control
// below is created on the panel and then appended to a page. SetupBindings runs last because it
// looks controls up by name and index.
void PreferencesWD::_CreateControls0()
{
    // UpdateCheck: the Updates page's own checker, no visual part.
    m_UpdateCheck = new VersionCheckClass(this);
    // Owned by the window. Its error and update-available events go to the Updates page's
    // handlers.
    m_UpdateCheck->setObjectName(QStringLiteral("UpdateCheck"));
    m_UpdateCheck->setProperty("Index", kNoIndex);
    BindEvent(m_UpdateCheck, &VersionCheckClass::CallError, "CallError", [this](int code) { UpdateCheck_CallError(code); });
    BindEvent(m_UpdateCheck, &VersionCheckClass::CallUpdateAvailable, "CallUpdateAvailable",
              [this] { UpdateCheck_CallUpdateAvailable(); });

    // PrefToolbar: shown as the window's toolbar; its design place plays no part.
    m_PrefToolbar = new QToolBar(this);
    m_PrefToolbar->setObjectName(QStringLiteral("PrefToolbar"));
    m_PrefToolbar->setProperty("Index", kNoIndex);
    // The toolbar can't be moved or floated, and its toggle-view action is disabled, so the
    // toolbar can't be switched off through that action.
    m_PrefToolbar->setMovable(false);
    m_PrefToolbar->setFloatable(false);
    m_PrefToolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_PrefToolbar->setIconSize(QSize(32, 32));
    m_PrefToolbar->toggleViewAction()->setEnabled(false);
    AddToolbar(m_PrefToolbar);
    BindOpen(m_PrefToolbar, [this](QObject*) { PrefToolbar_Open(); });
    BindEvent(m_PrefToolbar, &QToolBar::actionTriggered, "Action",
              [this](QAction* item) { PrefToolbar_Action(item->objectName()); });

    m_Panel = CreateControl<PagePanel>({.name = kPanel, .left = 0, .top = 0, .width = 642, .height = 250});
    // One panel page per kPages entry, which makes three pages.
    m_Panel->SetPanelCount(int(std::size(kPages)));
    BindEvent(m_Panel, &PagePanel::Change, "Change", [this] { Panel_Change(); });
    BindOpen(m_Panel, [this](QObject*) { Panel_Open(); });
    // A page control is made on the panel, then moved onto its page.
    auto onPage = [this](QWidget* control, Page page) { m_Panel->Append(control, page); };

    m_CheckBTN = CreateControl<QPushButton>({.name = QStringLiteral("CheckBTN"), .left = 128, .top = 141, .width = 153,
                                             .height = 29, .initialParent = kPanel,
                                             .text = Locales::kPrefWDCheckBTN(), .textFont = kSystem,
                                             .acceptFocus = false});
    onPage(m_CheckBTN, Updates);
    // Starts the page's own check. setChecking then turns this button off until the check ends.
    BindEvent(m_CheckBTN, &QPushButton::clicked, "Action", [this] { CheckBTN_Action(); });

    // Restore, Cancel and Save are not appended to any page, unlike the page controls.
    m_RestoreButton = CreateControl<QPushButton>({.name = QStringLiteral("RestoreButton"), .left = 20, .top = 273,
                                                  .width = 190, .height = 20,
                                                  .text = Locales::kVersChecResWDrestoreBTN(), .textFont = kSystem});
    BindEvent(m_RestoreButton, &QPushButton::clicked, "Action", [this] { RestoreButton_Action(); });
    BindOpen(m_RestoreButton, [this](QObject*) { RestoreButton_Open(); });

    m_CancelBTN = CreateControl<QPushButton>({.name = QStringLiteral("CancelBTN"), .left = 440, .top = 273,
                                              .width = 90, .height = 20, .text = Locales::kPrefWDCancelBTN(),
                                              .textFont = kSystem, .isCancel = true});
    BindEvent(m_CancelBTN, &QPushButton::clicked, "Action", [this] { CancelBTN_Action(); });

    m_SaveBTN = CreateControl<QPushButton>({.name = QStringLiteral("SaveBTN"), .left = 542, .top = 273, .width = 80,
                                            .height = 20, .text = Locales::kPrefWDSaveBTN(), .textFont = kSystem,
                                            .isDefault = true});
    BindEvent(m_SaveBTN, &QPushButton::clicked, "Action", [this] { SaveBTN_Action(); });

    m_LastCheckTEXT = CreateControl<QLabel>({.name = QStringLiteral("LastCheckTEXT"), .left = 300, .top = 141,
                                             .width = 210, .height = 51, .initialParent = kPanel, .text = QString(),
                                             .textFont = kSmallSystem, .textSize = 11, .multiLine = true});
    onPage(m_LastCheckTEXT, Updates);

    // Hidden until setChecking(true) shows it beside Check Now.
    m_ChasingArrows1 = CreateControl<ChasingArrows>({.name = QStringLiteral("ChasingArrows1"), .left = 265,
                                                     .top = 182, .width = 16, .height = 16,
                                                     .initialParent = kPanel, .visible = false});
    onPage(m_ChasingArrows1, Updates);

    m_AllowCHK = CreateControl<QCheckBox>({.name = QStringLiteral("AllowCHK"), .left = 128, .top = 28, .width = 304,
                                           .height = 20, .initialParent = kPanel,
                                           .text = Locales::kPrefWDAllowCHK(), .textFont = kSystem});
    // Starts unchecked. RefreshControls sets it from the stored choice each time the window is
    // activated.
    m_AllowCHK->setChecked(false);
    onPage(m_AllowCHK, Updates);

    // The three static texts named "text" are told apart by index: 0 is the speed label, 1 the
    // voices label and 2 this description.
    auto* description = CreateControl<text>({.name = QStringLiteral("text"), .index = 2, .left = 149, .top = 56,
                                             .width = 356, .height = 73, .initialParent = kPanel,
                                             .text = Locales::kPrefWDDescriptTEXT(), .textFont = kSmallSystem,
                                             .multiLine = true});
    onPage(description, Updates);

    m_SpeechVoicesLIST = CreateControl<QListWidget>({.name = QStringLiteral("SpeechVoicesLIST"), .left = 67,
                                                     .top = 40, .width = 239, .height = 143,
                                                     .initialParent = kPanel, .textFont = kSystem, .textSize = 12});
    // Allows one voice at a time, which selectedVoiceRow relies on.
    m_SpeechVoicesLIST->setSelectionMode(QAbstractItemView::SingleSelection);
    m_SpeechVoicesLIST->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_SpeechVoicesLIST->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_SpeechVoicesLIST->setDragEnabled(false);
    onPage(m_SpeechVoicesLIST, Speech);

    auto* voices = CreateControl<text>({.name = QStringLiteral("text"), .index = 1, .left = 67, .top = 17,
                                        .width = 239, .height = 20, .initialParent = kPanel,
                                        .text = Locales::kPrefWDVoiceLABEL(), .textFont = kSmallSystem});
    onPage(voices, Speech);

    m_SpeechSpeedSLIDE = CreateControl<QSlider>({.name = QStringLiteral("SpeechSpeedSLIDE"), .left = 321,
                                                 .top = 117, .width = 230, .height = 16, .initialParent = kPanel});
    m_SpeechSpeedSLIDE->setOrientation(Qt::Horizontal);
    // Range is 1 to 350, starting at 175. With tracking off, the value changes only when the
    // handle is released.
    m_SpeechSpeedSLIDE->setRange(1, 350);
    m_SpeechSpeedSLIDE->setValue(PreferencesRules::kDefaultRate);
    m_SpeechSpeedSLIDE->setSingleStep(1);
    m_SpeechSpeedSLIDE->setPageStep(20);
    m_SpeechSpeedSLIDE->setTracking(false);
    onPage(m_SpeechSpeedSLIDE, Speech);

    auto* speed = CreateControl<text>({.name = QStringLiteral("text"), .index = 0, .left = 321, .top = 85,
                                       .width = 230, .height = 20, .initialParent = kPanel,
                                       .text = Locales::kPrefWDSpeedLABEL(), .textFont = kSmallSystem});
    onPage(speed, Speech);

    // Same left and width as the slider, so the ticks stand under it. At width 230,
    // SpeedTickPositions gives 13 ticks from 7 to 223.
    auto* ticks = CreateControl<Canvas>({.name = QStringLiteral("SpeechSpeedNOTCH"), .left = 321, .top = 141,
                                         .width = 230, .height = 8, .initialParent = kPanel, .acceptFocus = false});
    ticks->SetEraseBackground(true);
    ticks->SetPaint([this](QPainter& g) { SpeechSpeedNOTCH_Paint(g); });
    onPage(ticks, Speech);

    // A sunken line between the panel and the buttons below it.
    auto* separator = CreateControl<QFrame>({.name = QStringLiteral("Separator1"), .left = 5, .top = 257,
                                             .width = 632, .height = 4});
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);

    m_TryBTN = CreateControl<QPushButton>({.name = QStringLiteral("TryBTN"), .left = 466, .top = 161, .width = 85,
                                           .height = 22, .initialParent = kPanel, .text = Locales::kPrefWDTryBTN(),
                                           .textFont = kSystem, .acceptFocus = false});
    onPage(m_TryBTN, Speech);
    BindEvent(m_TryBTN, &QPushButton::clicked, "Action", [this] { TryBTN_Action(); });

    // Left empty here. fillGeneralPage fills it the first time the General page is on view.
    m_FontsPOPUP = CreateControl<QComboBox>({.name = QStringLiteral("FontsPOPUP"), .left = 273, .top = 34,
                                             .width = 131, .height = 19, .initialParent = kPanel,
                                             .textFont = kSystem, .lockTop = true});
    onPage(m_FontsPOPUP, General);
    BindEvent(m_FontsPOPUP, &QComboBox::currentIndexChanged, "Change", [this] { FontsPOPUP_Change(); });

    m_SizePOPUP = CreateControl<QComboBox>({.name = QStringLiteral("SizePOPUP"), .left = 273, .top = 66,
                                            .width = 76, .height = 20, .initialParent = kPanel,
                                            .textFont = kSystem, .lockTop = true});
    // Fixed size choices. fillGeneralPage selects the stored size among them by its text.
    for (const char* size : {"8", "9", "10", "12", "13", "14", "16", "18", "24", "36"})
        m_SizePOPUP->addItem(QString::fromLatin1(size));
    // No size row is selected until fillGeneralPage picks one.
    m_SizePOPUP->setCurrentIndex(-1);
    onPage(m_SizePOPUP, General);
    BindEvent(m_SizePOPUP, &QComboBox::currentIndexChanged, "Change", [this] { SizePOPUP_Change(); });

    // The box and the text share the design place at left 152, top 114, 239 wide.
    // UpdateTextPreview repeats that place as its design box, so moving one means moving the
    // other.
    auto* box = CreateControl<PreviewRECT>({.name = QStringLiteral("PreviewRECT"), .index = 0, .left = 152,
                                            .top = 114, .width = 239, .height = 30, .initialParent = kPanel});
    onPage(box, General);
    // Its colours come from the window's palette when it opens.
    BindOpen(box, [this](QObject*) { PreviewRECT_Open(); });

    m_PreviewTEXT = CreateControl<PreviewTEXT>({.name = QStringLiteral("PreviewTEXT"), .index = 0, .left = 152,
                                                .top = 114, .width = 239, .height = 31, .initialParent = kPanel,
                                                .text = QString(), .textFont = kSystem, .textSize = 12,
                                                .textAlign = 1});
    onPage(m_PreviewTEXT, General);

    // The labels at index 0 and 1 are found by those indexes in SetupBindings.
    auto* showAs = CreateControl<AccKeyTEXT>({.name = QStringLiteral("AccKeyTEXT"), .index = 0, .left = 110,
                                              .top = 33, .width = 149, .height = 21, .initialParent = kPanel,
                                              .text = Locales::kPrefWDShowTextAsTEXT(), .textFont = kSystem,
                                              .textSize = 13, .textAlign = 2, .lockTop = true});
    onPage(showAs, General);

    auto* size = CreateControl<AccKeyTEXT>({.name = QStringLiteral("AccKeyTEXT"), .index = 1, .left = 110,
                                            .top = 66, .width = 149, .height = 20, .initialParent = kPanel,
                                            .text = Locales::kPrefWDShowTextSizeTEXT(), .textFont = kSystem,
                                            .textSize = 13, .textAlign = 2, .lockTop = true});
    onPage(size, General);

    SetupBindings();
}

// Looks up the two AccKeyTEXT labels by index. It binds label 0 to the font popup and label 1 to
// the size popup.
void PreferencesWD::SetupBindings()
{
    // Each binding belongs to its label from here on.
    (new LabelForFocusObjBind)->bind(ControlAs<AccKeyActionStaticText>(QStringLiteral("AccKeyTEXT"), 0), m_FontsPOPUP);
    (new LabelForFocusObjBind)->bind(ControlAs<AccKeyActionStaticText>(QStringLiteral("AccKeyTEXT"), 1), m_SizePOPUP);
}

// Builds the page buttons from kPages into an exclusive group and adds the keyboard page keys. It
// then checks the button of the stored page.
void PreferencesWD::PrefToolbar_Open()
{
    // One pushed button at a time: a click pushes its own and releases the others.
    auto* group = new QActionGroup(m_PrefToolbar);
    group->setExclusive(true);
    QList<QAction*> buttons;
    for (const PageEntry& item : kPages) {
        auto* button = new QAction(item.caption(), m_PrefToolbar);
        button->setObjectName(QString::fromLatin1(item.name));
        QPixmap* icon = item.icon();
        // The mask is drawn into the icon first. A null or empty icon leaves the button with its
        // caption alone.
        DrawMaskInto(icon, item.mask());
        if (icon && !icon->isNull())
            button->setIcon(QIcon(*icon));
        button->setCheckable(true);
        group->addAction(button);
        buttons << button;
    }
    // Added to the toolbar only after every button is grouped, in kPages order.
    for (QAction* button : std::as_const(buttons))
        m_PrefToolbar->addAction(button);
    // The pages by keyboard: Tab reaches their buttons, and Ctrl+Tab,
    // Ctrl+PgDn (Ctrl+Shift+Tab, Ctrl+PgUp) go to the next (previous) page,
    // as in a tabbed dialog.
    TabOrder::reachToolbar(m_PrefToolbar);
    // Tab goes through the page on view as it is read (Check Now after its check box).
    TabOrder::followLayoutWhenShown(this);
    // Makes one window-wide shortcut action that moves step pages from the page on view. It
    // triggers that page's button, so the page change takes the same path as a click.
    const auto pageKeys = [this, buttons](const QList<QKeySequence>& keys, int step) {
        auto* keyAction = new QAction(this);
        keyAction->setShortcuts(keys);
        keyAction->setShortcutContext(Qt::WindowShortcut);
        addAction(keyAction);
        connect(keyAction, &QAction::triggered, this, [this, buttons, step] {
            // Finds the button index of the page on view. If no entry matches, the index stays 0.
            qsizetype on = 0;
            for (qsizetype i = 0; i < buttons.size(); ++i)
                if (kPages[i].page == m_Panel->Value())
                    on = i;
            // Adding the size before the modulo keeps the index from going negative. On button 0
            // with step −1, (0 − 1 + 3) % 3 = 2, the last page.
            buttons.at((on + step + buttons.size()) % buttons.size())->trigger();
        });
    };
    pageKeys({QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)}, 1);
    // Ctrl+Shift+Tab can arrive as Backtab, so both forms are listed.
    pageKeys({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab),
              QKeySequence(Qt::CTRL | Qt::Key_PageUp)},
             -1);
    // Checks the stored page's button. setChecked doesn't trigger the button, so the page itself
    // is set by Event_Open. A stored page that matches no entry leaves no button checked.
    const int n = context.prefs ? context.prefs->getIntValue(PrefKeys::LastPanel) : 0;
    for (qsizetype i = 0; i < buttons.size(); ++i)
        if (kPages[i].page == n)
            buttons.at(i)->setChecked(true);
}

// Shows the page whose entry name matches the triggered button, makes Restore visible and resets
// its text. An unknown name changes nothing.
void PreferencesWD::PrefToolbar_Action(const QString& itemName)
{
    for (const PageEntry& entry : kPages) {
        if (itemName == QLatin1String(entry.name)) {
            m_RestoreButton->setVisible(true);
            m_RestoreButton->setText(Locales::kVersChecResWDrestoreBTN());
            m_Panel->SetValue(entry.page);
            return;
        }
    }
}

void PreferencesWD::Panel_Open()
{
    // The panel opens on General, and Event_Open then moves it to the stored page.
    m_Panel->SetValue(General);
}

void PreferencesWD::Event_Open()
{
    // The title comes from Locales with the update context's application name filled in.
    SetTitle(FormatString(Locales::kPreferencesWDTitle(), QStringLiteral("a"),
                                   UpdateCheckContext::current().ApplicationName));
    // The voices list and the rate are loaded here, once, when the window opens.
    LoadInitialSpeechPref();
    // A stored page outside the panel's leaves the General page on view.
    m_Panel->SetValue(context.prefs ? context.prefs->getIntValue(PrefKeys::LastPanel) : 0);
    // Setting the page already on view raises no change, so the General page
    // is filled here when the window opens on it.
    Panel_Change();
}

void PreferencesWD::Event_Activate()
{
    // The Updates page's box and status line are read again from the store each time the window is
    // activated.
    RefreshControls();
}

void PreferencesWD::showWithPanel(int)
{
    // The panel argument plays no part. The window opens modal on the page that Event_Open picks.
    ShowModal();
}

// Shows the window and triggers the toolbar button of the page asked for, so the page changes as
// it would on a click. It then puts focus on that page's first control.
void PreferencesWD::ShowPage(Page page)
{
    Show();
    for (const PageEntry& entry : kPages) {
        if (entry.page != page)
            continue;
        for (QAction* button : m_PrefToolbar->actions()) {
            if (button->objectName() == QLatin1String(entry.name))
                button->trigger();
        }
    }
    // Focus goes to the check box on Updates, the voices list on Speech, and the font popup on any
    // other page.
    QWidget* first = page == Updates ? static_cast<QWidget*>(m_AllowCHK)
                     : page == Speech ? static_cast<QWidget*>(m_SpeechVoicesLIST)
                                      : static_cast<QWidget*>(m_FontsPOPUP);
    first->setFocus(Qt::OtherFocusReason);
}
