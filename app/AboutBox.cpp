// About window: design values, edition picture, version line, site link.
#include "app/AboutBox.h"

#include "app/App.h"
#include "app/AppTypeConst.h"
#include "app/CreditsWindow.h"
#include "platform/window/Canvas.h"
#include "ui/Locales.h"
#include "ui/OpenAddress.h"
#include "ui/ProjectResources.h"
#include "ui/ResourceFile.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

namespace {

// The application object's edition constants, or the build's own before it exists.
QString AddAppName(const QString& text)
{
    // When the application object exists and holds its edition constants, those add the name;
    // before that, or without them, a fresh AppTypeConst for this build does it.
    if (App* app = App::instance(); app && app->AppType)
        return app->AppType->addAppName(text);
    return AppTypeConst().addAppName(text);
}

// `Application.ShortVersion`: the version the program was built with.
QString ShortVersion()
{
    const QString version = QCoreApplication::applicationVersion();
    // An empty application version, for example one never set on QCoreApplication, falls back to
    // the version in the build's edition constants.
    return version.isEmpty() ? AppTypeConst().version : version;
}

} // namespace

QString AboutBox::NoticeText()
{
    return QStringLiteral("\u00A9 2001-2006 Tolvek. All rights reserved.");
}

namespace {

// This edition's dictionaries come from free sources the window names.
bool NamesDataSources()
{
    // Only the first two characters of the build edition are compared, so any edition code that
    // begins with "es" gets the taller design with the data-sources label.
    return AppTypeConst::buildEdition().left(2) == QLatin1String("es");
}

} // namespace

AboutBox::Variant AboutBox::Design() const
{
    // Taller, as the Japanese-English window is, for the sources' notice.
    if (NamesDataSources())
        return {393, ProjectResources::SplashScreen_ita(), true, 428, 353, 273};
    // The fields follow Variant's order: height, picture, whether Canvas1_Open may swap the
    // picture, OK's left, the buttons' top and the notice's top. Here OK sits at 430,276 and
    // Credits at 430-111=319. The notice at top 279 spans 30 to 303, so it shares the buttons'
    // row, just left of Credits.
    return {316, ProjectResources::SplashScreen_ita(), true, 430, 276, 279};
}

void AboutBox::CreateExtraControls()
{
    if (!NamesDataSources())
        return;
    // Index 2 sets this label apart from the notice (0) and the version line (1), which share the
    // name "text". It has no Open binding, so its localized text stays as created.
    CreateControl<QLabel>({.name = QStringLiteral("text"), .index = 2, .left = 30, .top = 297, .width = 466,
                           .height = 44, .text = Locales::kAboutBoxWDdataTEXT(),
                           .textFont = QStringLiteral("SmallSystem"), .textSize = 10, .textColor = QColor(0, 0, 0),
                           .multiLine = true});
}

void AboutBox::Layout()
{
    SetTitle(Locales::kAboutBoxWDTITLE());
    CloseOnEscape();
    // The height follows the variant (316 or 393), while the width is 517 in every case. Because
    // Design() is virtual, a subclass's values apply here as well.
    ApplyDesign({.width = 517, .height = Design().height, .placement = 3, .frame = 1, .hasBackColor = true,
                 .resizeable = false, .maximizeButton = false, .liveResize = false});
}

