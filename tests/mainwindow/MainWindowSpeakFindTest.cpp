// Speak, Find Clipboard and Find in Field from the main window, with real
// look-ups and speech synthesized into memory.
#include "tests/mainwindow/MainWindowFixture.h"

#include "lookup/SearchThread.h"
#include "mainwindow/FindFieldWindow.h"
#include "mainwindow/Select_Clicked_Word.h"
#include "platform/desktop/ClipboardText.h"
#include "platform/desktop/RecordingDesktop.h"
#include "platform/speech/SpeechChannelMBS.h"
#include "platform/speech/SpeechMBS.h"
#include "platform/speech/VoiceMBS.h"
#include "tests/support/MainWindowProbe.h"
#include "ui/SelectAllEditField.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMimeData>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A channel on the in-memory synthesizer that logs its calls and can say it
// is still speaking.
class LoggingChannel : public SpeechChannelMBS {
public:
    LoggingChannel(const EspeakEngine::Setup& setup, const QByteArray& voice) : SpeechChannelMBS(setup, voice) {}
    // Logs "speak " plus the exact text before handing it to the real channel, which still
    // synthesizes into memory; that is why Samples() is non-empty afterwards.
    bool Speak(const QString& text) override
    {
        log << "speak " + text;
        return SpeechChannelMBS::Speak(text);
    }
    // Only logs and clears busy, without calling the base Stop, so Busy() reports 0 afterwards and
    // the window goes on to speak.
    void Stop() override
    {
        log << QStringLiteral("stop");
        busy = 0;
    }
    // Busy comes solely from the busy field, so a test can pretend speech is in progress by
    // setting it to 1.
    int Busy() const override { return busy; }

    // The calls in order, e.g. {"stop", "speak canto"}.
    QStringList log;
    int busy = 0;
};

class MainWindowSpeakFindTest : public MainWindowFixture {
protected:
    MainWindowSpeakFindTest() : MainWindowFixture(kWordShapes) {}
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        // The window is opened only after the base SetUp, so it exists before any test's speech()
        // call installs a channel on it.
        openWindow();
    }
    static EspeakEngine::Setup inMemory() { return {QString(), EspeakEngine::Output::Memory}; }
    // Builds a memory-output synthesizer only to check that it is available and to get the default
    // voice identifier when no voice is given. A given voice such as "no-such-voice" is passed
    // through unchanged. The channel becomes the window's SpeechVoice and is also returned, so the
    // test can read its log and set busy.
    std::shared_ptr<LoggingChannel> speech(const QByteArray& voice = {})
    {
        SpeechMBS::Options options;
        options.output = SpeechMBS::Output::Memory;
        const SpeechMBS synthesizer(options);
        // EXPECT rather than ASSERT, because gtest's ASSERT macros can only be used in functions
        // returning void.
        EXPECT_TRUE(synthesizer.Available());
        auto channel = std::make_shared<LoggingChannel>(
            inMemory(), voice.isEmpty() ? synthesizer.DefaultVoice()->Identifier() : voice);
        window->SpeechVoice = channel;
        return channel;
    }
    void setClipboard(const QString& text) { QGuiApplication::clipboard()->setText(text); }
};

TEST_F(MainWindowSpeakFindTest, SpeakTheSelectionElseTheSearchField)
{
    RecordingDesktop desktop;
    auto channel = speech();
    ASSERT_TRUE(find(QStringLiteral("perro")));
    // Selects the three characters of "dog" in the result, so the selection is spoken instead of
    // the search field.
    field()->setSelStart(pos(QStringLiteral("dog")));
    field()->setSelLength(3);
    probe(window).doSpeakText();
    // With the selection collapsed, the search field's "perro" is spoken instead.
    field()->setSelLength(0);
    probe(window).doSpeakText();
    EXPECT_EQ(channel->log, (QStringList{"speak dog", "speak perro"}));
    EXPECT_FALSE(channel->Samples().isEmpty()) << "the last text was really synthesized";

    // With no selection and an empty search field, there is nothing to speak: one beep and no
    // alert.
    window->FindWordFLD()->setText(QString());
    probe(window).doSpeakText();
    EXPECT_EQ(desktop.beeps, 1) << "nothing to speak";
    EXPECT_TRUE(desktop.alerts.isEmpty());
}

TEST_F(MainWindowSpeakFindTest, SpeakWhileSpeakingStopsFirst)
{
    auto channel = speech();
    window->FindWordFLD()->setText(QStringLiteral("canto"));
    // A busy channel must get Stop before Speak, as the expected log order shows.
    channel->busy = 1;
    probe(window).ToolbarDict_Action(QStringLiteral("SpeakBTN"));
    EXPECT_EQ(channel->log, (QStringList{"stop", "speak canto"}));
}

