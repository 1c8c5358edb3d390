#pragma once

#include <espeak-ng/speak_lib.h>

#include <string>

// The espeak-ng entry points the program calls. The library is opened by
// its full path, not linked: its sound libraries would otherwise load with
// every program start, and a missing library switches speech off instead of
// stopping the program.
struct EspeakEntries {
  decltype(&espeak_Initialize) initialize = nullptr;
  decltype(&espeak_SetSynthCallback) setCallback = nullptr;
  decltype(&espeak_SetVoiceByName) setVoice = nullptr;
  decltype(&espeak_SetParameter) setParameter = nullptr;
  decltype(&espeak_Synth) synth = nullptr;
  decltype(&espeak_IsPlaying) isPlaying = nullptr;
  decltype(&espeak_Cancel) cancel = nullptr;
  decltype(&espeak_Synchronize) synchronize = nullptr;
  decltype(&espeak_Terminate) terminate = nullptr;
  decltype(&espeak_TextToPhonemes) textToPhonemes = nullptr;
};

// Opens the library (an empty path: the one the build found) and fetches
// every entry point; false, with the library closed again, when it or any
// entry point is missing. Once loaded the library stays mapped: espeak-ng's
// threads may still be running in it.
bool LoadEspeak(const std::string& libraryPath, EspeakEntries& entries);
