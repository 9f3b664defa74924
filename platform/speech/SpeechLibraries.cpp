// SpeechLibraries: QLibrary by the sonames of the libraries the build found
// (platform/CMakeLists.txt reads them), a resolve for each function.
#include "platform/speech/SpeechLibraries.h"

#include "platform/internal/core/PlatformLog.h"

#include <QLibrary>
#include <alsa/error.h>
#include <utility>
#include <vector>

namespace {

// Each function's slot in a table and its name in the library.
using Functions = std::vector<std::pair<QFunctionPointer*, const char*>>;

template <class T>
QFunctionPointer* slot(T& function)
{
    return reinterpret_cast<QFunctionPointer*>(&function);
}

// Opens the library and fills every slot; false (and a log line with the
// loader's own words) when the library or any function is missing. The
// library stays loaded for the run: the QLibrary is never unloaded.
bool load(const char* soname, const Functions& functions)
{
    QLibrary library(QString::fromLatin1(soname));
    library.setLoadHints(QLibrary::ResolveAllSymbolsHint);
    if (!library.load()) {
        qCWarning(lcPlatform).noquote() << "speech library:" << library.errorString();
        return false;
    }
    for (const auto& [function, name] : functions) {
        *function = library.resolve(name);
        if (!*function) {
            qCWarning(lcPlatform).noquote() << "speech library:" << library.errorString();
            return false;
        }
    }
    return true;
}

void dropAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

// ALSA, which pcaudiolib brings in, prints each step of a failed open on
// stderr (eight lines where there is no sound card); the output logs the
// failure itself, once.
void quietAlsa()
{
    const QFunctionPointer found = QLibrary::resolve(QStringLiteral(DICT_ALSA_SONAME), "snd_lib_error_set_handler");
    if (auto set = reinterpret_cast<decltype(&snd_lib_error_set_handler)>(found))
        set(dropAlsaMessage);
}

} // namespace

const EspeakLibrary* EspeakLibrary::get()
{
    static EspeakLibrary l;
    static const bool loaded = load(DICT_ESPEAK_SONAME,
                                    {{slot(l.InitializePath), "espeak_ng_InitializePath"},
                                     {slot(l.Info), "espeak_Info"},
                                     {slot(l.Initialize), "espeak_ng_Initialize"},
                                     {slot(l.ClearErrorContext), "espeak_ng_ClearErrorContext"},
                                     {slot(l.InitializeOutput), "espeak_ng_InitializeOutput"},
                                     {slot(l.SetSynthCallback), "espeak_SetSynthCallback"},
                                     {slot(l.GetSampleRate), "espeak_ng_GetSampleRate"},
                                     {slot(l.ListVoices), "espeak_ListVoices"},
                                     {slot(l.SetVoiceByName), "espeak_SetVoiceByName"},
                                     {slot(l.SetParameter), "espeak_SetParameter"},
                                     {slot(l.Synth), "espeak_Synth"}});
    return loaded ? &l : nullptr;
}

const PcaudioLibrary* PcaudioLibrary::get()
{
    static PcaudioLibrary l;
    static const bool loaded = [] {
        if (!load(DICT_PCAUDIO_SONAME, {{slot(l.CreateObject), "create_audio_device_object"},
                                        {slot(l.Open), "audio_object_open"},
                                        {slot(l.Close), "audio_object_close"},
                                        {slot(l.Destroy), "audio_object_destroy"},
                                        {slot(l.Write), "audio_object_write"},
                                        {slot(l.Drain), "audio_object_drain"},
                                        {slot(l.Flush), "audio_object_flush"},
                                        {slot(l.StrError), "audio_object_strerror"}}))
            return false;
        quietAlsa();
        return true;
    }();
    return loaded ? &l : nullptr;
}
