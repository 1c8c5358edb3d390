#pragma once

// Which voice reads which language. The speak commands pick a voice number
// from the open pair's language index; the speech library turns the number
// into one of its voices and says in which code page the text comes.

struct SpeechVoice {
  const char* name;      // espeak-ng's voice name
  const char* codePage;  // the 8-bit text's code page
};

// The voice number for a language index (2 English, 3 German, 4 Russian,
// 5 Italian, 6 French, 7 Spanish); 0 for a language without a voice.
int VoiceForLanguageIndex(int languageIndex);

// The library's voice for a voice number; null for an unknown number.
const SpeechVoice* FindSpeechVoice(int voice);

// The agent reads the Czech side. Its code is speed x 256 + speaker: the
// speaker (1-4, 0 the first) picks a male or female variant, the speed
// setting (0 normal, 1-26 slow to fast) the words per minute.
const char* AgentVoiceName(int code);
int AgentWordsPerMinute(int code);
inline constexpr const char* kAgentCodePage = "CP1250";

// The agent is given at most this many characters at once.
inline constexpr int kMaxAgentText = 5000;
