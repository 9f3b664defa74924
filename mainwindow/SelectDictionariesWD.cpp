// SelectDictionariesWD: design values, the check-box list and its buttons.
#include "mainwindow/SelectDictionariesWD.h"

#include "lookup/BooksTable.h"
#include "lookup/EIdb.h"
#include "mainwindow/LookupCaptions.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/MainWindowLog.h"
#include "platform/core/GuardedCall.h"
#include "platform/window/ListBox.h"
#include "platform/window/TabOrder.h"
#include "ui/Locales.h"

#include <QFrame>
#include <QPushButton>
#include <algorithm>

namespace {

// A list row whose text equals kSeparator is a divider: it gets no check box, is never ticked by
// the bulk actions, and is left out of every count.
const QString kSeparator = QStringLiteral("-");
const QString kSystem = QStringLiteral("System");

} // namespace

void SelectDictionariesWD::Layout()
{
    SetTitle(Locales::kSelectDictionariesWDTITLE());
    // The dialog has a fixed size, and every control below sits at absolute pixel positions inside
    // it.
    ApplyDesign({.width = 400, .height = 300, .placement = 1, .frame = 8, .resizeable = false, .menuBarVisible = false});
}

void SelectDictionariesWD::_CreateControls0()
{
    // No focus ring on the list.
    m_DictionariesLIST = CreateControl<ListBox>({.name = QStringLiteral("DictionariesLIST"), .left = 20, .top = 18,
                                                 .width = 260, .height = 205, .textFont = kSystem,
                                                 .acceptFocus = false});
    m_DictionariesLIST->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_DictionariesLIST->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_DictionariesLIST->setSelectionMode(QAbstractItemView::SingleSelection);
    m_DictionariesLIST->DefaultRowHeight = 20;
    // Still no focus on a click, but Tab reaches the list and Space ticks its current row.
    m_DictionariesLIST->setFocusPolicy(Qt::TabFocus);

    // Ok is the default button and Cancel the cancel button; both use the System face like the
    // rest.
    m_OkBTN = CreateControl<QPushButton>({.name = QStringLiteral("OkBTN"), .left = 290, .top = 260, .width = 90,
                                          .height = 20, .text = Locales::kSelectDictionariesWDOkLABEL(),
                                          .textFont = kSystem, .isDefault = true});
    m_CancelBTN = CreateControl<QPushButton>({.name = QStringLiteral("CancelBTN"), .left = 188, .top = 260,
                                              .width = 90, .height = 20,
                                              .text = Locales::kSelectDictionariesWDCancelLABEL(),
                                              .textFont = kSystem, .isCancel = true});
    m_SelectAllBTN = CreateControl<QPushButton>({.name = QStringLiteral("SelectAllBTN"), .left = 300, .top = 18,
                                                 .width = 80, .height = 20,
                                                 .text = Locales::kSelectDictionariesWDSelectAllLABEL(),
                                                 .textFont = kSystem, .acceptFocus = false});
    m_DeselectAllBTN = CreateControl<QPushButton>({.name = QStringLiteral("DeselectAllBTN"), .left = 300, .top = 52,
                                                   .width = 80, .height = 20,
                                                   .text = Locales::kSelectDictionariesWDDeselectAllLABEL(),
                                                   .textFont = kSystem, .acceptFocus = false});

    // Sunken horizontal rule in the gap between the list's bottom edge and the Ok and Cancel row.
    auto* line = CreateControl<QFrame>(
        {.name = QStringLiteral("Separator1"), .left = 20, .top = 233, .width = 360, .height = 18});
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    BindOpen(m_DictionariesLIST, [this](QObject*) { DictionariesLIST_Open(); });
    m_DictionariesLIST->CellClick = [this](int row, int column, int x, int y, Qt::KeyboardModifiers modifiers) {
        // claimed starts true, so the click still counts as handled if the guarded call never
        // reaches the assignment.
        bool claimed = true;
        GuardedCall(lcMainWindow(), QStringLiteral("DictionariesLIST_CellClick"), [&] {
            // Alt stands for Option; many window managers take Alt-click for
            // moving the window, so Ctrl-click does the same.
            const bool optionDown = modifiers & (Qt::AltModifier | Qt::ControlModifier);
            claimed = DictionariesLIST_CellClick(row, column, x, y, optionDown);
        });
        return claimed;
    };
    // Answers true only for divider rows and draws nothing itself.
    m_DictionariesLIST->CellTextPaint = [this](QPainter& g, int row, int column, int x, int y) {
        return DictionariesLIST_CellTextPaint(g, row, column, x, y);
    };
    BindEvent(m_OkBTN, &QPushButton::clicked, "Action", [this] { OkBTN_Action(); });
    BindEvent(m_CancelBTN, &QPushButton::clicked, "Action", [this] { CancelBTN_Action(); });
    BindEvent(m_SelectAllBTN, &QPushButton::clicked, "Action", [this] { SelectAllBTN_Action(); });
    BindEvent(m_DeselectAllBTN, &QPushButton::clicked, "Action", [this] { DeselectAllBTN_Action(); });
    TabOrder::followLayoutWhenShown(this);
}

