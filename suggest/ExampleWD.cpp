// Example window: design values, the samples, docking beside the new-entry
// window and remembering its place.
#include "suggest/ExampleWD.h"

#include "platform/window/Canvas.h"
#include "platform/window/TabOrder.h"
#include "prefs/PrefKeys.h"
#include "prefs/ResultLook.h"
#include "prefs/TolvekPrefs.h"
#include "suggest/NewEntryWD.h"
#include "suggest/SuggestContext.h"
#include "suggest/SuggestionForm.h"
#include "ui/Locales.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

namespace {

// Set at the end of Event_Open and cleared in Event_Close only while it still points to this
// window. Being a QPointer, it also turns null once the window is destroyed. A window still inside
// its own Event_Open is not yet reported by OpenInstance.
QPointer<ExampleWD> s_openExample;

const QColor kLabelGrey(127, 127, 127);

// Makes a sample field read-only with no scroll bars and gives it a white ground and black text,
// whatever the platform palette says, so it matches the white inside of the panel. It returns the
// same pointer, so it can wrap CreateControl directly.
QPlainTextEdit* sampleField(QPlainTextEdit* field)
{
    field->setReadOnly(true);
    field->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    field->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab moves on to the next control instead of staying in the field, so the window's tab order
    // also passes through the samples.
    field->setTabChangesFocus(true);
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    field->setPalette(palette);
    return field;
}

} // namespace

// Show and the keys check run only when the window is not open yet. An open window is returned
// untouched, wherever it stands.
ExampleWD* ExampleWD::Instance()
{
    ExampleWD* window = Window::Instance<ExampleWD>();
    if (!window->IsOpen()) {
        window->Show();
        // Must come after Show, because KeepKeysInView does nothing for a hidden window.
        window->KeepKeysInView();
    }
    return window;
}

ExampleWD* ExampleWD::OpenInstance()
{
    return s_openExample;
}

ExampleWD::Sample ExampleWD::SampleFor(const QString& dictionary)
{
    return EntrySamples::sampleFor(SuggestContext::current().editionCode, dictionary);
}

// The edition is read once and used for the sample and both labels. The keys label keeps its fixed
// text; only the word and translation labels vary by dictionary.
void ExampleWD::ShowSample(const QString& dictionary)
{
    const QString edition = SuggestContext::current().editionCode;
    const Sample sample = EntrySamples::sampleFor(edition, dictionary);
    SuggestionForm::setText(WordtoTranslate(), sample.word);
    SuggestionForm::setText(WordTranslate(), sample.translation);
    SuggestionForm::setText(Keys(), sample.keys);
    ControlAs<QLabel>(QStringLiteral("WordtoTranslateLabel"))->setText(EntrySamples::entryLabel(edition, dictionary));
    ControlAs<QLabel>(QStringLiteral("WordTranslateLabel"))
        ->setText(EntrySamples::translationLabel(edition, dictionary));
}

void ExampleWD::Layout()
{
    SetTitle(Locales::kNewEntryWDexampleBTNCaption());
    CloseOnEscape();
    // Shown beside the new-entry window, the example leaves the keyboard
    // in it: its samples are to be read, not typed in.
    setAttribute(Qt::WA_ShowWithoutActivating);
    ApplyDesign({.width = 300, .height = 445, .frame = 3, .resizeable = false, .maximizeButton = false,
                 .liveResize = false});
}

void ExampleWD::_CreateControls0()
{
    const QString system = QStringLiteral("System");
    auto* sfondo = CreateControl<Canvas>({.name = QStringLiteral("Sfondo"), .left = 12, .top = 46, .width = 276,
                                          .height = 379, .acceptFocus = false});
    sfondo->SetEraseBackground(true);
    sfondo->SetPaint([this](QPainter& g) { Sfondo_Paint(g); });
    const QString panel = QStringLiteral("Sfondo");
    sampleField(CreateControl<QPlainTextEdit>({.name = QStringLiteral("WordTranslate"), .left = 25, .top = 197,
                                               .width = 250, .height = 128, .initialParent = panel,
                                               .text = QString(), .textFont = system, .multiLine = true}));
    sampleField(CreateControl<QPlainTextEdit>({.name = QStringLiteral("WordtoTranslate"), .left = 25, .top = 94,
                                               .width = 250, .height = 59, .initialParent = panel,
                                               .text = QString(), .textFont = system, .multiLine = true}));
    sampleField(CreateControl<QPlainTextEdit>({.name = QStringLiteral("Keys"), .left = 25, .top = 372, .width = 250,
                                               .height = 39, .initialParent = panel, .text = QString(),
                                               .textFont = system, .multiLine = true}));
    CreateControl<QLabel>({.name = QStringLiteral("KeysLabel"), .left = 26, .top = 339, .width = 250, .height = 20,
                           .initialParent = panel, .text = Locales::kNewModifyEntryWDKeysLabel(),
                           .textFont = system, .textColor = kLabelGrey});
    auto* translationLabel = CreateControl<QLabel>(
        {.name = QStringLiteral("WordTranslateLabel"), .left = 26, .top = 165, .width = 250, .height = 20,
         .initialParent = panel, .text = Locales::kNewModifyEntryWDTranslateLabel1(), .textFont = system,
         .textColor = kLabelGrey});
    // When the label opens it takes the edition's translation label. ShowSample later replaces
    // that with the chosen dictionary's wording.
    BindOpen(translationLabel, [this](QObject* l) { WordTranslateLabel_Open(static_cast<QLabel*>(l)); });
    CreateControl<QLabel>({.name = QStringLiteral("WordtoTranslateLabel"), .left = 26, .top = 62, .width = 250,
                           .height = 20, .initialParent = panel, .text = Locales::kNewModifyEntryWDWordLabel1(),
                           .textFont = system, .textColor = kLabelGrey});
    CreateControl<QLabel>({.name = QStringLiteral("TitleLabel"), .left = 14, .top = 14, .width = 256, .height = 20,
                           .text = Locales::kNewEntryWDexampleBTNCaption(), .textFont = system, .bold = true,
                           .textColor = kLabelGrey});
    // Made in their own order, the samples are read top to bottom.
    TabOrder::followLayoutWhenShown(this);
}

