// Example window: design values, the samples, docking beside the new-entry
// window and remembering its place.
#include "suggest/ExampleWD.h"

#include "platform/window/Canvas.h"
#include "prefs/PrefKeys.h"
#include "prefs/ResultLook.h"
#include "prefs/TolvekPrefs.h"
#include "suggest/NewEntryWD.h"
#include "suggest/SuggestContext.h"
#include "suggest/SuggestionForm.h"
#include "ui/Locales.h"

#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

namespace {

QPointer<ExampleWD> s_openExample;

const QColor kLabelGrey(127, 127, 127);

QPlainTextEdit* sampleField(QPlainTextEdit* field)
{
    field->setReadOnly(true);
    field->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    field->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    field->setTabChangesFocus(true);
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    field->setPalette(palette);
    return field;
}

} // namespace

ExampleWD* ExampleWD::Instance()
{
    ExampleWD* window = Window::Instance<ExampleWD>();
    if (!window->IsOpen())
        window->Show();
    return window;
}

ExampleWD* ExampleWD::OpenInstance()
{
    return s_openExample;
}

ExampleWD::Sample ExampleWD::SampleFor(const QString& dictionary)
{
    // The same samples in every edition and interface language; only the
    // dictionary names that choose them are localized.
    if (dictionary == Locales::kMainWDchooseDictFilePOP3())
        return {QStringLiteral("back"),
                QStringLiteral("(n) parte posteriore\r(pl) spalle\r(a) arretrato, posteriore\r"
                               "(av) di dietro, di ritorno\r(vt, vi) indietreggiare"),
                QStringLiteral("backs posteriori")};
    if (dictionary == Locales::kMainWDchooseDictFilePOP2())
        return {QStringLiteral("A first-class compartment"), QStringLiteral("Uno scompartimento di prima classe"), {}};
    if (dictionary == Locales::kconstantAmericanSlang())
        return {QStringLiteral("Can I bum an apple?"), QStringLiteral("Posso scroccarti una mela?"), {}};
    if (dictionary == Locales::kconstantIngleseCommerciale())
        return {QStringLiteral("administration department"), QStringLiteral("amministrazione"), {}};
    if (dictionary == Locales::kconstantInternet())
        return {QStringLiteral("LLAP"),
                QStringLiteral("(= live long and prosper) vivi a lungo e prospera (da StarTrek)"), {}};
    return {};
}

void ExampleWD::Layout()
{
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
    BindOpen(translationLabel, [this](QObject* l) { WordTranslateLabel_Open(static_cast<QLabel*>(l)); });
    CreateControl<QLabel>({.name = QStringLiteral("WordtoTranslateLabel"), .left = 26, .top = 62, .width = 250,
                           .height = 20, .initialParent = panel, .text = Locales::kNewModifyEntryWDWordLabel1(),
                           .textFont = system, .textColor = kLabelGrey});
    CreateControl<QLabel>({.name = QStringLiteral("TitleLabel"), .left = 14, .top = 14, .width = 256, .height = 20,
                           .text = Locales::kNewEntryWDexampleBTNCaption(), .textFont = system, .bold = true,
                           .textColor = kLabelGrey});
}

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

void ExampleWD::Event_Open()
{
    const TolvekPrefs* prefs = SuggestContext::current().prefs;
    // The samples are entries: the result's face, at the panel's own size.
    if (prefs) {
        for (const char* name : {"WordtoTranslate", "WordTranslate", "Keys"})
            SuggestionForm::setFont(ControlAs<QWidget>(QString::fromLatin1(name)),
                                    ResultLook::stored(prefs).font, 0);
    }
    // Above the new-entry window whenever the two overlap.
    ServeWindow(NewEntryWD::OpenInstance());
    if (prefs && prefs->getIntValue(PrefKeys::NewEntryExampleTOP) > 0) {
        SetTop(prefs->getIntValue(PrefKeys::NewEntryExampleTOP));
        SetLeft(prefs->getIntValue(PrefKeys::NewEntryExampleLEFT));
    } else {
        m_docked = true;
        Dock();
    }
    s_openExample = this;
}

void ExampleWD::Dock()
{
    NewEntryWD* entry = NewEntryWD::OpenInstance();
    if (!m_docked || !entry)
        return;
    // Frame beside frame, clear of the Example button.
    PlaceBeside(entry, entry->ExampleBTN(), 4);
    FitToScreen();
}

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
