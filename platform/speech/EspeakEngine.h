// The one espeak-ng engine of the process, shared by every synthesizer and
// channel: loads it for a data folder, lists its voices, synthesizes. It
// never plays: its samples go to the caller (into memory, or to the sound
// output a channel opened), so a failing output is seen by us.
#pragma once

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QString>
#include <atomic>
#include <functional>

class EspeakEngine {
public:
    // Device: a channel plays the samples on the sound output as they come.
    // Memory: a channel keeps them (tests, and machines without sound).
    enum class Output { Device, Memory };

    // Which engine a synthesizer speaks with; empty dataPath = espeak-ng's own.
    struct Setup {
        QString dataPath;
        Output output = Output::Device;
        bool operator==(const Setup&) const = default;
    };

    struct VoiceInfo {
        QString name;
        QByteArray identifier; // file of the voice inside espeak-ng-data/voices
        QByteArray language;   // its first (preferred) language
    };

    // Takes each piece of samples (16-bit mono at sampleRate()); false stops the synthesis.
    using Sink = std::function<bool(const qint16* samples, int count)>;

    static EspeakEngine& instance();

    // Each call loads the engine for setup first and fails when its data cannot
    // be found or loaded, or when the engine already runs with another data
    // folder (one per process).

    // Installed voices, sorted by name and then identifier so that a stored
    // 1-based position stays valid from run to run; empty when load fails.
    QList<VoiceInfo> voices(const Setup& setup);
    // Synthesizes text with the voice and rate (words per minute), handing the
    // samples to sink as they are made; returns when done or stopped. False
    // when the engine refused it; true also when the sink stopped it.
    bool speak(const Setup& setup, const QByteArray& voice, double rate, const QString& text, const Sink& sink);
    // Without waiting for a synthesis under way on another thread.
    int sampleRate(const Setup& setup);

    // The rates espeak-ng can honour; others are brought inside.
    static constexpr int kMinRate = 80;
    static constexpr int kMaxRate = 450;

private:
    EspeakEngine() = default;
    bool loadLocked(const Setup& setup);

    QMutex mutex_;
    bool loaded_ = false;
    Setup current_;
    QList<VoiceInfo> voices_;
    std::atomic<int> sampleRate_ = 0;
};
