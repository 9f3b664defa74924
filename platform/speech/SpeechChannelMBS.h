// SpeechChannelMBS: speaks texts with one voice at a rate in words per minute.
#pragma once

#include "platform/speech/EspeakEngine.h"

#include <QByteArray>
#include <QString>
#include <QVector>
#include <memory>

class SpeechPlayback;

class SpeechChannelMBS {
public:
    static constexpr double kNormalRate = 175.0;

    SpeechChannelMBS(const EspeakEngine::Setup& setup, const QByteArray& voice);
    virtual ~SpeechChannelMBS();

    // Words per minute as last set; the engine speaks it within 80..450.
    double Rate() const { return rate_; }
    void SetRate(double wordsPerMinute) { rate_ = wordsPerMinute; }

    // Starts speaking text; false when the engine refuses it or, on the
    // device, when no sound output can be opened (each Speak tries afresh).
    // On the device the speech goes on in the background; in memory it is
    // done on return. Virtual so a test can stand in for speech that is still playing.
    virtual bool Speak(const QString& text);
    virtual void Stop();
    // Greater than 0 while this channel's speech is still playing.
    virtual int Busy() const;

    // What the last Speak produced when the synthesizer works in memory.
    const QVector<qint16>& Samples() const { return samples_; }

private:
    EspeakEngine::Setup setup_;
    QByteArray voice_;
    double rate_ = kNormalRate;
    QVector<qint16> samples_;
    std::unique_ptr<SpeechPlayback> playback_;
};