// At the design size of 276 by 379, the frame runs along x 0 and 275 and y 0 and 378. The fill
// covers x 2 to 274 and y 2 to 377, so only column 1 and row 1 show the erased background.
void ExampleWD::Sfondo_Paint(QPainter& g)
{
    const QWidget* canvas = ControlAs<QWidget>(QStringLiteral("Sfondo"));
    const int w = canvas->width();
    const int h = canvas->height();
    // A one-pixel pen's rectangle covers one pixel more than its size.
    g.setPen(QColor(127, 127, 127));
    g.drawRect(0, 0, w - 1, h - 1);
    g.fillRect(2, 2, w - 3, h - 3, Qt::white);
}

void ExampleWD::WordTranslateLabel_Open(QLabel* label)
{
    label->setText(SuggestionForm::translationLabel(SuggestContext::current().editionCode));
}

// A stored top above zero brings back the place saved at the last close and leaves m_docked false,
// so later Dock calls from the new-entry window leave it there. For example, a stored top of 120
// and left of 900 keep it at that spot. A top of zero or less, or no preferences, docks it
// instead.
void ExampleWD::Event_Open()
{
    const TolvekPrefs* prefs = SuggestContext::current().prefs;
    // The samples are entries: the result's face, at the panel's own size.
    if (prefs) {
        for (const char* name : {"WordtoTranslate", "WordTranslate", "Keys"})
            SuggestionForm::setFont(ControlAs<QWidget>(QString::fromLatin1(name)),
                                    ResultLook::stored(prefs).font, 0);
    }
    // It serves the new-entry window, which gets the keys back from it.
    NewEntryWD* entry = NewEntryWD::OpenInstance();
    // The owner is null when no new-entry window is open; Dock and the type switch below then do
    // nothing.
    ServeWindow(entry);
    if (prefs && prefs->getIntValue(PrefKeys::NewEntryExampleTOP) > 0) {
        SetTop(prefs->getIntValue(PrefKeys::NewEntryExampleTOP));
        SetLeft(prefs->getIntValue(PrefKeys::NewEntryExampleLEFT));
    } else {
        m_docked = true;
        Dock();
    }
    // Kept above that window only while it leaves it whole. Over part of it
    // the window with the keys must be free to stay in front, which a tool
    // window (kept above its owner) would not let it.
    if (entry && !LeavesEntryWhole()) {
        const QRect placed = geometry();   // a new window type starts from its frame's place
        // Only the type bits, such as a tool window's, are cleared; the other flags are kept.
        // KeepKeysInView acts only on windows of this plain type.
        setWindowFlags((windowFlags() & ~Qt::WindowType_Mask) | Qt::Window);
        setGeometry(placed);
        // After the owner's framing, which raises a window that serves it.
        BindEvent(entry, &Window::Framed, "Framed", [this] { KeepKeysInView(); });
    }
    // Every focus change in the application rechecks the overlap. For a window that kept its
    // original type, this returns at once.
    BindEvent(qApp, &QApplication::focusChanged, "FocusChanged", [this] { KeepKeysInView(); });
    s_openExample = this;
}

// Returns at once unless the window is docked and a new-entry window is open. The keys check comes
// last because fitting to the screen can push the window onto the control with the keys.
void ExampleWD::Dock()
{
    NewEntryWD* entry = NewEntryWD::OpenInstance();
    if (!m_docked || !entry)
        return;
    // Frame beside frame, clear of the control the user types in.
    PlaceBeside(entry, entry->ControlWithKeys(), 4);
    FitToScreen();
    KeepKeysInView();
}

bool ExampleWD::LeavesEntryWhole() const
{
    const NewEntryWD* entry = NewEntryWD::OpenInstance();
    // geometry() is the inside of the window, so the frame margins are added before comparing it
    // with the other window's frame. Frames 4 pixels apart, as Dock leaves them, do not intersect.
    // With no new-entry window the result is false.
    return entry && !geometry().marginsAdded(FrameMargins()).intersects(entry->frameGeometry());
}

void ExampleWD::KeepKeysInView()
{
    NewEntryWD* entry = NewEntryWD::OpenInstance();
    // A window whose type was not switched in Event_Open is never reordered here.
    if (!entry || !isVisible() || windowType() != Qt::Window)
        return;
    const QWidget* keys = entry->ControlWithKeys();
    // The control's rectangle is mapped to screen coordinates to compare it with this frame.
    // Without an overlap, the stacking is left alone.
    if (!keys || !frameGeometry().intersects(QRect(keys->mapToGlobal(QPoint(0, 0)), keys->size())))
        return;
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        entry->raise();
    SendBehind(this, entry);
}

// The place is saved on every close, so the next open restores it instead of docking whenever the
// top is above zero. Enabling the Example button again undoes what NewEntryWD does when it opens
// this window.
void ExampleWD::Event_Close()
{
    if (TolvekPrefs* prefs = SuggestContext::current().prefs) {
        prefs->setValue(PrefKeys::NewEntryExampleTOP, qint32(Top()));
        prefs->setValue(PrefKeys::NewEntryExampleLEFT, qint32(Left()));
    }
    if (NewEntryWD* entry = NewEntryWD::OpenInstance())
        entry->ExampleBTN()->setEnabled(true);
    if (s_openExample == this)
        s_openExample = nullptr;
}
