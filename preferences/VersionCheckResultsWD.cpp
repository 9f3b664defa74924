// VersionCheckResultsWD: design values, buttons and the animation.
#include "preferences/VersionCheckResultsWD.h"

#include "platform/desktop/Desktop.h"
#include "platform/window/Canvas.h"
#include "platform/window/PagePanel.h"
#include "platform/window/PictureMask.h"
#include "platform/window/Timer.h"
#include "preferences/Cron.h"
#include "preferences/PreferencesWD.h"
#include "preferences/UpdateCheckContext.h"
#include "prefs/TolvekPrefs.h"
#include "ui/Locales.h"
#include "ui/OpenAddress.h"
#include "preferences/KeyGuard.h"

#include <QEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

void VersionCheckResultsWD::Run(const QString& url, const QString& title, const QString& text, bool unasked,
                                const std::function<void()>& closed)
{
    auto* window = Window::New<VersionCheckResultsWD>();
    window->Fill(url, title, text);
    // In the unasked branch, closed is tied to the window's destroyed signal rather than to Close,
    // so it runs once the object is really gone. Here ShowModal blocks, so closed runs right after
    // it.
    if (!unasked) {
        window->ShowModal();
        if (closed)
            closed();
        return;
    }
    // Opened by the daily check while the user may be typing elsewhere: it
    // stands beside the other windows (not modal, so they keep their keys),
    // raised but not activated, and Return never presses its Download.
    if (closed)
        connect(window, &QObject::destroyed, [closed] { closed(); });
    window->setAttribute(Qt::WA_ShowWithoutActivating);
    // The default state is cleared three ways. setDefault drops the design's isDefault,
    // setAutoDefault(false) keeps the button from becoming default when it takes focus, and the
    // defaultButton property is cleared too.
    auto* download = window->ControlAs<QPushButton>(QStringLiteral("VersChecResWDokBTN"));
    download->setDefault(false);
    download->setAutoDefault(false);
    download->setProperty("defaultButton", false);
    // Return, once the user turns to it, closes it: Later, not the first button, has the keys.
    window->ControlAs<QPushButton>(QStringLiteral("VersChecResWDcancBTN"))->setFocus();
    // In case the window manager activates it all the same.
    KeyGuard::Guard(window);
    window->Show();
}

QString VersionCheckResultsWD::LineBreaksToLF(const QString& text)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // For example, "a\r\n\rb" gives "a\n\nb". The CR LF at index 1 is one pair and becomes one
        // LF, and the lone CR after it becomes a second LF. "\n\n" is not a pair and stays two
        // LFs.
        const bool pair = i + 1 < text.size()
            && ((c == u'\r' && text.at(i + 1) == u'\n') || (c == u'\n' && text.at(i + 1) == u'\r'));
        // Skipping the pair's second character leaves its first to be written below, as LF when it
        // is a CR.
        if (pair)
            ++i;
        result += c == u'\r' ? QChar(u'\n') : c;
    }
    return result;
}

QString VersionCheckResultsWD::Shortened(const QString& text, qsizetype maxChars)
{
    // With maxChars 5, "abcdefg" becomes "abcd…": four kept characters and the ellipsis.
    if (text.size() <= maxChars)
        return text;
    qsizetype keep = maxChars - 1;
    // A high surrogate as the last kept unit would lose its low half, so it is dropped too, and
    // the result is one character shorter than maxChars.
    if (keep > 0 && text.at(keep - 1).isHighSurrogate())
        --keep;
    return text.left(keep) + QChar(0x2026);
}

void VersionCheckResultsWD::Fill(const QString& url, const QString& title, const QString& text)
{
    // The window must already be built, since controls are found by name. Joining line ends only
    // shrinks text, so the raw cut is twice the cap. A cut at the cap itself could lose half:
    // 10000 units of CR LF pairs collapse to 5000.
    ControlAs<QLabel>(QStringLiteral("UpdateLABEL"))->setText(Shortened(title, kMaxTitleChars));
    // Cut before the line ends are joined, so that work is bounded too.
    ControlAs<QPlainTextEdit>(QStringLiteral("UpdateTEXT"))
        ->setPlainText(Shortened(LineBreaksToLF(Shortened(text, 2 * kMaxTextChars)), kMaxTextChars));
    updateURL = url;
    // An address the browser opener would refuse is not offered at all.
    ControlAs<QPushButton>(QStringLiteral("VersChecResWDokBTN"))->setEnabled(Desktop::isAllowedUrl(url));
}

void VersionCheckResultsWD::Layout()
{
    SetTitle(Locales::kVersChecResWDTitle());
    ApplyDesign({.width = 505, .height = 348, .placement = 3, .frame = 1, .hasBackColor = true, .resizeable = false,
                 .maximizeButton = false, .liveResize = false});
}

