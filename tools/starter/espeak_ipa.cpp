/*
 * Gives the IPA pronunciation of a word through eSpeak NG, or an empty string when the library or
 * the voice cannot be set up. The library is started once, on first use.
 */
#include "tools/starter/espeak_ipa.h"

#include <espeak-ng/speak_lib.h>

namespace {

constexpr int kPhonemesIpa = 0x02;

bool Ready(const char* voice) {
  static std::string current;
  static bool initialised = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, 0) > 0;
  if (!initialised) return false;
  if (current != voice) {
    // A voice that fails is not remembered as current, so the next call tries it again.
    if (espeak_SetVoiceByName(voice) != EE_OK) return false;
    current = voice;
  }
  return true;
}

}  // namespace

std::string EspeakIpa(const std::string& wordUtf8, const char* voice) {
  if (!Ready(voice)) return {};
  std::string out;
  const void* text = wordUtf8.c_str();
  // One call per clause; the pointer moves on until the text is used up.
  while (text != nullptr) {
    const char* phonemes = espeak_TextToPhonemes(&text, espeakCHARS_UTF8, kPhonemesIpa);
    if (phonemes == nullptr) break;
    if (!out.empty() && *phonemes != '\0') out += ' ';
    out += phonemes;
  }
  return out;
}
