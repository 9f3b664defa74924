// SelectDictionariesWD: design values, the check-box list and its buttons.
#include "mainwindow/SelectDictionariesWD.h"

#include "lookup/BooksTable.h"
#include "lookup/EIdb.h"
#include "mainwindow/LookupCaptions.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/MainWindowLog.h"
#include "platform/core/GuardedCall.h"
#include "platform/window/ListBox.h"
#include "ui/Locales.h"

#include <QFrame>
#include <QPushButton>
#include <algorithm>

namespace {

const QString kSeparator = QStringLiteral("-");

ControlDesign button(const char* name, int left, int top, const QString& caption)
{
    ControlDesign d;
    d.name = QString::fromLatin1(name);
    d.left = left;
    d.top = top;
    d.width = (left == 300) ? 80 : 90;
    d.height = 20;
    d.textFont = QStringLiteral("System");
    d.text = caption;
    return d;
}

} // namespace

void SelectDictionariesWD::Layout()
{
    SetTitle(Locales::kSelectDictionariesWDTITLE());
    WindowDesign d;
    d.frame = 8;
    d.placement = 1;
    d.width = 400;
    d.height = 300;
    d.resizeable = false;
    d.minWidth = 64;
    d.minHeight = 64;
    d.maxWidth = 32000;
    d.maxHeight = 32000;
    d.closeButton = true;
    d.minimizeButton = true;
    d.maximizeButton = true;
    d.menuBarVisible = false;
    d.visible = true;
    ApplyDesign(d);
}

void SelectDictionariesWD::_CreateControls0()
{
    {
        ControlDesign d;
        d.name = QStringLiteral("DictionariesLIST");
        d.left = 20;
        d.top = 18;
        d.width = 260;
        d.height = 205;
        d.textFont = QStringLiteral("System");
        d.acceptFocus = false;   // no focus ring
        m_DictionariesLIST = CreateControl<ListBox>(d);
        m_DictionariesLIST->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        m_DictionariesLIST->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_DictionariesLIST->setSelectionMode(QAbstractItemView::SingleSelection);
        m_DictionariesLIST->DefaultRowHeight = 20;
    }
    {
        ControlDesign d = button("OkBTN", 290, 260, Locales::kSelectDictionariesWDOkLABEL());
        d.isDefault = true;
        m_OkBTN = CreateControl<QPushButton>(d);
    }
    {
        ControlDesign d = button("CancelBTN", 188, 260, Locales::kSelectDictionariesWDCancelLABEL());
        d.isCancel = true;
        m_CancelBTN = CreateControl<QPushButton>(d);
    }
    {
        ControlDesign d = button("SelectAllBTN", 300, 18, Locales::kSelectDictionariesWDSelectAllLABEL());
        d.acceptFocus = false;
        m_SelectAllBTN = CreateControl<QPushButton>(d);
    }
    {
        ControlDesign d = button("DeselectAllBTN", 300, 52, Locales::kSelectDictionariesWDDeselectAllLABEL());
        d.acceptFocus = false;
        m_DeselectAllBTN = CreateControl<QPushButton>(d);
    }
    {
        ControlDesign d;
        d.name = QStringLiteral("Separator1");
        d.left = 20;
        d.top = 233;
        d.width = 360;
        d.height = 18;
        auto* line = CreateControl<QFrame>(d);
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
    }

    BindEvent(m_DictionariesLIST, QStringLiteral("Open"), [this](QObject*) { DictionariesLIST_Open(); });
    m_DictionariesLIST->CellClick = [this](int row, int column, int x, int y, Qt::KeyboardModifiers modifiers) {
        bool claimed = true;
        GuardedCall(lcMainWindow(), QStringLiteral("DictionariesLIST_CellClick"), [&] {
            claimed = DictionariesLIST_CellClick(row, column, x, y, modifiers.testFlag(Qt::AltModifier));
        });
        return claimed;
    };
    m_DictionariesLIST->CellTextPaint = [this](QPainter& g, int row, int column, int x, int y) {
        return DictionariesLIST_CellTextPaint(g, row, column, x, y);
    };
    BindEvent(m_OkBTN, QStringLiteral("Action"), [this](QObject*) { OkBTN_Action(); });
    BindEvent(m_CancelBTN, QStringLiteral("Action"), [this](QObject*) { CancelBTN_Action(); });
    BindEvent(m_SelectAllBTN, QStringLiteral("Action"), [this](QObject*) { SelectAllBTN_Action(); });
    BindEvent(m_DeselectAllBTN, QStringLiteral("Action"), [this](QObject*) { DeselectAllBTN_Action(); });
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
    QStringList names;
    if (w && w->theDatabase)
        w->theDatabase->booksT->getList(names, RecIDs, DictionaryCaptions());
    for (qsizetype i = 0; i < names.size(); ++i) {
        m_DictionariesLIST->AddRow(names.at(i));
        if (names.at(i) == kSeparator)
            m_DictionariesLIST->SetPlainBlankCell(int(i));
        else
            ++nDics;
    }
    const QList<qint32> selected = w ? w->selectedDictionaries() : QList<qint32>();
    if (selected.isEmpty()) {
        setAllSelection(true);
    } else {
        for (qint32 id : selected) {
            const qsizetype row = RecIDs.indexOf(id);
            if (row >= 0 && row < m_DictionariesLIST->ListCount())
                m_DictionariesLIST->SetCellCheck(int(row), true);
        }
    }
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
    if (optionDown)
        setAllSelection(!m_DictionariesLIST->CellCheck(row));
    else if (isDictionaryRow(row))
        m_DictionariesLIST->SetCellCheck(row, !m_DictionariesLIST->CellCheck(row));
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
    m_OkBTN->setEnabled(false);
}

void SelectDictionariesWD::OkBTN_Action()
{
    QList<qint32> ticked;
    if (CountSelected() < nDics) {
        for (int row = 0; row < RecIDs.size() && row < m_DictionariesLIST->ListCount(); ++row) {
            if (m_DictionariesLIST->CellCheck(row) && isDictionaryRow(row))
                ticked.append(RecIDs.at(row));
        }
        std::sort(ticked.begin(), ticked.end());
    }
    if (myWin) {
        myWin->setSelectedDictionaries(ticked);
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