void VersionCheckResultsWD::_CreateControls0()
{
    const QString system = QStringLiteral("System");
    auto* disable = CreateControl<QPushButton>({.name = QStringLiteral("VersChecResWDdisableBTN"), .left = 20,
                                                .top = 306, .width = 138, .height = 20,
                                                .text = Locales::kVersChecResWDdisableBTN(), .textFont = system});
    // The Open handler runs when the window opens and may widen this button for the current
    // language.
    BindEvent(disable, &QPushButton::clicked, "Action", [this, disable] { VersChecResWDdisableBTN_Action(disable); });
    BindOpen(disable, [this](QObject* b) { VersChecResWDdisableBTN_Open(b); });

    auto* later = CreateControl<QPushButton>({.name = QStringLiteral("VersChecResWDcancBTN"), .left = 273, .top = 306,
                                              .width = 100, .height = 20, .text = Locales::kVersChecResWDcancBTN(),
                                              .textFont = system, .isCancel = true});
    BindEvent(later, &QPushButton::clicked, "Action", [this, later] { VersChecResWDcancBTN_Action(later); });

    auto* download = CreateControl<QPushButton>({.name = QStringLiteral("VersChecResWDokBTN"), .left = 385,
                                                 .top = 306, .width = 100, .height = 20,
                                                 .text = Locales::kVersChecResWDokBTN(), .textFont = system,
                                                 .isDefault = true});
    BindEvent(download, &QPushButton::clicked, "Action", [this, download] { VersChecResWDokBTN_Action(download); });

    auto* heading = CreateControl<QLabel>({.name = QStringLiteral("UpdateLABEL"), .left = 96, .top = 35, .width = 389,
                                           .height = 56, .text = QString(), .textFont = system, .textSize = 14,
                                           .bold = true, .textColor = QColor(0, 0, 0), .multiLine = true});
    // Under AutoText, QLabel could render a server title that looks like markup as rich text;
    // PlainText shows it literally.
    heading->setTextFormat(Qt::PlainText);

    auto* text = CreateControl<QPlainTextEdit>({.name = QStringLiteral("UpdateTEXT"), .left = 20, .top = 97,
                                                .width = 465, .height = 190, .text = QString(), .textFont = system,
                                                .textColor = QColor(0, 0, 0), .multiLine = true});
    text->setReadOnly(true);
    // Tab moves on to the buttons instead of staying in the box.
    text->setTabChangesFocus(true);
    // Lines wrap at the widget's width, so only the vertical bar is needed; it stays on even for
    // short texts.
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Fixed black on white, whatever palette the style supplies.
    QPalette palette = text->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    text->setPalette(palette);

    auto* canvas = CreateControl<Canvas>({.name = QStringLiteral("Canvas1"), .left = 20, .top = 15, .width = 70,
                                          .height = 70, .acceptFocus = false});
    canvas->SetEraseBackground(true);
    BindOpen(canvas, [this](QObject* c) { Canvas1_Open(c); });

    // Repeats every 2500 ms; each tick swaps the canvas picture in Timer1_Action.
    Timer* timer = CreateTimer(QStringLiteral("Timer1"), 2500, Timer::ModeMultiple);
    connect(timer, &Timer::Action, this, &VersionCheckResultsWD::Timer1_Action);
}

void VersionCheckResultsWD::VersChecResWDdisableBTN_Open(QObject* button)
{
    const QString language = Locales::kLangCurrent();
    // Only for German and Spanish the button grows from 138 to 216 pixels wide, keeping its
    // height.
    if (language == QLatin1String("German") || language == QLatin1String("Spanish")) {
        auto* b = static_cast<QPushButton*>(button);
        b->resize(216, b->height());
    }
}

// Instance reuses a preferences window that is already open.
void VersionCheckResultsWD::VersChecResWDdisableBTN_Action(QObject*)
{
    // The preferences window's Updates page is where checking is turned off;
    // nothing changes until its OK.
    PreferencesWD::Instance()->ShowPage(PreferencesWD::Updates);
    Close();
}

void VersionCheckResultsWD::VersChecResWDcancBTN_Action(QObject*)
{
    Close();
}

void VersionCheckResultsWD::VersChecResWDokBTN_Action(QObject*)
{
    // updateURL was set by Fill, which enables this button only for an address
    // Desktop::isAllowedUrl accepts.
    OpenAddress(updateURL);
    Close();
}

void VersionCheckResultsWD::Canvas1_Open(QObject* control)
{
    const UpdateCheckContext& context = UpdateCheckContext::current();
    // The product picture; the application gives its edition's picture under this name.
    QPixmap* icon = context.Picture(QStringLiteral("Icona_Italiano"));
    // The mask is drawn into the pixmap the context hands out, the same object at every call, so
    // later users get the masked picture.
    DrawMaskInto(icon, context.Picture(QStringLiteral("AppIconMask")));
    static_cast<Canvas*>(control)->SetBackdrop(icon);
}

void VersionCheckResultsWD::Timer1_Action()
{
    const UpdateCheckContext& context = UpdateCheckContext::current();
    QPixmap* first = context.Picture(QStringLiteral("UpdateIcon1"));
    auto* canvas = ControlAs<Canvas>(QStringLiteral("Canvas1"));
    // The very picture object, not one that looks the same.
    const bool showsFirst = first && canvas->Backdrop().cacheKey() == first->cacheKey();
    // The first tick finds the product picture, not UpdateIcon1, and shows UpdateIcon1. The next
    // tick finds UpdateIcon1 and shows UpdateIcon2, and so on. Without UpdateIcon1, every tick
    // sets a null picture.
    canvas->SetBackdrop(showsFirst ? context.Picture(QStringLiteral("UpdateIcon2")) : first);
}
