// The speech libraries, espeak-ng and its sound library pcaudiolib, opened
// at their first use instead of with the program: with their sound servers'
// libraries they are some twenty shared libraries the start-up would load
// before the splash shows. Each stays loaded for the run once opened
// (espeak-ng cannot be started twice; a sound server's threads may outlive
// an output).
#pragma once

#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>
#include <pcaudiolib/audio.h>

struct EspeakLibrary {
    decltype(&espeak_ng_InitializePath) InitializePath;
    decltype(&espeak_Info) Info;
    decltype(&espeak_ng_Initialize) Initialize;
    decltype(&espeak_ng_ClearErrorContext) ClearErrorContext;
    decltype(&espeak_ng_InitializeOutput) InitializeOutput;
    decltype(&espeak_SetSynthCallback) SetSynthCallback;
    decltype(&espeak_ng_GetSampleRate) GetSampleRate;
    decltype(&espeak_ListVoices) ListVoices;
    decltype(&espeak_SetVoiceByName) SetVoiceByName;
    decltype(&espeak_SetParameter) SetParameter;
    decltype(&espeak_Synth) Synth;

    // The library, or nullptr when it or one of its functions is missing
    // (speech is then not available). Opened once, at the first call.
    static const EspeakLibrary* get();
};

struct PcaudioLibrary {
    decltype(&create_audio_device_object) CreateObject;
    decltype(&audio_object_open) Open;
    decltype(&audio_object_close) Close;
    decltype(&audio_object_destroy) Destroy;
    decltype(&audio_object_write) Write;
    decltype(&audio_object_drain) Drain;
    decltype(&audio_object_flush) Flush;
    decltype(&audio_object_strerror) StrError;

    // As EspeakLibrary::get; no library means no sound output.
    static const PcaudioLibrary* get();
};
