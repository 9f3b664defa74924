// espeak-ng behind a mutex. The library keeps one global engine, loaded once
// per process and never terminated; it always synthesizes synchronously into
// our callback, never onto its own audio device, whose failures it would keep
// to itself.
#include "platform/speech/EspeakEngine.h"

#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <algorithm>
#include <cmath>

#include "platform/speech/SpeechLibraries.h"

namespace {

// Synchronous synthesis hands its audio to this callback; user_data carries the
// sink of the call in progress. Answering 1 stops the synthesis.
int collectSamples(short* wav, int count, espeak_EVENT* events)
{
    if (!wav || count <= 0 || !events)
        return 0;
    const auto* sink = static_cast<const EspeakEngine::Sink*>(events->user_data);
    return sink && *sink && !(*sink)(wav, count) ? 1 : 0;
}

// espeak-ng silently falls back to its built-in folder when the given one is
// missing, so a folder is checked here before it is handed over.
bool looksLikeEspeakData(const QString& dir)
{
    return QFileInfo(dir + QStringLiteral("/phontab")).isFile()
        && QFileInfo(dir + QStringLiteral("/phondata")).isFile()
        && QFileInfo(dir + QStringLiteral("/voices")).isDir();
}

} // namespace

EspeakEngine& EspeakEngine::instance()
{
    static EspeakEngine engine;
    return engine;
}

bool EspeakEngine::loadLocked(const Setup& setup)
{
    // espeak-ng 1.51 cannot be started again after espeak_ng_Terminate (it
    // hangs or crashes), so the first load fixes the folder for the run.
    if (loaded_)
        return current_.dataPath == setup.dataPath;

    if (!setup.dataPath.isEmpty() && !looksLikeEspeakData(setup.dataPath))
        return false;
    const EspeakLibrary* espeak = EspeakLibrary::get();
    if (!espeak)
        return false;
    const QByteArray path = QFile::encodeName(setup.dataPath);
    espeak->InitializePath(setup.dataPath.isEmpty() ? nullptr : path.constData());
    const char* resolved = nullptr;
    espeak->Info(&resolved);
    if (!resolved || !looksLikeEspeakData(QFile::decodeName(resolved)))
        return false;

    espeak_ng_ERROR_CONTEXT context = nullptr;
    if (espeak->Initialize(&context) != ENS_OK) {
        espeak->ClearErrorContext(&context);
        return false;
    }
    if (espeak->InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr) != ENS_OK)
        return false;
    espeak->SetSynthCallback(collectSamples);
    sampleRate_ = espeak->GetSampleRate();

    QList<VoiceInfo> list;
    if (const espeak_VOICE** all = espeak->ListVoices(nullptr)) {
        for (int i = 0; all[i]; ++i) {
            const espeak_VOICE* v = all[i];
            if (!v->name || !v->identifier)
                continue;
            // languages: a priority byte, a name, a zero byte, ... ; the first is preferred.
            const QByteArray language = v->languages && v->languages[0] ? QByteArray(v->languages + 1) : QByteArray();
            list.append({QString::fromUtf8(v->name), QByteArray(v->identifier), language});
        }
    }
    std::sort(list.begin(), list.end(), [](const VoiceInfo& a, const VoiceInfo& b) {
        const int byName = QString::compare(a.name, b.name, Qt::CaseSensitive);
        return byName != 0 ? byName < 0 : a.identifier < b.identifier;
    });
    voices_ = list;
    current_ = setup;
    loaded_ = true;
    return true;
}

QList<EspeakEngine::VoiceInfo> EspeakEngine::voices(const Setup& setup)
{
    QMutexLocker lock(&mutex_);
    if (!loadLocked(setup))
        return {};
    return voices_;
}

int EspeakEngine::sampleRate(const Setup& setup)
{
    if (const int rate = sampleRate_.load())
        return rate;
    QMutexLocker lock(&mutex_);
    return loadLocked(setup) ? sampleRate_.load() : 0;
}

bool EspeakEngine::speak(const Setup& setup, const QByteArray& voice, double rate, const QString& text,
                         const Sink& sink)
{
    QMutexLocker lock(&mutex_);
    if (!loadLocked(setup))
        return false;
    const EspeakLibrary* espeak = EspeakLibrary::get();
    if (espeak->SetVoiceByName(voice.constData()) != EE_OK)
        return false;
    const int wpm = std::isfinite(rate) ? std::clamp(int(std::lround(rate)), kMinRate, kMaxRate) : 175;
    espeak->SetParameter(espeakRATE, wpm, 0);
    const QByteArray utf8 = text.toUtf8();
    const espeak_ERROR result = espeak->Synth(utf8.constData(), size_t(utf8.size()) + 1, 0, POS_CHARACTER, 0,
                                             espeakCHARS_UTF8, nullptr, const_cast<Sink*>(&sink));
    return result == EE_OK;
}
