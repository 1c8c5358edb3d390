#include "3-services/speech/espeak_ipa.h"

#include "3-services/speech/espeak_entries.h"

namespace {

constexpr int kPhonemesIpa = 0x02;

// Loaded on the first pronunciation asked for; null without espeak-ng.
const EspeakEntries* Library() {
  static const EspeakEntries* library = []() -> const EspeakEntries* {
    static EspeakEntries found;
    return LoadEspeak({}, found) ? &found : nullptr;
  }();
  return library;
}

bool Ready(const EspeakEntries& espeak, const char* voice) {
  static std::string current;
  // Without the flag a missing data folder ends the process.
  static bool initialised =
      espeak.initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT) > 0;
  if (!initialised) return false;
  if (current != voice) {
    if (espeak.setVoice(voice) != EE_OK) return false;
    current = voice;
  }
  return true;
}

}  // namespace

std::string EspeakIpa(const std::string& wordUtf8, const char* voice) {
  const EspeakEntries* espeak = Library();
  if (espeak == nullptr || !Ready(*espeak, voice)) return {};
  std::string out;
  const void* text = wordUtf8.c_str();
  // One call per clause; the pointer moves on until the text is used up.
  while (text != nullptr) {
    const char* phonemes = espeak->textToPhonemes(&text, espeakCHARS_UTF8, kPhonemesIpa);
    if (phonemes == nullptr) break;
    if (!out.empty() && *phonemes != '\0') out += ' ';
    out += phonemes;
  }
  return out;
}
