// Speech on espeak-ng (opened at its first use), synthesized into memory so
// no audio device is needed, and played on a stand-in sound output that
// refuses or fails as a stopped sound server does.
#include "platform/speech/SpeechChannelMBS.h"
#include "platform/speech/SpeechMBS.h"
#include "platform/speech/SpeechLibraries.h"
#include "platform/speech/SpeechPlayback.h"
#include "platform/speech/VoiceMBS.h"
#include "tests/support/SoundOutputStandIn.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <memory>
#include <gtest/gtest.h>

namespace {

// Options whose synthesized samples stay in the channel, where Samples() reads them after Speak.
SpeechMBS::Options inMemory()
{
    SpeechMBS::Options options;
    options.output = SpeechMBS::Output::Memory;
    return options;
}

// Largest absolute sample; widening to int before std::abs keeps -32768 from overflowing qint16.
int peak(const QVector<qint16>& samples)
{
    int top = 0;
    for (qint16 s : samples)
        top = std::max(top, std::abs(int(s)));
    return top;
}

// Opened at their first use, not linked: every function the program calls
// is found in the libraries the build was made against.
TEST(Speech, TheSpeechLibrariesOpenWithEveryFunction)
{
    const EspeakLibrary* espeak = EspeakLibrary::get();
    ASSERT_NE(espeak, nullptr);
    // A second get returns the same pointer, so the library is loaded once and shared.
    EXPECT_EQ(EspeakLibrary::get(), espeak) << "opened once";
    // A symbol that failed to resolve would show up here as a null pointer.
    for (const void* f : {(const void*)espeak->InitializePath, (const void*)espeak->Synth,
                          (const void*)espeak->ListVoices, (const void*)espeak->SetParameter})
        EXPECT_NE(f, nullptr);
    const PcaudioLibrary* audio = PcaudioLibrary::get();
    ASSERT_NE(audio, nullptr);
    for (const void* f : {(const void*)audio->CreateObject, (const void*)audio->Write, (const void*)audio->StrError})
        EXPECT_NE(f, nullptr);
}

TEST(Speech, VoicesAreNumberedFromOneInAStableOrder)
{
    const SpeechMBS speech(inMemory());
    ASSERT_TRUE(speech.Available());
    ASSERT_GT(speech.VoiceCount(), 1);
    // Voices are numbered from 1: index 0 and one past the count both give nullptr.
    EXPECT_EQ(speech.Voice(0), nullptr);
    EXPECT_EQ(speech.Voice(speech.VoiceCount() + 1), nullptr);

    QStringList names;
    for (int i = 1; i <= speech.VoiceCount(); ++i)
        names << speech.Voice(i)->Name();
    QStringList sorted = names;
    std::sort(sorted.begin(), sorted.end());
    // The order must already be sorted by name, so comparing with a sorted copy checks it.
    EXPECT_EQ(names, sorted);

    const SpeechMBS again(inMemory());
    ASSERT_EQ(again.VoiceCount(), speech.VoiceCount());
    // A second synthesizer numbers the voices identically, so a stored index keeps picking the
    // same voice.
    for (int i = 1; i <= again.VoiceCount(); ++i)
        EXPECT_EQ(again.Voice(i)->Name(), names.at(i - 1)) << i;
}

TEST(Speech, DefaultVoiceIsAnEnglishVoiceOfTheList)
{
    const SpeechMBS speech(inMemory());
    ASSERT_TRUE(speech.Available());
    const auto voice = speech.DefaultVoice();
    ASSERT_NE(voice, nullptr);
    EXPECT_TRUE(voice->Name().startsWith("English")) << voice->Name().toStdString();
    bool listed = false;
    for (int i = 1; i <= speech.VoiceCount(); ++i)
        listed = listed || speech.Voice(i)->Name() == voice->Name();
    EXPECT_TRUE(listed);
}

TEST(Speech, SpeakingAWordIntoMemoryGivesAudio)
{
    const SpeechMBS speech(inMemory());
    ASSERT_TRUE(speech.Available());
    EXPECT_GT(speech.SampleRate(), 0);
    const auto channel = speech.DefaultVoice()->NewChannel();
    ASSERT_TRUE(channel->Speak("apple"));
    // SampleRate / 10 is the number of samples in a tenth of a second, e.g. 2205 at 22050 Hz; Busy
    // 0 shows that memory synthesis is finished when Speak returns.
    EXPECT_GT(channel->Samples().size(), speech.SampleRate() / 10); // more than 0.1 s
    EXPECT_GT(peak(channel->Samples()), 1000);                      // not silence
    EXPECT_EQ(channel->Busy(), 0);
}

TEST(Speech, RateIsWordsPerMinuteAndReachesTheEngine)
{
    const SpeechMBS speech(inMemory());
    ASSERT_TRUE(speech.Available());
    const auto channel = speech.DefaultVoice()->NewChannel();
    // The default rate is 175 words per minute.
    EXPECT_DOUBLE_EQ(channel->Rate(), 175.0);

    const QString text = QStringLiteral("the quick brown fox jumps over the lazy dog");
    channel->SetRate(100);
    ASSERT_TRUE(channel->Speak(text));
    const auto slow = channel->Samples().size();
    channel->SetRate(350);
    EXPECT_DOUBLE_EQ(channel->Rate(), 350.0);
    ASSERT_TRUE(channel->Speak(text));
    const auto fast = channel->Samples().size();
    // 350 is 3.5 times 100, yet only a factor of two is required.
    EXPECT_LT(fast * 2, slow);

    // A rate beyond the engine's range is kept as set and spoken at the nearest one.
    channel->SetRate(1);
    EXPECT_DOUBLE_EQ(channel->Rate(), 1.0);
    // Speak still succeeds at rate 1.
    EXPECT_TRUE(channel->Speak("yes"));
}

TEST(Speech, TwoVoicesSoundDifferent)
{
    const SpeechMBS speech(inMemory());
    ASSERT_TRUE(speech.Available());
    const auto first = speech.Voice(1)->NewChannel();
    const auto english = speech.DefaultVoice()->NewChannel();
    ASSERT_TRUE(first->Speak("hello"));
    ASSERT_TRUE(english->Speak("hello"));
    // The same text gives different samples, so the channel's voice reaches the engine.
    EXPECT_NE(first->Samples(), english->Samples());
}

TEST(Speech, NoEngineDataMeansNotAvailable)
{
    QTemporaryDir empty;
    SpeechMBS::Options options = inMemory();
    // An empty folder as engine data makes initialization fail.
    options.dataPath = empty.path();
    const SpeechMBS speech(options);
    EXPECT_FALSE(speech.Available());
    // A failed engine gives zero voices and null lookups rather than an exception.
    EXPECT_EQ(speech.VoiceCount(), 0);
    EXPECT_EQ(speech.DefaultVoice(), nullptr);
    EXPECT_EQ(speech.Voice(1), nullptr);

    // The shared engine recovers for the next synthesizer.
    EXPECT_TRUE(SpeechMBS(inMemory()).Available());
}

TEST(Speech, NoAudioDeviceMeansNotAvailableOnTheDevice)
{
    SpeechMBS::Options options;
    options.output = SpeechMBS::Output::Device;
    // With the audio device turned off, device output cannot open, so the synthesizer lists no
    // voices.
    options.audioDevice = false;
    const SpeechMBS speech(options);
    EXPECT_FALSE(speech.Available());
    EXPECT_EQ(speech.VoiceCount(), 0);
}

SpeechMBS::Options onTheDevice()
{
    SpeechMBS::Options options;
    options.output = SpeechMBS::Output::Device;
    return options;
}

TEST(Speech, AvailableOnTheDeviceOnlyWhenAnOutputReallyOpens)
{
    testsupport::SoundOutputStandIn sound;
    sound.refuseOpenings(1);
    EXPECT_FALSE(SpeechMBS(onTheDevice()).Available()) << "a socket file alone is not a sound server";
    EXPECT_TRUE(SpeechMBS(onTheDevice()).Available());
    // The refused synthesizer and the accepted one both tried to open, showing that Available
    // really opens an output.
    EXPECT_EQ(sound.openings(), 2);
}

// Speaks on the device and waits until the utterance has ended.
bool speakToTheEnd(SpeechChannelMBS& channel, const QString& text)
{
    if (!channel.Speak(text))
        return false;
    // Device playback continues after Speak returns, so Busy is polled for up to 10 s.
    EXPECT_TRUE(QTest::qWaitFor([&] { return channel.Busy() == 0; }, 10000));
    return true;
}

TEST(Speech, DeviceOutputIsOpenedAgainAfterAFailure)
{
    testsupport::SoundOutputStandIn sound;
    const SpeechMBS speech(onTheDevice());
    ASSERT_TRUE(speech.Available());
    const auto channel = speech.DefaultVoice()->NewChannel();
    int told = 0;
    SpeechPlayback::SetFailureHandler([&] { ++told; });
    // Its deleter clears the failure handler on any exit, even after an ASSERT, so the lambda
    // holding told is never called after the test ends.
    const std::unique_ptr<void, void (*)(void*)> unset(&told, [](void*) { SpeechPlayback::SetFailureHandler(nullptr); });

    sound.refuseOpenings(1);
    EXPECT_FALSE(channel->Speak("apple")) << "no output: the Speak is refused";
    // The refused Speak neither leaves the channel busy nor calls the failure handler.
    EXPECT_EQ(channel->Busy(), 0);

    ASSERT_TRUE(speakToTheEnd(*channel, "apple")) << "the next Speak opens it again";
    EXPECT_GT(sound.samplesHeard(), speech.SampleRate() / 10);
    // The output is opened at the synthesizer's own sample rate.
    EXPECT_EQ(sound.sampleRate(), speech.SampleRate());
    EXPECT_EQ(told, 0);

    // One write fails in the middle of the utterance; speakToTheEnd still returns because Busy
    // drops to 0.
    sound.failWrites(1);
    ASSERT_TRUE(speakToTheEnd(*channel, "the server goes away while this is spoken"));
    // The failure is posted from the playback thread: it may land a moment after the end.
    QTest::qWaitFor([&] { return told > 0; }, 2000);
    EXPECT_EQ(told, 1) << "told once, on the GUI thread";

    const qsizetype before = sound.samplesHeard();
    ASSERT_TRUE(speakToTheEnd(*channel, "and comes back"));
    EXPECT_GT(sound.samplesHeard(), before);
    QCoreApplication::processEvents();
    // processEvents delivers anything still posted, and the recovered utterance adds no second
    // notice.
    EXPECT_EQ(told, 1);
}

TEST(Speech, StopSilencesTheDeviceAtOnce)
{
    testsupport::SoundOutputStandIn sound;
    const SpeechMBS speech(onTheDevice());
    ASSERT_TRUE(speech.Available());
    const auto channel = speech.DefaultVoice()->NewChannel();
    const QString longText = QString("the quick brown fox jumps over the lazy dog ").repeated(40);
    ASSERT_TRUE(channel->Speak(longText));
    // Stop comes right after Speak returns, while most of the text is still unplayed.
    channel->Stop();
    EXPECT_EQ(channel->Busy(), 0);
    const qsizetype heard = sound.samplesHeard();
    // 40 repeats of nine words make 360 words, about two minutes at 175 words per minute, so less
    // than 60 s of samples shows that playback was cut.
    EXPECT_LT(heard, speech.SampleRate() * 60) << "far less than the whole text";
    QTest::qWait(50);
    // 50 ms later no sample has arrived, so nothing queued kept playing.
    EXPECT_EQ(sound.samplesHeard(), heard) << "nothing after the stop";
}

} // namespace
