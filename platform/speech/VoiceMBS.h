// VoiceMBS: one installed voice of the synthesizer; a channel speaks with it.
#pragma once

#include "platform/speech/EspeakEngine.h"

#include <QByteArray>
#include <QString>
#include <memory>

class SpeechChannelMBS;

class VoiceMBS {
public:
    VoiceMBS(const EspeakEngine::Setup& setup, const QString& name, const QByteArray& identifier);

    QString Name() const { return name_; }
    QByteArray Identifier() const { return identifier_; }
    // A new channel with this voice at the normal rate.
    std::shared_ptr<SpeechChannelMBS> NewChannel() const;

private:
    EspeakEngine::Setup setup_;
    QString name_;
    QByteArray identifier_;
};
