// Credits window: design values; the English-Spanish edition's data sources,
// the Japanese-English edition's shorter text.
#include "app/CreditsWindow.h"

#include "app/AppTypeConst.h"
#include "ui/Locales.h"

#include <QLabel>
#include <QPushButton>

void CreditsWindow::Layout()
{
    // The size here, 398 by 363 and not resizable, is the base that CreditsTEXT_Open grows or
    // shrinks for some editions.
    SetTitle(Locales::kCreditsWDtitle());
    CloseOnEscape();
    ApplyDesign({.width = 398, .height = 363, .frame = 1, .hasBackColor = true, .resizeable = false,
                 .liveResize = false});
}

void CreditsWindow::_CreateControls0()
{
    auto* text = CreateControl<QLabel>({.name = QStringLiteral("CreditsTEXT"), .left = 20, .top = 16, .width = 358,
                                        .height = 295, .text = Locales::kCreditsWDcreditsTEXT(),
                                        .textFont = QStringLiteral("System"), .textSize = 0,
                                        .textColor = QColor(0, 0, 0), .textAlign = 1, .multiLine = true});
    BindOpen(text, [this](QObject* l) { CreditsTEXT_Open(l); });

    auto* ok = CreateControl<QPushButton>({.name = QStringLiteral("PushButton1"), .left = 298, .top = 323,
                                           .width = 80, .height = 20, .text = Locales::kCreditsWDokBTN(),
                                           .textFont = QStringLiteral("System"), .isDefault = true});
    BindEvent(ok, &QPushButton::clicked, "Action", [this, ok] { PushButton1_Action(ok); });
}

void CreditsWindow::CreditsTEXT_Open(QObject* label)
{
    auto* text = static_cast<QLabel*>(label);
    // Only the first two letters of the build edition pick the variant, and editions other than es
    // and je keep the text set at design.
    if (AppTypeConst::buildEdition().left(2) == QLatin1String("es")) {
        // The sources this edition's dictionaries are made from, each with its
        // licence; the window grows to show them whole.
        const QString credits = Locales::kCreditsWDcreditsTEXT() + QStringLiteral("\r\r") + Locales::kCreditsWDdataTEXT();
        // The texts are joined with carriage returns like their own line breaks, and all of these
        // become newlines for the label.
        text->setText(QString(credits).replace(QLatin1Char('\r'), QLatin1Char('\n')));
        // The growth is the height the wrapped text needs at the label's current width, minus the
        // label's present height.
        GrowControl(text, text->heightForWidth(text->width()) - text->height());
        return;
    }
    if (AppTypeConst::buildEdition().left(2) != QLatin1String("je"))
        return;
    text->setText(QString(Locales::kCreditsWDcreditsTEXTJE()).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    // Label, OK button, window and content all move by the same 50 pixels, so the button keeps its
    // gap below the text: the label goes from 295 to 245 and the button top from 323 to 273.
    text->resize(text->width(), text->height() - 50);
    auto* ok = ControlAs<QPushButton>(QStringLiteral("PushButton1"));
    ok->move(ok->x(), ok->y() - 50);
    setFixedHeight(height() - 50);
    Content()->resize(Content()->width(), Content()->height() - 50);
}

void CreditsWindow::PushButton1_Action(QObject*)
{
    Close();
}