TEST_F(MainWindowSpeakFindTest, SpeakWithoutAChannelBeepsAndARefusalAlerts)
{
    RecordingDesktop desktop;
    // With no channel at all, the window only beeps; it raises no alert.
    window->SpeechVoice.reset();
    window->FindWordFLD()->setText(QStringLiteral("canto"));
    probe(window).doSpeakText();
    EXPECT_EQ(desktop.beeps, 1);
    EXPECT_TRUE(desktop.alerts.isEmpty());

    // A voice the synthesizer does not know makes speaking fail, which is reported with one alert
    // of kind 0 instead of a beep.
    speech("no-such-voice");
    probe(window).doSpeakText();
    ASSERT_EQ(desktop.alerts.size(), 1);
    EXPECT_EQ(desktop.alerts.at(0).message, QStringLiteral("An error occured trying to speak the text."));
    EXPECT_FALSE(desktop.alerts.at(0).explanation.isEmpty()) << "says what to do";
    EXPECT_EQ(desktop.alerts.at(0).kind, 0);
}

TEST_F(MainWindowSpeakFindTest, SpokenResultReachesTheEngineWithLineFeeds)
{
    RecordingDesktop desktop;
    auto channel = speech();
    ASSERT_TRUE(find(QStringLiteral("can")));
    field()->setSelStart(0);
    field()->setSelLength(int(field()->Text().size()));
    const QString selected = field()->SelText();
    // The result puts entries on lines ended by '\r'; requiring more than three makes the
    // line-feed check below meaningful.
    ASSERT_GT(selected.count(QLatin1Char('\r')), 3) << "entries on lines of their own";
    probe(window).doSpeakText();
    ASSERT_EQ(channel->log.size(), 1);
    // Strips the six-character "speak " prefix that LoggingChannel adds.
    const QString spoken = channel->log.at(0).mid(int(qstrlen("speak ")));
    EXPECT_FALSE(spoken.contains(QLatin1Char('\r')));
    // Each '\r' must become exactly one '\n'; none may be dropped or doubled.
    EXPECT_EQ(spoken.count(QLatin1Char('\n')), selected.count(QLatin1Char('\r')));
    QString expected = selected;
    EXPECT_EQ(spoken, expected.replace(QLatin1Char('\r'), QLatin1Char('\n'))) << "otherwise the same text";
}

