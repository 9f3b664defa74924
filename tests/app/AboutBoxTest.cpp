// About and Credits windows: design values before opening, one instance each,
// title and version line on opening, the site link, Credits from About.
#include "app/AboutBox.h"
#include "app/AboutBoxNOTourDict.h"
#include "app/CreditsWindow.h"
#include "platform/desktop/RecordingDesktop.h"
#include "platform/window/Canvas.h"
#include "ui/Locales.h"
#include "ui/ProjectResources.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

void CloseAndFlush(Window* w)
{
    if (w)
        w->Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(AboutBoxTest, ControlsHaveTheirDesignValuesBeforeTheWindowOpens)
{
    AboutBox* about = AboutBox::Instance();
    EXPECT_EQ(about->Content()->size(), QSize(517, 316));
    EXPECT_EQ(about->Title(), "%a");
    EXPECT_EQ(about->ControlAs<Canvas>("Canvas1")->geometry(), QRect(12, 11, 494, 229));
    auto* ok = about->ControlAs<QPushButton>("OKBTN");
    EXPECT_EQ(ok->geometry(), QRect(430, 276, 68, 20));
    EXPECT_EQ(ok->text(), "OK");
    EXPECT_TRUE(ok->isDefault());
    EXPECT_EQ(about->ControlAs<QPushButton>("CreditsBTN")->geometry(), QRect(319, 276, 100, 20));
    EXPECT_EQ(about->ControlAs<QPushButton>("CreditsBTN")->text(), "Credits...");
    auto* notice = about->ControlAs<QLabel>("text", 0);
    EXPECT_EQ(notice->text(), AboutBox::NoticeText());
    EXPECT_LE(notice->fontMetrics().horizontalAdvance(notice->text()), notice->width()) << "fits its line";
    EXPECT_EQ(notice->font().pixelSize(), 10);
    auto* version = about->ControlAs<QLabel>("text", 1);
    EXPECT_EQ(version->text(), "");
    EXPECT_EQ(version->palette().color(QPalette::WindowText), QColor(0x7F, 0x7F, 0x7F));
    auto* link = about->ControlAs<QLabel>("UrlTolvek");
    EXPECT_EQ(link->parentWidget(), about->Control("Canvas1"));
    EXPECT_EQ(link->mapTo(about->Content(), QPoint(0, 0)), QPoint(348, 20));
    EXPECT_EQ(about->ControlAs<Canvas>("Canvas1")->Backdrop().cacheKey(),
              ProjectResources::SplashScreen_ita()->cacheKey());
    CloseAndFlush(about);
}

TEST(AboutBoxTest, OpeningSetsTitleVersionAndEditionPicture)
{
    AboutBox* about = AboutBox::Instance();
    about->Show();
    EXPECT_EQ(about->Title(), "English-Spanish Dictionary");
    EXPECT_TRUE(about->ControlAs<QLabel>("text", 1)->text().startsWith("Version "));
    EXPECT_GT(about->ControlAs<QLabel>("text", 1)->text().size(), 8);
    EXPECT_EQ(about->ControlAs<QLabel>("text", 0)->text(), AboutBox::NoticeText());
    EXPECT_EQ(about->ControlAs<Canvas>("Canvas1")->Backdrop().cacheKey(),
              ProjectResources::SplashScreen_esp()->cacheKey());

    // A second About command shows the same window.
    EXPECT_EQ(AboutBox::Instance(), about);
    AboutBox::Instance()->Show();
    EXPECT_EQ(Window::WindowCount(), 1);

    QPointer<AboutBox> guard(about);
    QTest::mouseClick(about->ControlAs<QPushButton>("OKBTN"), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull()) << "OK closes the window";
    EXPECT_NE(AboutBox::Instance(), nullptr);
    CloseAndFlush(AboutBox::Instance());
}

TEST(AboutBoxTest, TheLinkOverThePictureOpensTheSiteAndKeepsTheWindow)
{
    RecordingDesktop desktop;
    AboutBox* about = AboutBox::Instance();
    about->Show();
    auto* link = about->ControlAs<QLabel>("UrlTolvek");

    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(link, &enter);
    EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(link, &leave);
    EXPECT_EQ(link->cursor().shape(), Qt::ArrowCursor);

    QTest::mouseClick(link, Qt::LeftButton);
    ASSERT_EQ(desktop.urls.size(), 1);
    EXPECT_EQ(desktop.urls.first(), QUrl(Locales::OurSiteURL()));
    EXPECT_TRUE(about->isVisible());
    CloseAndFlush(about);
}

TEST(AboutBoxTest, CreditsOpenFromAboutAndOutliveIt)
{
    AboutBox* about = AboutBox::Instance();
    about->Show();
    QTest::mouseClick(about->ControlAs<QPushButton>("CreditsBTN"), Qt::LeftButton);
    CreditsWindow* credits = CreditsWindow::Instance();
    ASSERT_TRUE(credits->isVisible());
    QTest::mouseClick(about->ControlAs<QPushButton>("CreditsBTN"), Qt::LeftButton);
    EXPECT_EQ(CreditsWindow::Instance(), credits) << "one Credits window";
    EXPECT_EQ(Window::WindowCount(), 2);

    QPointer<CreditsWindow> guard(credits);
    CloseAndFlush(about);
    ASSERT_FALSE(guard.isNull());
    EXPECT_TRUE(credits->isVisible()) << "closing About leaves Credits open";

    EXPECT_EQ(credits->Title(), "Credits");
    EXPECT_EQ(credits->Content()->size(), QSize(398, 363));
    auto* text = credits->ControlAs<QLabel>("CreditsTEXT");
    EXPECT_EQ(text->geometry(), QRect(20, 16, 358, 295));
    EXPECT_TRUE(text->text().startsWith("Software Engineering\n"));
    EXPECT_TRUE(text->alignment() & Qt::AlignHCenter);
    QTest::mouseClick(credits->ControlAs<QPushButton>("PushButton1"), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());
}

TEST(AboutBoxTest, JapaneseVariantHasItsOwnLayout)
{
    AboutBoxNOTourDict* about = AboutBoxNOTourDict::Instance();
    EXPECT_EQ(about->Content()->size(), QSize(517, 393));
    EXPECT_EQ(about->ControlAs<QPushButton>("OKBTN")->pos(), QPoint(428, 353));
    EXPECT_EQ(about->ControlAs<QPushButton>("CreditsBTN")->pos(), QPoint(317, 353));
    EXPECT_EQ(about->ControlAs<QLabel>("text", 0)->y(), 273);
    EXPECT_EQ(about->ControlAs<QLabel>("text", 2)->text(), Locales::kAboutBoxWDCopryrightTEXT());
    EXPECT_TRUE(about->ControlAs<QLabel>("text", 2)->wordWrap());
    about->Show();
    EXPECT_EQ(about->ControlAs<Canvas>("Canvas1")->Backdrop().cacheKey(),
              ProjectResources::SplashScreen_jap()->cacheKey()) << "no Open handler changes it";
    CloseAndFlush(about);
}

} // namespace
