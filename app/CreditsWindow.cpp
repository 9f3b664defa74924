// Credits window: design values; the Japanese-English edition's shorter text.
#include "app/CreditsWindow.h"

#include "app/AppTypeConst.h"
#include "ui/Locales.h"

#include <QLabel>
#include <QPushButton>

void CreditsWindow::Layout()
{
    SetTitle(Locales::kCreditsWDtitle());
    WindowDesign d;
    d.frame = 1;
    d.placement = 0;
    d.width = 398;
    d.height = 363;
    d.minWidth = 64;
    d.minHeight = 64;
    d.maxWidth = 32000;
    d.maxHeight = 32000;
    d.hasBackColor = true;
    d.backColor = Qt::white;
    d.closeButton = true;
    d.resizeable = false;
    d.liveResize = false;
    d.maximizeButton = true;
    d.minimizeButton = true;
    d.menuBarVisible = true;
    ApplyDesign(d);
}

void CreditsWindow::_CreateControls0()
{
    auto* text = CreateControl<QLabel>({.name = QStringLiteral("CreditsTEXT"), .left = 20, .top = 16, .width = 358,
                                        .height = 295, .text = Locales::kCreditsWDcreditsTEXT(),
                                        .textFont = QStringLiteral("System"), .textSize = 0,
                                        .textColor = QColor(0, 0, 0), .textAlign = 1, .multiLine = true});
    BindEvent(text, QStringLiteral("Open"), [this](QObject* l) { CreditsTEXT_Open(l); });

    auto* ok = CreateControl<QPushButton>({.name = QStringLiteral("PushButton1"), .left = 298, .top = 323,
                                           .width = 80, .height = 20, .text = Locales::kCreditsWDokBTN(),
                                           .textFont = QStringLiteral("System"), .isDefault = true});
    BindEvent(ok, QStringLiteral("Action"), [this](QObject* b) { PushButton1_Action(b); });
}

void CreditsWindow::CreditsTEXT_Open(QObject* label)
{
    if (AppTypeConst::buildEdition().left(2) != QLatin1String("je"))
        return;
    auto* text = static_cast<QLabel*>(label);
    text->setText(QString(Locales::kCreditsWDcreditsTEXTJE()).replace(QLatin1Char('\r'), QLatin1Char('\n')));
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
