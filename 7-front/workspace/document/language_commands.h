#pragma once

// The document's language, direction and speech commands: their numbers
// and the rules of the speech settings, without a window.

inline constexpr int ID_DIRECTION_0 = 32818;
inline constexpr int ID_DIRECTION_1 = 32819;
inline constexpr int ID_DIRECTION_SWAP = 32841;
// The home language of the pairs: translation into (and from) Czech or
// Slovak.
inline constexpr int ID_TARGET_CZECH = 33100;
inline constexpr int ID_TARGET_SLOVAK = 33101;
inline constexpr int ID_SPEECH_MIXED = 32900;
inline constexpr int ID_SPEECH_SYNT = 32901;
inline constexpr int ID_SPEECH_BORN = 32907;
inline constexpr int ID_SPEAKER_1 = 32909;
inline constexpr int ID_SPEAKER_4 = 32912;
inline constexpr int ID_TTS_FIRST = 4000;  // 4000-4013
inline constexpr int ID_TTS_LAST = 4013;

// The language commands in menu order, each with its language string.
struct LanguageCommand {
  int command;
  int languageString;
};
inline constexpr LanguageCommand kLanguageCommands[] = {
    {32811, 2002}, {32812, 2003}, {32813, 2004}, {32815, 2005}, {32814, 2006}, {32816, 2007}, {32817, 2008},
    {32845, 2009}, {32846, 2010}, {32847, 2011}, {32848, 2012}, {32849, 2013}, {32850, 2014},
};

// The language string of a language command; 0 for another command.
int LanguageStringOfCommand(int commandId);
// The speed setting a speed command chooses: 1-11, then 16, 21, 26.
int TtsValueOfCommand(int commandId);
bool IsLanguageDirectionOrSpeechCommand(int commandId);

// The three speech modes, at most one on.
struct SpeechModes {
  int mixed = 0;
  int born = 0;
  int synt = 0;
};
// A mode's command: off when it is on, else on alone.
void ToggleSpeechMode(SpeechModes& modes, int commandId);
// Its mark: on, and the other two off.
bool IsSpeechModeMarked(const SpeechModes& modes, int commandId);
// Choosing the speed already set sets none (0).
int ChosenTts(int current, int value);
