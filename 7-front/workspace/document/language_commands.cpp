/*
 * Classifies command numbers by table lookup, range tests and arithmetic, and applies the on-off
 * rule of the speech modes to a structure the caller owns. Nothing is stored here. Both lookups
 * answer 0 for a foreign number, and the combined test relies on that.
 */
#include "7-front/workspace/document/language_commands.h"

int LanguageStringOfCommand(int commandId) {
  for (const LanguageCommand& entry : kLanguageCommands)
    if (entry.command == commandId) return entry.languageString;
  return 0;
}

int TtsValueOfCommand(int commandId) {
  if (commandId < ID_TTS_FIRST || commandId > ID_TTS_LAST) return 0;
  const int step = commandId - ID_TTS_FIRST;
  // Command 4010 is step 10 and gives 11; after it the values rise by five, so 4011 gives 16 and
  // 4013 gives 16 + 5 * 2 = 26.
  return step <= 10 ? step + 1 : 16 + 5 * (step - 11);
}

bool IsLanguageDirectionOrSpeechCommand(int commandId) {
  return LanguageStringOfCommand(commandId) != 0 || TtsValueOfCommand(commandId) != 0 ||
         commandId == ID_DIRECTION_0 || commandId == ID_DIRECTION_1 || commandId == ID_DIRECTION_SWAP ||
         commandId == ID_TARGET_CZECH || commandId == ID_TARGET_SLOVAK ||
         commandId == ID_SPEECH_MIXED || commandId == ID_SPEECH_BORN || commandId == ID_SPEECH_SYNT ||
         (commandId >= ID_SPEAKER_1 && commandId <= ID_SPEAKER_4);
}

namespace {

int* ModeOf(SpeechModes& modes, int commandId) {
  switch (commandId) {
    case ID_SPEECH_MIXED:
      return &modes.mixed;
    case ID_SPEECH_BORN:
      return &modes.born;
    case ID_SPEECH_SYNT:
      return &modes.synt;
    default:
      return nullptr;
  }
}

}  // namespace

void ToggleSpeechMode(SpeechModes& modes, int commandId) {
  int* mode = ModeOf(modes, commandId);
  if (mode == nullptr) return;
  if (*mode != 0) {
    *mode = 0;
    return;
  }
  // Clearing the whole structure before setting one mode is what keeps at most one on.
  modes = {};
  *ModeOf(modes, commandId) = 1;
}

bool IsSpeechModeMarked(const SpeechModes& modes, int commandId) {
  const bool mixed = modes.mixed != 0, born = modes.born != 0, synt = modes.synt != 0;
  switch (commandId) {
    case ID_SPEECH_MIXED:
      return mixed && !born && !synt;
    case ID_SPEECH_BORN:
      return born && !mixed && !synt;
    case ID_SPEECH_SYNT:
      return synt && !mixed && !born;
    default:
      return false;
  }
}

// With 5 set, choosing 5 again gives 0, while choosing 7 gives 7.
int ChosenTts(int current, int value) { return current == value ? 0 : value; }
