// The one espeak-ng engine of the process, shared by every synthesizer and
// channel: loads it for a data folder and an output, lists its voices, speaks.
#pragma once

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QString>
#include <QVector>

class EspeakEngine {
public:
    // Device: espeak-ng plays on the audio device in the background.
    // Memory: synthesis runs to the end inside the call and hands the samples back.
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

    static EspeakEngine& instance();

    // Each call loads the engine for setup first and fails when its data cannot
    // be found or loaded, or when the engine already runs with another setup
    // (one per process).

    // Installed voices, sorted by name and then identifier so that a stored
    // 1-based position stays valid from run to run; empty when load fails.
    QList<VoiceInfo> voices(const Setup& setup);
    // Speaks text with the voice and rate (words per minute). With Output::Memory
    // the samples (16-bit mono at sampleRate()) are appended to samples.
    bool speak(const Setup& setup, const QByteArray& voice, double rate, const QString& text,
               QVector<qint16>* samples);
    bool isPlaying(const Setup& setup);
    void cancel(const Setup& setup);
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
    int sampleRate_ = 0;
};
