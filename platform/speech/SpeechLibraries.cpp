// SpeechLibraries: dlopen by the sonames of the libraries the build found
// (platform/CMakeLists.txt reads them), dlsym for each function.
#include "platform/speech/SpeechLibraries.h"

#include "platform/core/PlatformLog.h"

#include <dlfcn.h>
#include <initializer_list>
#include <utility>

namespace {

// Reads each function by name into its slot; false when any is missing.
bool resolve(void* handle, std::initializer_list<std::pair<void**, const char*>> functions)
{
    for (const auto& [function, name] : functions) {
        *function = dlsym(handle, name);
        if (!*function) {
            qCWarning(lcPlatform).noquote() << "speech library: no function" << name;
            return false;
        }
    }
    return true;
}

void* open(const char* soname)
{
    void* handle = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        qCWarning(lcPlatform).noquote() << "speech library:" << dlerror();
    return handle;
}

template <class T>
void** slot(T& function)
{
    return reinterpret_cast<void**>(&function);
}

} // namespace

const EspeakLibrary* EspeakLibrary::get()
{
    static const EspeakLibrary* loaded = []() -> const EspeakLibrary* {
        static EspeakLibrary library;
        void* handle = open(DICT_ESPEAK_SONAME);
        EspeakLibrary& l = library;
        if (!handle
            || !resolve(handle,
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
                         {slot(l.Synth), "espeak_Synth"}}))
            return nullptr;
        return &library;
    }();
    return loaded;
}

const PcaudioLibrary* PcaudioLibrary::get()
{
    static const PcaudioLibrary* loaded = []() -> const PcaudioLibrary* {
        static PcaudioLibrary library;
        void* handle = open(DICT_PCAUDIO_SONAME);
        PcaudioLibrary& l = library;
        if (!handle
            || !resolve(handle,
                        {{slot(l.CreateObject), "create_audio_device_object"},
                         {slot(l.Open), "audio_object_open"},
                         {slot(l.Close), "audio_object_close"},
                         {slot(l.Destroy), "audio_object_destroy"},
                         {slot(l.Write), "audio_object_write"},
                         {slot(l.Drain), "audio_object_drain"},
                         {slot(l.Flush), "audio_object_flush"},
                         {slot(l.StrError), "audio_object_strerror"}}))
            return nullptr;
        return &library;
    }();
    return loaded;
}
