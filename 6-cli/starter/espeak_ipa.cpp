#include "6-cli/starter/espeak_ipa.h"

#include <dlfcn.h>
#include <espeak-ng/speak_lib.h>

namespace {

constexpr int kPhonemesIpa = 0x02;

// espeak-ng, and the sound libraries it brings with it, are opened on the
// first pronunciation asked for: linked, every trntool command would load
// them at start.
struct Espeak {
  decltype(&espeak_Initialize) initialize = nullptr;
  decltype(&espeak_SetVoiceByName) setVoice = nullptr;
  decltype(&espeak_TextToPhonemes) toPhonemes = nullptr;
};

const Espeak* Library() {
  static const Espeak* library = []() -> const Espeak* {
    void* handle = dlopen(TRN_ESPEAK_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) return nullptr;
    static Espeak found;
    found.initialize = reinterpret_cast<decltype(found.initialize)>(dlsym(handle, "espeak_Initialize"));
    found.setVoice = reinterpret_cast<decltype(found.setVoice)>(dlsym(handle, "espeak_SetVoiceByName"));
    found.toPhonemes = reinterpret_cast<decltype(found.toPhonemes)>(dlsym(handle, "espeak_TextToPhonemes"));
    if (found.initialize == nullptr || found.setVoice == nullptr || found.toPhonemes == nullptr) return nullptr;
    return &found;
  }();
  return library;
}

bool Ready(const Espeak& espeak, const char* voice) {
  static std::string current;
  static bool initialised = espeak.initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, 0) > 0;
  if (!initialised) return false;
  if (current != voice) {
    if (espeak.setVoice(voice) != EE_OK) return false;
    current = voice;
  }
  return true;
}

}  // namespace

std::string EspeakIpa(const std::string& wordUtf8, const char* voice) {
  const Espeak* espeak = Library();
  if (espeak == nullptr || !Ready(*espeak, voice)) return {};
  std::string out;
  const void* text = wordUtf8.c_str();
  // One call per clause; the pointer moves on until the text is used up.
  while (text != nullptr) {
    const char* phonemes = espeak->toPhonemes(&text, espeakCHARS_UTF8, kPhonemesIpa);
    if (phonemes == nullptr) break;
    if (!out.empty() && *phonemes != '\0') out += ' ';
    out += phonemes;
  }
  return out;
}