TEST_F(MainWindowSpeakFindTest, FindClipboardLooksUpTheFirstWord)
{
    RecordingDesktop desktop;
    struct Case {
        const char* name;
        QString clipboard;
        QString word;
    };
    // In the long-line case the clipboard holds 6 + 40 = 46 characters, but only the first 30 (6 +
    // 24) are looked up.
    const Case cases[] = {
        {"blanks around two words", QStringLiteral("  perro caliente  "), QStringLiteral("perro")},
        {"a long line", QStringLiteral("e-mail") + QString(40, QLatin1Char('x')),
         QStringLiteral("e-mail") + QString(24, QLatin1Char('x'))},
        {"accented word", QStringLiteral("canción triste"), QStringLiteral("canción")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setClipboard(c.clipboard);
        // awaitLookUp runs the action and waits for the look-up it starts.
        ASSERT_TRUE(awaitLookUp([&] { probe(window).ToolbarDict_Action(QStringLiteral("FindClipboardBTN")); }));
        EXPECT_EQ(probe(window).searchedString(), c.word);
        EXPECT_EQ(window->FindWordFLD()->Text(), c.word);
    }
    // The last case looked up "canción", so its translation is what the result shows.
    EXPECT_TRUE(field()->Text().contains(QStringLiteral("song")));
}

TEST_F(MainWindowSpeakFindTest, FindClipboardWithoutTextLooksUpThePreviousWordAgain)
{
    RecordingDesktop desktop;
    ASSERT_TRUE(find(QStringLiteral("canto")));
    window->FindWordFLD()->setText(QStringLiteral("typed"));
    // An empty QMimeData leaves no text on the clipboard.
    QGuiApplication::clipboard()->setMimeData(new QMimeData);
    ASSERT_TRUE(awaitLookUp([&] { probe(window).doSearchClipboard(); }));
    // The window beeps, overwrites "typed" with the previous word and looks it up again; the
    // history count of 2 is the first find plus the repeat.
    EXPECT_EQ(desktop.beeps, 1);
    EXPECT_EQ(window->FindWordFLD()->Text(), QStringLiteral("canto"));
    EXPECT_TRUE(field()->Text().contains(QStringLiteral("singing")));
    EXPECT_EQ(probe(window).history().Count(), 2);
}

// The program holding the clipboard never answers: the window goes on at
// once, a second click adds nothing, and after about a second the user is
// told; the search field keeps what was typed and nothing is looked up.
TEST_F(MainWindowSpeakFindTest, FindClipboardTellsWhenTheClipboardsHolderDoesNotAnswer)
{
    // Replaces the clipboard source for its lifetime; Ask records the requested length and never
    // calls back, like a holder that never answers.
    struct Silent : ClipboardText::Source
    {
        Silent() { ClipboardText::SetSourceForTesting(this); }
        ~Silent() override { ClipboardText::SetSourceForTesting(nullptr); }
        void Ask(int maxCharacters, QObject*, std::function<void(std::optional<QString>)>) override
        {
            asked << maxCharacters;
        }
        QList<int> asked;
    } silent;
    RecordingDesktop desktop;
    ASSERT_TRUE(find(QStringLiteral("canto")));
    const int looked = probe(window).history().Count();
    window->FindWordFLD()->setText(QStringLiteral("typed"));
    probe(window).ToolbarDict_Action(QStringLiteral("FindClipboardBTN"));
    // The second click while the first read is still unanswered must not ask again, so asked stays
    // {30}.
    probe(window).doSearchClipboard();
    EXPECT_EQ(silent.asked, QList<int>{30}) << "one read, of the 30 characters the look-up takes";
    EXPECT_TRUE(desktop.alerts.isEmpty()) << "nothing waited for yet";
    QElapsedTimer clock;
    clock.start();
    // Runs events in 10 ms slices so the timer-driven alert can fire; the 5 s limit keeps a
    // failing test from hanging.
    while (desktop.alerts.isEmpty() && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_EQ(desktop.alerts.size(), 1);
    EXPECT_LT(clock.elapsed(), 3000) << "told within about a second";
    EXPECT_EQ(desktop.alerts.at(0).message, QStringLiteral("The clipboard could not be read."));
    EXPECT_FALSE(desktop.alerts.at(0).explanation.isEmpty());
    EXPECT_EQ(window->FindWordFLD()->Text(), QStringLiteral("typed"));
    EXPECT_EQ(probe(window).history().Count(), looked);

    // The next click asks again.
    probe(window).doSearchClipboard();
    EXPECT_EQ(silent.asked.size(), 2);
}

TEST_F(MainWindowSpeakFindTest, FindAndFindAgainWalkTheHitsWithoutWrapping)
{
    RecordingDesktop desktop;
    ASSERT_TRUE(find(QStringLiteral("can")));
    // Counted case-insensitively, because the dialog's "CANCIÓN" must match "canción" in the
    // result.
    const int hits = int(field()->Text().count(QStringLiteral("canción"), Qt::CaseInsensitive));
    ASSERT_GE(hits, 2);

    probe(window)._MenuEditFind_Action();
    // A QPointer becomes null if the dialog is deleted when Return closes it, which the check
    // below allows for.
    QPointer<FindFieldWindow> dialog = FindFieldWindow::Instance();
    ASSERT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->FindFLD()->Text(), QStringLiteral("can")) << "the last searched text";
    dialog->FindFLD()->setText(QStringLiteral("CANCIÓN"));
    QTest::keyClick(dialog->FindFLD()->editor(), Qt::Key_Return);
    EXPECT_TRUE(!dialog || !dialog->isVisible());
    EXPECT_EQ(probe(window).searchedString(), QStringLiteral("CANCIÓN"));
    EXPECT_EQ(field()->SelStart(), pos(QStringLiteral("canción"), 0));
    EXPECT_EQ(field()->SelText(), QStringLiteral("canción"));

    // Each Find Again moves the selection to the next hit, n, without a beep.
    for (int n = 1; n < hits; ++n) {
        probe(window)._MenuEditFindAgain_Action();
        EXPECT_EQ(field()->SelStart(), pos(QStringLiteral("canción"), n));
    }
    EXPECT_EQ(desktop.beeps, 0);
    const int last = field()->SelStart();
    // Past the last hit there is no wrap-around: one beep, and the selection stays on the last
    // "canción" (7 characters).
    probe(window)._MenuEditFindAgain_Action();
    EXPECT_EQ(desktop.beeps, 1) << "no wrap-around";
    EXPECT_EQ(field()->SelStart(), last);
    EXPECT_EQ(field()->SelLength(), 7);
    EXPECT_EQ(probe(window).searchedString(), QStringLiteral("CANCIÓN")) << "no look-up";
}

TEST_F(MainWindowSpeakFindTest, FindMovesTheCaretWithoutStartingALookUp)
{
    RecordingDesktop desktop;
    ASSERT_TRUE(find(QStringLiteral("perro")));
    field()->setSelStart(3);
    // A double-click that raised no selection change.
    field()->Event_MouseDown(0, 0);
    // Two presses at the same tick make a double-click pending without changing the selection.
    field()->Event_MouseDown(0, 0);
    ASSERT_TRUE(field()->doubleClickPending());
    probe(window).openFindFieldWindow();
    // Opening the Find window must not turn the pending double-click into a look-up: the search
    // thread stays idle and the search field keeps "perro".
    EXPECT_EQ(field()->SelStart(), 0);
    EXPECT_FALSE(probe(window).theSearchTHREAD()->isRunning());
    EXPECT_EQ(window->FindWordFLD()->Text(), QStringLiteral("perro"));
    // Closes the shared dialog so it is not left open for the next test.
    FindFieldWindow::Instance()->Close();
}

TEST_F(MainWindowSpeakFindTest, FindInAnEmptyResultBeeps)
{
    RecordingDesktop desktop;
    field()->setText(QString());
    probe(window)._MenuEditFind_Action();
    EXPECT_EQ(desktop.beeps, 1);
    // The main window is still in front, so no Find dialog was opened.
    EXPECT_EQ(Window::FrontWindow(), window) << "no dialog";
}

} // namespace
