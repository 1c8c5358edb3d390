#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "3-services/speech_bridge/speech_bridge.h"
#include "3-services/speech/speech_library.h"

// A speech library that records every call as a line ("open 1",
// "read 5 <text> notify 0", "stop", "agent 513 <text>") and answers as the
// test sets it: which voice opens, whether it is reading. Never a sound.
struct SpeechRecord {
  std::vector<std::string> calls;
  int openVoice = 0;  // the voice that opens (0: none)
  int reading = 0;
};

class RecordingSpeech : public SpeechLibrary {
 public:
  explicit RecordingSpeech(SpeechRecord* record) : record_(record) {}
  int VoiceOpen(int voice, int, int) override {
    record_->calls.push_back("open " + std::to_string(voice));
    return voice == record_->openVoice ? 1 : 0;
  }
  int VoiceRead(std::string_view text, int notify) override {
    record_->calls.push_back("read " + std::string(text) + " notify " + std::to_string(notify));
    return 1;
  }
  int VoiceReading() override { return record_->reading; }
  void VoiceStop() override { record_->calls.push_back("stop"); }
  int AgentRead(int code, std::string_view text) override {
    record_->calls.push_back("agent " + std::to_string(code) + " " + std::string(text));
    return 1;
  }

 private:
  SpeechRecord* record_;
};

// Installs a recording library for the life of the object.
class ScopedRecordingSpeech {
 public:
  ScopedRecordingSpeech() {
    UnloadSpeechLibraries();
    LoadSpeechLibraries(std::make_unique<RecordingSpeech>(&record));
  }
  ~ScopedRecordingSpeech() {
    // The unload's stop is not the test's business.
    UnloadSpeechLibraries();
  }
  ScopedRecordingSpeech(const ScopedRecordingSpeech&) = delete;
  ScopedRecordingSpeech& operator=(const ScopedRecordingSpeech&) = delete;
  SpeechRecord record;
};
