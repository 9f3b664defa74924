// SpeechPlayback on a std::thread; the failure is carried to the GUI thread
// through the application object's event queue.
#include "platform/speech/SpeechPlayback.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace {

std::function<void()>& failureHandler()
{
    static std::function<void()> handler;
    return handler;
}

void tellFailure()
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!application)
        return;
    QMetaObject::invokeMethod(application, [] {
        if (failureHandler())
            failureHandler()();
    }, Qt::QueuedConnection);
}

} // namespace

SpeechPlayback::~SpeechPlayback()
{
    Stop();
}

void SpeechPlayback::SetFailureHandler(std::function<void()> handler)
{
    failureHandler() = std::move(handler);
}

bool SpeechPlayback::Start(const EspeakEngine::Setup& setup, const QByteArray& voice, double rate,
                           const QString& text)
{
    // Stop joins any earlier thread first; assigning a new thread to a std::thread that is still
    // joinable would call std::terminate.
    Stop();
    output_ = AudioOutput::Make();
    const int sampleRate = EspeakEngine::instance().sampleRate(setup);
    // A failed open leaves neither an output nor a thread, so Playing stays false as Stop left it.
    if (!output_ || !output_->Open(sampleRate)) {
        output_.reset();
        return false;
    }
    // Cleared before the thread starts, or a stop left from the last utterance would make the sink
    // refuse the first chunk.
    stop_ = false;
    playing_ = true;
    thread_ = std::thread(&SpeechPlayback::run, this, setup, voice, rate, text);
    return true;
}

void SpeechPlayback::Stop()
{
    if (!thread_.joinable())
        return;
    // Set before the flush, so the sink refuses the next chunk while Flush drops the sound the
    // output still holds; the lock keeps the flush off an output the thread is resetting.
    stop_ = true;
    {
        const std::lock_guard<std::mutex> lock(outputLock_);
        if (output_)
            output_->Flush();
    }
    thread_.join();
    output_.reset();
    playing_ = false;
}

void SpeechPlayback::run(EspeakEngine::Setup setup, QByteArray voice, double rate, QString text)
{
    bool failed = false;
    // Returning false tells the engine to stop sending samples. `failed` is captured by reference
    // and read only after speak returns.
    const EspeakEngine::Sink sink = [&](const qint16* samples, int count) {
        if (stop_.load())
            return false;
        if (!output_->Write(samples, count)) {
            failed = true;
            return false;
        }
        return true;
    };
    const bool spoken = EspeakEngine::instance().speak(setup, voice, rate, text, sink);
    // Only a whole, unstopped utterance waits for its queued sound to play, so Stop's join does
    // not wait on it.
    if (spoken && !failed && !stop_.load())
        output_->Drain();
    {
        // The sound server connection is not held between utterances.
        const std::lock_guard<std::mutex> lock(outputLock_);
        output_.reset();
    }
    playing_ = false;
    // Called both when a write failed and when the engine reports that speaking failed.
    if (failed || !spoken)
        tellFailure();
}