bool SelectDictionariesWD::DictionariesLIST_CellTextPaint(QPainter& g, int row, int column, int x, int y)
{
    Q_UNUSED(g);
    Q_UNUSED(column);
    Q_UNUSED(x);
    Q_UNUSED(y);
    return m_DictionariesLIST->Cell(row) == kSeparator;
}

void SelectDictionariesWD::DictionariesLIST_Open()
{
    m_DictionariesLIST->SetCheckBoxColumn(true);
}

void SelectDictionariesWD::prompt(MainWindow* w)
{
    // The list's Open makes column 0 check boxes; it runs at the first Show,
    // which comes only once the list is complete.
    m_DictionariesLIST->SetCheckBoxColumn(true);
    // Rows are matched to RecIDs by index here and in OkBTN_Action, so getList must give one id
    // per name, dividers included.
    QStringList names;
    if (w && w->theDatabase)
        w->theDatabase->booksT->getList(names, RecIDs, DictionaryCaptions());
    for (qsizetype i = 0; i < names.size(); ++i) {
        m_DictionariesLIST->AddRow(names.at(i));
        // nDics counts only dictionary rows, which OkBTN_Action compares with the ticked count.
        if (names.at(i) == kSeparator)
            m_DictionariesLIST->SetPlainBlankCell(int(i));
        else
            ++nDics;
    }
    const QList<qint32> selected = w ? w->selectedDictionaries() : QList<qint32>();
    // An empty selection stands for all dictionaries, the same empty list OkBTN_Action stores when
    // every one is ticked.
    if (selected.isEmpty()) {
        setAllSelection(true);
    } else {
        for (qint32 id : selected) {
            // Ids that match no row (indexOf gives -1) are skipped.
            const qsizetype row = RecIDs.indexOf(id);
            if (row >= 0 && row < m_DictionariesLIST->ListCount())
                m_DictionariesLIST->SetCellCheck(int(row), true);
        }
    }
    // Set before showing, so Ok and Cancel can reach the window.
    myWin = w;
    ShowWithin(w);
}

bool SelectDictionariesWD::isDictionaryRow(int row) const
{
    return m_DictionariesLIST->Cell(row) != kSeparator;
}

void SelectDictionariesWD::setAllSelection(bool value)
{
    for (int row = 0; row < m_DictionariesLIST->ListCount(); ++row) {
        if (isDictionaryRow(row))
            m_DictionariesLIST->SetCellCheck(row, value);
    }
}

qint32 SelectDictionariesWD::CountSelected() const
{
    qint32 n = 0;
    for (int row = 0; row < RecIDs.size() && row < m_DictionariesLIST->ListCount(); ++row) {
        if (m_DictionariesLIST->CellCheck(row) && isDictionaryRow(row))
            ++n;
    }
    return n;
}

bool SelectDictionariesWD::DictionariesLIST_CellClick(int row, int column, int x, int y, bool optionDown)
{
    Q_UNUSED(column);
    Q_UNUSED(x);
    Q_UNUSED(y);
    // Option-click sets every dictionary row to the opposite of the clicked row's state. If the
    // clicked row is ticked, all are unticked.
    if (optionDown)
        setAllSelection(!m_DictionariesLIST->CellCheck(row));
    else if (isDictionaryRow(row))
        m_DictionariesLIST->SetCellCheck(row, !m_DictionariesLIST->CellCheck(row));
    // Ok stays enabled only while at least one dictionary is ticked.
    m_OkBTN->setEnabled(CountSelected() > 0);
    return true;
}

void SelectDictionariesWD::SelectAllBTN_Action()
{
    setAllSelection(true);
    m_OkBTN->setEnabled(true);
}

void SelectDictionariesWD::DeselectAllBTN_Action()
{
    setAllSelection(false);
    // Nothing is ticked after this, so Ok stays disabled until a click ticks a row again.
    m_OkBTN->setEnabled(false);
}

void SelectDictionariesWD::OkBTN_Action()
{
    QList<qint32> ticked;
    // With all nDics ticked, ticked stays empty, meaning all. Otherwise the ticked ids are sorted:
    // 12, 4, 9 becomes 4, 9, 12.
    if (CountSelected() < nDics) {
        for (int row = 0; row < RecIDs.size() && row < m_DictionariesLIST->ListCount(); ++row) {
            if (m_DictionariesLIST->CellCheck(row) && isDictionaryRow(row))
                ticked.append(RecIDs.at(row));
        }
        std::sort(ticked.begin(), ticked.end());
    }
    if (myWin) {
        myWin->setSelectedDictionaries(ticked);
        // The popup is refreshed after the selection is stored; Cancel refreshes it as well,
        // leaving the selection unchanged.
        myWin->setChooseFileDictPopSelection();
    }
    Close();
}

void SelectDictionariesWD::CancelBTN_Action()
{
    if (myWin)
        myWin->setChooseFileDictPopSelection();
    Close();
}
