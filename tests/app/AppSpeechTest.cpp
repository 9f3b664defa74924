// Speak in a real run, on a stand-in sound output: no output is told in an
// alert, a failure while speaking is told once, and the next Speak opens the
// output again and is heard.
#include "mainwindow/MainWindow.h"
#include "platform/speech/SpeechChannelMBS.h"
#include "platform/speech/SpeechMBS.h"
#include "platform/speech/VoiceMBS.h"
#include "tests/app/AppRun.h"
#include "tests/support/MainWindowProbe.h"
#include "tests/support/SoundOutputStandIn.h"
#include "ui/SelectAllEditField.h"

#include <QAction>
#include <QTest>
#include <QToolBar>

namespace {

class AppSpeech : public AppRun
{
protected:
    // The main window speaking on the (stand-in) device with the default voice.
    std::shared_ptr<SpeechChannelMBS> speakOnTheDevice()
    {
        SpeechMBS::Options options;
        options.output = SpeechMBS::Output::Device;
        const SpeechMBS speech(options);
        EXPECT_TRUE(speech.Available());
        auto channel = speech.DefaultVoice()->NewChannel();
        MainWindow::Instance()->SpeechVoice = channel;
        return channel;
    }
    void speakAndWait(const std::shared_ptr<SpeechChannelMBS>& channel)
    {
        probe(MainWindow::Instance()).doSpeakText();
        EXPECT_TRUE(QTest::qWaitFor([&] { return channel->Busy() == 0; }, 10000));
        QCoreApplication::processEvents();
    }
};

TEST_F(AppSpeech, SpeechThatStopsWorkingSaysSoAndComesBack)
{
    testsupport::SoundOutputStandIn sound;
    start(true);
    const auto channel = speakOnTheDevice();
    MainWindow::Instance()->FindWordFLD()->setText("casa");

    sound.refuseOpenings(1);
    speakAndWait(channel);
    ASSERT_EQ(desktop.alerts.size(), 1);
    EXPECT_EQ(desktop.alerts[0].message, "An error occured trying to speak the text.");
    EXPECT_EQ(desktop.alerts[0].explanation,
              "The sound output could not be used. Check that sound works on this computer, then press Speak again.");

    speakAndWait(channel);
    EXPECT_EQ(desktop.alerts.size(), 1);
    EXPECT_GT(sound.samplesHeard(), 0) << "the output opened again";

    sound.failWrites(1);
    speakAndWait(channel);
    // The failure comes back from the speech thread as a queued call, which a
    // slow run may not have delivered yet when the channel is idle.
    QTest::qWaitFor([&] { return desktop.alerts.size() >= 2; }, 5000);
    ASSERT_EQ(desktop.alerts.size(), 2) << "a failure while speaking is told once";
    EXPECT_EQ(desktop.alerts[1].message, "An error occured trying to speak the text.");

    const qsizetype before = sound.samplesHeard();
    speakAndWait(channel);
    EXPECT_EQ(desktop.alerts.size(), 2);
    EXPECT_GT(sound.samplesHeard(), before) << "heard again after the failure";
    quit();
}

// Without speech the Speak button is dimmed, and its tooltip says why.
TEST_F(AppSpeech, TheSpeakButtonSaysWhyItIsDimmed)
{
    const struct
    {
        const char* name;
        bool speech;
        const char* tip;
    } cases[] = {
        {"speech", true, "Speak"},
        {"no speech", false,
         "Speak is not available: no speech engine or sound output was found when the program started."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        start(c.speech);
        const QAction* speak =
            probe(MainWindow::Instance()).ToolbarDict()->findChild<QAction*>(QStringLiteral("SpeakBTN"));
        ASSERT_NE(speak, nullptr);
        EXPECT_EQ(speak->isEnabled(), c.speech);
        EXPECT_EQ(speak->toolTip(), QString::fromUtf8(c.tip));
        discard();
    }
}

} // namespace
