/*
 * Reads text aloud by one of two routes. OpenVoicePath returns the voice it opened, for
 * ReadWithVoice, or 0, which leaves the text to ReadWithAgent. When a voice stops early,
 * ContinueWithAgent gives the agent the rest of the pending text.
 */
#include "3-services/speech_bridge/speech_paths.h"

#include "3-services/speech_bridge/speech_bridge.h"
#include "2-foundation/text_recode.h"
#include "3-services/speech/voice_map.h"

// Speed 3 with speaker 2 gives 3 * 256 + 2 = 770.
int AgentCode(const SpeechSettings& settings) { return settings.tts * 256 + settings.speaker; }

std::string AgentText(std::string_view text) {
  std::string cut(text.substr(0, kMaxAgentText));
  ReplaceGraveAccents(cut);
  return cut;
}

int OpenVoicePath(const SpeechSettings& settings) {
  if (settings.mixed == 0 && settings.born == 0) return 0;
  if (IsSpeechReading() != 0) return 0;
  const int voice = VoiceForLanguageIndex(settings.languageIndex);
  if (voice == 0 || OpenSpeechVoice(voice, 0, 0) == 0) return 0;
  return voice;
}

int ReadWithVoice(std::string_view text, int notify) {
  StopSpeech();
  return SpeakText(text, static_cast<int>(text.size()), notify);
}

int ReadWithAgent(const SpeechSettings& settings, std::string_view text) {
  if (text.empty()) return 0;
  return SpeakWithAgent(AgentCode(settings), AgentText(text));
}

std::string TextBeforeNotes(std::string_view text) {
  return std::string(text.substr(0, text.find_first_of("[(")));
}

bool ContinueWithAgent(const SpeechSettings& settings, std::string& spokenText, int position) {
  if (spokenText.empty() || settings.speaker < 1 || settings.speaker > 4) return false;
  // The sign is tested before the cast, as -1 would become a huge size_t; a position equal to the
  // size leaves nothing to read.
  const bool inside = position >= 0 && static_cast<size_t>(position) < spokenText.size();
  if (inside) ReadWithAgent(settings, std::string_view(spokenText).substr(static_cast<size_t>(position)));
  spokenText.clear();
  return inside;
}
