#pragma once

#include <memory>
#include <string_view>

// A text-to-speech library and a speech agent as the program's speech
// bridges see them. Texts are 8-bit in the program's code page. Every
// call answers 0 (or does nothing) when the library cannot do it, so the
// callers fall back as they would with a missing library. User-interface
// thread only; reading runs asynchronously inside the library.
class SpeechLibrary {
 public:
  virtual ~SpeechLibrary() = default;

  // Opens a voice; nonzero when one is available.
  virtual int VoiceOpen(int voice, int a, int b) = 0;
  // Starts reading the text; the notify handle is the library's business.
  virtual int VoiceRead(std::string_view text, int notify) = 0;
  // Nonzero while reading.
  virtual int VoiceReading() = 0;
  virtual void VoiceStop() = 0;
  // The agent: speaks the text with the given code (setting x 256 + speaker).
  virtual int AgentRead(int code, std::string_view text) = 0;
};

// The back end of a system without speech: everything answers 0.
std::unique_ptr<SpeechLibrary> CreateNullSpeechLibrary();