void AboutBox::_CreateControls0()
{
    // Read once, so every control below is placed from the same variant.
    const Variant v = Design();

    auto* canvas = CreateControl<Canvas>({.name = QStringLiteral("Canvas1"), .left = 12, .top = 11, .width = 494,
                                          .height = 229, .acceptFocus = false});
    // Each variant starts from its own picture. When canvasOpens is set, Canvas1_Open may replace
    // it with the edition's picture as the canvas opens.
    canvas->SetBackdrop(v.canvasPicture);
    canvas->SetEraseBackground(true);
    if (v.canvasOpens)
        BindOpen(canvas, [this](QObject* c) { Canvas1_Open(c); });

    auto* ok = CreateControl<QPushButton>({.name = QStringLiteral("OKBTN"), .left = v.buttonsLeft,
                                           .top = v.buttonsTop, .width = 68, .height = 20,
                                           .text = Locales::kAboutBoxWDDefaultBUTTON(),
                                           .textFont = QStringLiteral("System"), .isDefault = true});
    BindEvent(ok, &QPushButton::clicked, "Action", [this, ok] { OKBTN_Action(ok); });

    // Credits is placed from OK's left, 111 to its left. With a width of 100 it ends 11 pixels
    // before OK.
    auto* credits = CreateControl<QPushButton>({.name = QStringLiteral("CreditsBTN"), .left = v.buttonsLeft - 111,
                                                .top = v.buttonsTop, .width = 100, .height = 20,
                                                .text = Locales::kAboutBoxWDcreditsBTN(),
                                                .textFont = QStringLiteral("System")});
    BindEvent(credits, &QPushButton::clicked, "Action", [this, credits] { CreditsBTN_Action(credits); });

    auto* notice = CreateControl<QLabel>({.name = QStringLiteral("text"), .index = 0, .left = 30, .top = v.noticeTop,
                                          .width = 273, .height = 16, .text = NoticeText(),
                                          .textFont = QStringLiteral("SmallSystem"), .textSize = 10,
                                          .textColor = QColor(0, 0, 0)});
    // Both labels share text_Open, which tells them apart by their Index property; the notice (0)
    // keeps the text it was given.
    BindOpen(notice, [this](QObject* l) { text_Open(l); });

    // Starts empty; text_Open fills in the version when the label opens.
    auto* version = CreateControl<QLabel>({.name = QStringLiteral("text"), .index = 1, .left = 30, .top = 241,
                                           .width = 287, .height = 20, .text = QString(),
                                           .textFont = QStringLiteral("SmallSystem"), .textSize = 0,
                                           .textColor = QColor(0x7F, 0x7F, 0x7F)});
    BindOpen(version, [this](QObject* l) { text_Open(l); });

    // A label with no text, laid on the canvas near its top right. It is an invisible area over
    // the picture, and the three mouse bindings below make it act as the link.
    auto* link = CreateControl<QLabel>({.name = QStringLiteral("UrlTolvek"), .left = 348, .top = 20, .width = 148,
                                        .height = 27, .initialParent = QStringLiteral("Canvas1"), .text = QString(),
                                        .textFont = QStringLiteral("Lucida Grande"), .textSize = 13,
                                        .textColor = QColor(0, 0, 0)});
    BindEvent(link, QEvent::MouseButtonPress, [this](QObject* l) { UrlTolvek_MouseDown(l); });
    BindEvent(link, QEvent::Enter, [this](QObject* l) { UrlTolvek_MouseEnter(l); });
    BindEvent(link, QEvent::Leave, [this](QObject* l) { UrlTolvek_MouseExit(l); });

    // Called last, so a variant's extra controls come after the shared ones.
    CreateExtraControls();
}

void AboutBox::Canvas1_Open(QObject* canvas)
{
    // Editions other than these two keep the picture the variant set.
    const QString edition = AppTypeConst::buildEdition().left(2);
    auto* c = static_cast<Canvas*>(canvas);
    if (edition == QLatin1String("es"))
        c->SetBackdrop(ProjectResources::SplashScreen_esp());
    else if (edition == QLatin1String("eg"))
        c->SetBackdrop(ProjectResources::SplashScreen_deu());
}

void AboutBox::OKBTN_Action(QObject*)
{
    Close();
}

void AboutBox::CreditsBTN_Action(QObject*)
{
    CreditsWindow::Instance()->Show();
}

void AboutBox::text_Open(QObject* label)
{
    // Only the label with Index 1 is the version line; any other label opened through here is left
    // as it is. For an application version "2.1", it shows "Version 2.1".
    if (label->property("Index").toInt() == 1)
        static_cast<QLabel*>(label)->setText(QStringLiteral("Version ") + ShortVersion());
}

bool AboutBox::UrlTolvek_MouseDown(QObject*)
{
    // Only an http(s) address is handed to the browser.
    OpenAddress(Locales::OurSiteURL());
    return false;
}

void AboutBox::UrlTolvek_MouseEnter(QObject* link)
{
    // On the link itself rather than application-wide, so a window that
    // closes under the mouse cannot leave the hand behind.
    static_cast<QWidget*>(link)->setCursor(ResourceFile::application()->getCursor(ResourceFile::kLinkCursor));
}

void AboutBox::UrlTolvek_MouseExit(QObject* link)
{
    // Sets the arrow explicitly, undoing the link cursor that was set on the label when the mouse
    // entered.
    static_cast<QWidget*>(link)->setCursor(Qt::ArrowCursor);
}

void AboutBox::Event_Open()
{
    // Replaces the plain title that Layout set with one carrying the edition's name, once the
    // edition constants can be read.
    SetTitle(AddAppName(Locales::kAboutBoxWDTITLE()));
}
