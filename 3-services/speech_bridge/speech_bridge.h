#pragma once

#include <memory>
#include <string_view>

#include "3-services/speech/speech_library.h"

// The program's speech bridges: each calls the speech library when one is
// loaded and otherwise answers 0 (or does nothing), without a message.
// The application loads the library at construction and frees it at
// destruction. User-interface thread only.

// Installs the library (null: the null back end). Called once by the
// application; a second call while one is loaded changes nothing.
void LoadSpeechLibraries(std::unique_ptr<SpeechLibrary> library);
// Stops reading and frees the library.
void UnloadSpeechLibraries();

// Nonzero when a voice is available; callers test it before speaking.
int OpenSpeechVoice(int voice, int a, int b);
// Reads the first `length` characters of the text (fewer when it is shorter).
int SpeakText(std::string_view text, int length, int notifyWindow);
// Nonzero while the library still reads.
int IsSpeechReading();
void StopSpeech();
// The agent; callers pass code = speech setting x 256 + speaker.
int SpeakWithAgent(int code, std::string_view text);
