/*
 * Holds the process's one speech library and forwards calls to it; before loading and after
 * unloading, requests answer 0 or do nothing.
 */
#include "3-services/speech_bridge/speech_bridge.h"

#include <algorithm>

namespace {

std::unique_ptr<SpeechLibrary> g_speech;

}  // namespace

void LoadSpeechLibraries(std::unique_ptr<SpeechLibrary> library) {
  if (g_speech) return;
  g_speech = library ? std::move(library) : CreateNullSpeechLibrary();
}

void UnloadSpeechLibraries() {
  // Reading stops while the object still exists; the emptied pointer then lets a later load
  // install another library.
  if (g_speech) g_speech->VoiceStop();
  g_speech.reset();
}

int OpenSpeechVoice(int voice, int a, int b) { return g_speech ? g_speech->VoiceOpen(voice, a, b) : 0; }

int SpeakText(std::string_view text, int length, int notifyWindow) {
  if (!g_speech) return 0;
  // A negative length becomes 0 before the cast, which would otherwise make it huge: for a
  // 5-character text, -1 reads none and 9 reads 5.
  const size_t n = static_cast<size_t>(std::max(length, 0));
  return g_speech->VoiceRead(text.substr(0, std::min(n, text.size())), notifyWindow);
}

int IsSpeechReading() { return g_speech ? g_speech->VoiceReading() : 0; }

void StopSpeech() {
  if (g_speech) g_speech->VoiceStop();
}

int SpeakWithAgent(int code, std::string_view text) { return g_speech ? g_speech->AgentRead(code, text) : 0; }
