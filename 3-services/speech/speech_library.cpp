/*
 * Provides a speech library that refuses each request with 0, so callers can hold a real object
 * and still take their speechless path.
 */
#include "3-services/speech/speech_library.h"

namespace {

class NullSpeechLibrary : public SpeechLibrary {
 public:
  int VoiceOpen(int, int, int) override { return 0; }
  int VoiceRead(std::string_view, int) override { return 0; }
  int VoiceReading() override { return 0; }
  void VoiceStop() override {}
  int AgentRead(int, std::string_view) override { return 0; }
};

}  // namespace

std::unique_ptr<SpeechLibrary> CreateNullSpeechLibrary() { return std::make_unique<NullSpeechLibrary>(); }
