#pragma once

#include <functional>
#include <memory>
#include <string>

#include "3-services/speech/speech_library.h"

// The speech library on espeak-ng, opened by its full path and initialised
// on the first word spoken; without the library, its data or a voice every
// call answers 0, with no message.
//
// The voices are the foreign languages the voice path reads, numbered as
// the callers number them (voice_map.h); the agent reads the Czech side,
// its speaker and speed from the agent code. Texts come 8-bit in the code
// page of their language and go to espeak-ng as UTF-8.
struct EspeakOptions {
  // The library file; empty: the one the build found.
  std::string libraryPath;
  // Set: nothing is played; every sample is handed here instead (16-bit
  // mono at `sampleRate`), synchronously inside VoiceRead and AgentRead.
  std::function<void(const short* samples, int count, int sampleRate)> sampleSink;
  // Called when a read of the voice ends (not one stopped): the notify
  // handle VoiceRead got and the character position reached, which is the
  // text's length when all of it was read. May run on espeak-ng's thread.
  std::function<void(int notify, int position)> readEnded;
};

std::unique_ptr<SpeechLibrary> CreateEspeakSpeechLibrary(EspeakOptions options = {});
