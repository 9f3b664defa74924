// The application's About command shows the edition's About window, once.
#include "app/AboutBox.h"
#include "tests/app/AppRun.h"

#include <QCoreApplication>
#include <QPointer>

namespace {

using AppAbout = AppRun;

TEST_F(AppAbout, AboutCommandShowsTheOneAboutWindow)
{
    App* application = start();
    // The About command's handler returns false to its caller even though it shows the window.
    EXPECT_FALSE(application->_MENUAppleAboutThisApplication_Action());
    // A QPointer clears itself if the window is deleted, so the later comparison never reads a
    // dangling pointer.
    QPointer<AboutBox> about = AboutBox::Instance();
    EXPECT_TRUE(about->isVisible());
    EXPECT_EQ(about->Title(), "About English-Spanish Dictionary");
    application->_MENUAppleAboutThisApplication_Action();
    EXPECT_EQ(AboutBox::Instance(), about.data());
    about->Close();
    // Runs pending deferred deletions now, so anything Close() handed to deleteLater is gone
    // before discard().
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    discard();
}

} // namespace
