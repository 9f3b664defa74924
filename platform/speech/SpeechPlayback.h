// SpeechPlayback: one utterance spoken aloud on a thread of its own: the
// engine's samples written to a sound output opened for it, then the output
// let go. Opening happens before the thread starts, so a missing output is a
// refused Speak; an output that fails while playing ends the utterance and
// calls the failure handler once, on the GUI thread.
#pragma once

#include "platform/speech/AudioOutput.h"
#include "platform/speech/EspeakEngine.h"

#include <QByteArray>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

class SpeechPlayback {
public:
    SpeechPlayback() = default;
    ~SpeechPlayback();
    SpeechPlayback(const SpeechPlayback&) = delete;
    SpeechPlayback& operator=(const SpeechPlayback&) = delete;

    // Stops what plays, opens a new output and starts speaking; false when
    // no output could be opened.
    bool Start(const EspeakEngine::Setup& setup, const QByteArray& voice, double rate, const QString& text);
    // Silences it at once and waits for the thread to end.
    void Stop();
    bool Playing() const { return playing_.load(); }

    // Runs on the GUI thread when an utterance's output failed while playing.
    static void SetFailureHandler(std::function<void()> handler);

private:
    void run(EspeakEngine::Setup setup, QByteArray voice, double rate, QString text);

    // Made by Start; let go by the thread when it is done, or by Stop. The
    // lock keeps Stop's Flush off an output the thread is letting go.
    std::mutex outputLock_;
    std::unique_ptr<AudioOutput> output_;
    std::thread thread_;
    std::atomic<bool> stop_ = false;
    std::atomic<bool> playing_ = false;
};
