/*
 * Opens the speech library at run time and looks up its functions by name, filling a local table
 * that reaches the caller only when complete.
 */
#include "3-services/speech/espeak_entries.h"

#include <dlfcn.h>

namespace {

// The field passed in fixes Entry, so the looked-up address is cast to that field's own function
// pointer type; a name not found gives null and false.
template <typename Entry>
bool Fetch(void* handle, const char* name, Entry& entry) {
  entry = reinterpret_cast<Entry>(dlsym(handle, name));
  return entry != nullptr;
}

}  // namespace

bool LoadEspeak(const std::string& libraryPath, EspeakEntries& entries) {
  const std::string path = libraryPath.empty() ? TRN_ESPEAK_LIBRARY : libraryPath;
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) return false;
  EspeakEntries found;
  // The chain stops at the first name not found, leaving the caller's table untouched.
  const bool complete = Fetch(handle, "espeak_Initialize", found.initialize) &&
                        Fetch(handle, "espeak_SetSynthCallback", found.setCallback) &&
                        Fetch(handle, "espeak_SetVoiceByName", found.setVoice) &&
                        Fetch(handle, "espeak_SetParameter", found.setParameter) &&
                        Fetch(handle, "espeak_Synth", found.synth) &&
                        Fetch(handle, "espeak_IsPlaying", found.isPlaying) &&
                        Fetch(handle, "espeak_Cancel", found.cancel) &&
                        Fetch(handle, "espeak_Synchronize", found.synchronize) &&
                        Fetch(handle, "espeak_Terminate", found.terminate) &&
                        Fetch(handle, "espeak_TextToPhonemes", found.textToPhonemes);
  if (!complete) {
    dlclose(handle);
    return false;
  }
  // The handle is dropped without dlclose, which keeps the library mapped and these pointers
  // valid.
  entries = found;
  return true;
}
