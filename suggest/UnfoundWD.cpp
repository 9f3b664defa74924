// Unfound-words window: design values, the list and its count, the click that
// starts a proposal, Clear List, and its remembered place and size.
#include "suggest/UnfoundWD.h"

#include "prefs/PrefKeys.h"
#include "prefs/PrefStringArray.h"
#include "prefs/ResultLook.h"
#include "prefs/TolvekPrefs.h"
#include "suggest/NewEntryWD.h"
#include "suggest/SuggestContext.h"
#include "suggest/SuggestionForm.h"
#include "ui/Locales.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

// The context's unfoundWords is a callable that may be unset. The result is then null, and every
// caller here skips its work.
std::shared_ptr<PrefStringArray> UnfoundWords()
{
    const SuggestContext& context = SuggestContext::current();
    return context.unfoundWords ? context.unfoundWords() : nullptr;
}

} // namespace

UnfoundWD* UnfoundWD::Instance()
{
    // Show runs on every call, so a repeated command brings up the window Window::Instance returns
    // instead of only fetching it.
    UnfoundWD* window = Window::Instance<UnfoundWD>();
    window->Show();
    return window;
}

QListWidget* UnfoundWD::ListBoxUnfoundWords() const
{
    return ControlAs<QListWidget>(QStringLiteral("ListBoxUnfoundWords"));
}

void UnfoundWD::Layout()
{
    SetTitle(Locales::kUnfoundTITLE());
    CloseOnEscape();
    SetMenuBar(SuggestContext::current().menuBar);
    // The minimum equals the design size, so the window can only grow from 250×350.
    ApplyDesign({.width = 250, .height = 350, .liveResize = false, .minWidth = 250, .minHeight = 350});
}

void UnfoundWD::_CreateControls0()
{
    // The list fills the top 324 of the 350 pixels. The clear button (top 328, 18 high) and the
    // count label share the bottom strip, which lockBottom keeps at the bottom and Event_Resized
    // keeps at 26 pixels.
    auto* list = CreateControl<QListWidget>({.name = QStringLiteral("ListBoxUnfoundWords"), .left = 0, .top = 0,
                                             .width = 250, .height = 324,
                                             .textFont = QStringLiteral("Lucida Grande"), .lockLeft = true});
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    BindEvent(list, &QListWidget::itemClicked, "CellClick",
              [this, list](QListWidgetItem* item) { ListBoxUnfoundWords_CellClick(list->row(item)); });
    auto* clear = CreateControl<QPushButton>({.name = QStringLiteral("ClearUnfoundedBTN"), .left = 9, .top = 328,
                                              .width = 90, .height = 18,
                                              .text = Locales::kUnfoundedWordsClearListBTN(),
                                              .textFont = QStringLiteral("SmallSystem"), .acceptFocus = false,
                                              .lockBottom = true});
    BindEvent(clear, &QPushButton::clicked, "Action", [this] { ClearUnfoundedBTN_Action(); });
    CreateControl<QLabel>({.name = QStringLiteral("LabelShowWords"), .left = 107, .top = 329, .width = 134,
                           .height = 16, .text = QString(), .textFont = QStringLiteral("SmallSystem"),
                           .textColor = QColor(0, 0, 0), .textAlign = 1, .lockBottom = true});
}

void UnfoundWD::AddMenuHandlers()
{
    AddMenuHandler(QStringLiteral("MenuFileClose"), [this] { return _MenuFileClose_Action(); });
}

void UnfoundWD::Event_EnableMenuItems()
{
    EnableMenuItems(*this, {"MenuFileClose"});
}

void UnfoundWD::Event_Open()
{
    const TolvekPrefs* prefs = SuggestContext::current().prefs;
    QListWidget* list = ListBoxUnfoundWords();
    if (prefs) {
        const ResultLook look = ResultLook::stored(prefs);
        SuggestionForm::setFont(list, look.font, look.size);
        // A stored top of 0 or less counts as never stored, and the window keeps its design place
        // and size; only a positive top restores all four values.
        if (prefs->getIntValue(PrefKeys::UnfoundedWordsTOP) > 0) {
            SetTop(prefs->getIntValue(PrefKeys::UnfoundedWordsTOP));
            SetLeft(prefs->getIntValue(PrefKeys::UnfoundedWordsLEFT));
            SetWidth(prefs->getIntValue(PrefKeys::UnfoundedWordsWIDTH));
            SetHeight(prefs->getIntValue(PrefKeys::UnfoundedWordsHEIGHT));
        }
    }
    // The stored words are appended in their stored order; without a word array the list stays
    // empty and the count shows 0.
    if (const auto words = UnfoundWords())
        list->addItems(words->arr);
    ShowCount();
}

void UnfoundWD::ListBoxUnfoundWords_CellClick(int row)
{
    QListWidgetItem* item = ListBoxUnfoundWords()->item(row);
    // A row with no item, such as one past the end, does nothing.
    if (!item)
        return;
    const QString word = item->text();
    // Opens or brings up the new-entry window and puts the clicked word in its headword field. The
    // translation and keys are emptied so no earlier proposal is mixed in.
    NewEntryWD* entry = NewEntryWD::Instance();
    SuggestionForm::setTextColor(entry->WordtoTranslate(), Qt::black);
    SuggestionForm::setTextColor(entry->WordTranslate(), Qt::black);
    SuggestionForm::setText(entry->WordtoTranslate(), word);
    SuggestionForm::setText(entry->WordTranslate(), QString());
    SuggestionForm::setText(entry->Keys(), QString());
}

void UnfoundWD::ClearUnfoundedBTN_Action()
{
    // The stored array is emptied through the shared pointer, then the widget, so the count
    // ShowCount reads drops to 0.
    if (const auto words = UnfoundWords())
        words->arr.clear();
    ListBoxUnfoundWords()->clear();
    ShowCount();
}

bool UnfoundWD::Event_CancelClose(bool)
{
    // Never cancels a close (it returns false); it only saves the place. Event_Close saves it too,
    // which writes the same four values again.
    StorePlace();
    return false;
}

void UnfoundWD::Event_Close()
{
    StorePlace();
}

void UnfoundWD::Event_Resized()
{
    QListWidget* list = ListBoxUnfoundWords();
    // The list keeps the full width and leaves 26 pixels for the bottom strip: a 300×400 content
    // area gives a 300×374 list.
    list->resize(Content()->width(), Content()->height() - 26);
}

bool UnfoundWD::_MenuFileClose_Action()
{
    Close();
    return false;
}

void UnfoundWD::StorePlace()
{
    if (TolvekPrefs* prefs = SuggestContext::current().prefs) {
        // Values are cast to qint32 so they are stored as integers, which Event_Open reads back
        // with getIntValue; with no prefs nothing is stored.
        prefs->setValue(PrefKeys::UnfoundedWordsTOP, qint32(Top()));
        prefs->setValue(PrefKeys::UnfoundedWordsLEFT, qint32(Left()));
        prefs->setValue(PrefKeys::UnfoundedWordsWIDTH, qint32(Width()));
        prefs->setValue(PrefKeys::UnfoundedWordsHEIGHT, qint32(Height()));
    }
}

void UnfoundWD::ShowCount()
{
    // Counts the rows in the widget, not the stored array: 12 rows show "12" followed by the
    // locale's label text.
    ControlAs<QLabel>(QStringLiteral("LabelShowWords"))
        ->setText(QString::number(ListBoxUnfoundWords()->count()) + Locales::kBuildDBWDRecordLABEL());
}
