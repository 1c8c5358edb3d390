#pragma once

#include <string>
#include <string_view>

// What the speak commands share: the main window's speak command, the
// dictionary window's speak keys and the editors' and the dictionary
// window's continuation. A voice of the text-to-speech library reads the
// foreign language; the agent reads what the voice cannot.

// The engine's speech settings as the speak commands read them.
struct SpeechSettings {
  int speaker = 0;  // SPEAKER, 0-4
  int tts = 0;      // TTS, the agent's speed
  int mixed = 0;    // MIXED
  int born = 0;     // BORN
  int languageIndex = 0;
};

// The agent's code: the speed setting x 256 + the speaker.
int AgentCode(const SpeechSettings& settings);
// The text the agent gets: at most 5,000 characters (the agent's limit),
// grave-accented vowels made acute (the agent knows only the acute ones).
std::string AgentText(std::string_view text);

// The voice path is tried only with MIXED or BORN on and while the library
// reads nothing. The voice it opened; 0 when the agent path is to follow
// (another mode, still reading, no voice for the language, or the voice
// would not open).
int OpenVoicePath(const SpeechSettings& settings);
// Stops what is read and reads the whole text with the voice opened;
// notify: who is told where the reading stopped (0: nobody).
int ReadWithVoice(std::string_view text, int notify);
// The agent reads the text (cut and mended as AgentText does); nothing
// for an empty text.
int ReadWithAgent(const SpeechSettings& settings, std::string_view text);

// The text before its first "[" or "(" (notes and pronunciations are not
// read); empty when it begins with one.
std::string TextBeforeNotes(std::string_view text);

// The continuation: the voice stopped at `position` of the spoken text,
// and the agent reads the rest. Only with a speaker chosen (1-4) and a
// pending text; the pending text is emptied then, whether or not the
// position lay inside it. True when the agent was asked to read.
bool ContinueWithAgent(const SpeechSettings& settings, std::string& spokenText, int position);
