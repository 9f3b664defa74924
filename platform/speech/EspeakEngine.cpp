// espeak-ng behind a mutex. The library keeps one global engine with one output
// mode, loaded once per process and never terminated.
#include "platform/speech/EspeakEngine.h"

#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <algorithm>
#include <cmath>

#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>

namespace {

// Synchronous synthesis hands its audio to this callback; user_data carries the
// sample buffer of the call in progress.
int collectSamples(short* wav, int count, espeak_EVENT* events)
{
    if (!wav || count <= 0 || !events)
        return 0;
    auto* samples = static_cast<QVector<qint16>*>(events->user_data);
    if (samples)
        samples->append(QVector<qint16>(wav, wav + count));
    return 0;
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
    // hangs or crashes), so the first load fixes folder and output for the run.
    if (loaded_)
        return current_ == setup;

    if (!setup.dataPath.isEmpty() && !looksLikeEspeakData(setup.dataPath))
        return false;
    const QByteArray path = QFile::encodeName(setup.dataPath);
    espeak_ng_InitializePath(setup.dataPath.isEmpty() ? nullptr : path.constData());
    const char* resolved = nullptr;
    espeak_Info(&resolved);
    if (!resolved || !looksLikeEspeakData(QFile::decodeName(resolved)))
        return false;

    espeak_ng_ERROR_CONTEXT context = nullptr;
    if (espeak_ng_Initialize(&context) != ENS_OK) {
        espeak_ng_ClearErrorContext(&context);
        return false;
    }
    const auto mode = setup.output == Output::Memory ? ENOUTPUT_MODE_SYNCHRONOUS : ENOUTPUT_MODE_SPEAK_AUDIO;
    if (espeak_ng_InitializeOutput(mode, 0, nullptr) != ENS_OK)
        return false;
    espeak_SetSynthCallback(collectSamples);
    sampleRate_ = espeak_ng_GetSampleRate();

    QList<VoiceInfo> list;
    if (const espeak_VOICE** all = espeak_ListVoices(nullptr)) {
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
    QMutexLocker lock(&mutex_);
    return loadLocked(setup) ? sampleRate_ : 0;
}

bool EspeakEngine::speak(const Setup& setup, const QByteArray& voice, double rate, const QString& text,
                         QVector<qint16>* samples)
{
    QMutexLocker lock(&mutex_);
    if (!loadLocked(setup))
        return false;
    if (espeak_SetVoiceByName(voice.constData()) != EE_OK)
        return false;
    const int wpm = std::isfinite(rate) ? std::clamp(int(std::lround(rate)), kMinRate, kMaxRate) : 175;
    espeak_SetParameter(espeakRATE, wpm, 0);
    const QByteArray utf8 = text.toUtf8();
    void* userData = setup.output == Output::Memory ? samples : nullptr;
    const espeak_ERROR result = espeak_Synth(utf8.constData(), size_t(utf8.size()) + 1, 0, POS_CHARACTER, 0,
                                             espeakCHARS_UTF8, nullptr, userData);
    return result == EE_OK;
}

bool EspeakEngine::isPlaying(const Setup& setup)
{
    QMutexLocker lock(&mutex_);
    return loaded_ && current_ == setup && setup.output == Output::Device && espeak_IsPlaying() != 0;
}

void EspeakEngine::cancel(const Setup& setup)
{
    QMutexLocker lock(&mutex_);
    if (loaded_ && current_ == setup)
        espeak_ng_Cancel();
}
