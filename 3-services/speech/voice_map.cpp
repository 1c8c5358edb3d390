#include "3-services/speech/voice_map.h"

#include <algorithm>
#include <iterator>

namespace {

// Voice numbers 1-6 as the speak commands give them.
constexpr SpeechVoice kVoices[] = {
    {"en", "CP1250"}, {"de", "CP1250"}, {"fr", "CP1252"}, {"it", "CP1252"}, {"es", "CP1252"}, {"ru", "CP1251"},
};

// Two male and two female variants of the Czech voice.
constexpr const char* kAgentVoices[] = {"cs", "cs+m1", "cs+f1", "cs+m3", "cs+f3"};

}  // namespace

int VoiceForLanguageIndex(int languageIndex) {
  switch (languageIndex) {
    case 2: return 1;  // English
    case 3: return 2;  // German
    case 4: return 6;  // Russian
    case 5: return 4;  // Italian
    case 6: return 3;  // French
    case 7: return 5;  // Spanish
    default: return 0;
  }
}

const SpeechVoice* FindSpeechVoice(int voice) {
  if (voice < 1 || voice > static_cast<int>(std::size(kVoices))) return nullptr;
  return &kVoices[voice - 1];
}

const char* AgentVoiceName(int code) {
  const int speaker = code & 0xFF;
  return speaker >= 1 && speaker <= 4 ? kAgentVoices[speaker] : kAgentVoices[0];
}

int AgentWordsPerMinute(int code) {
  const int speed = (code >> 8) & 0xFF;
  if (speed == 0) return 175;  // espeak-ng's normal rate
  return std::clamp(80 + 10 * speed, 80, 450);
}
