#include "3-services/speech/espeak_speech_library.h"

#include <atomic>
#include <mutex>
#include <string_view>
#include <utility>

#include "2-foundation/code_page.h"
#include "3-services/speech/espeak_entries.h"
#include "3-services/speech/voice_map.h"

namespace {

// espeak-ng keeps one synthesiser per process, so its callback reaches the
// one library object through this pointer.
class EspeakSpeechLibrary;
std::atomic<EspeakSpeechLibrary*> g_active{nullptr};

class EspeakSpeechLibrary : public SpeechLibrary {
 public:
  explicit EspeakSpeechLibrary(EspeakOptions options) : options_(std::move(options)) {}

  ~EspeakSpeechLibrary() override {
    if (initialised_) {
      entries_.cancel();
      entries_.terminate();
    }
    EspeakSpeechLibrary* self = this;
    g_active.compare_exchange_strong(self, nullptr);
  }

  int VoiceOpen(int voice, int, int) override {
    const SpeechVoice* found = FindSpeechVoice(voice);
    if (found == nullptr || !Ready() || entries_.setVoice(found->name) != EE_OK) return 0;
    voice_ = found;
    return 1;
  }

  int VoiceRead(std::string_view text, int notify) override {
    if (voice_ == nullptr || !Ready()) return 0;
    if (entries_.setVoice(voice_->name) != EE_OK) return 0;
    entries_.setParameter(espeakRATE, espeakRATE_NORMAL, 0);
    return Speak(CodePageToUtf8(text, voice_->codePage), static_cast<int>(text.size()), notify);
  }

  int VoiceReading() override { return initialised_ && entries_.isPlaying() ? 1 : 0; }

  void VoiceStop() override {
    if (!initialised_) return;
    stopped_ = true;
    entries_.cancel();
  }

  int AgentRead(int code, std::string_view text) override {
    if (text.empty() || !Ready()) return 0;
    if (entries_.setVoice(AgentVoiceName(code)) != EE_OK) return 0;
    entries_.setParameter(espeakRATE, AgentWordsPerMinute(code), 0);
    const std::string_view cut = text.substr(0, kMaxAgentText);
    return Speak(CodePageToUtf8(cut, kAgentCodePage), static_cast<int>(cut.size()), 0);
  }

 private:
  // Initialises espeak-ng on first use; false when it or its data is
  // missing. Without a sample sink it plays through the sound system.
  bool Ready() {
    if (initialised_) return true;
    if (triedInitialise_) return false;
    triedInitialise_ = true;
    // Opened on the first word rather than at start-up: with it come the
    // sound system's libraries, which a user who never speaks does not need
    // to wait for.
    if (!LoadEspeak(options_.libraryPath, entries_)) return false;
    const espeak_AUDIO_OUTPUT output = options_.sampleSink ? AUDIO_OUTPUT_SYNCHRONOUS : AUDIO_OUTPUT_PLAYBACK;
    // Without the flag a missing data folder ends the process.
    sampleRate_ = entries_.initialize(output, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
    if (sampleRate_ <= 0) return false;
    g_active = this;
    entries_.setCallback(&EspeakSpeechLibrary::OnSynth);
    initialised_ = true;
    return true;
  }

  int Speak(const std::string& utf8, int length, int notify) {
    {
      std::lock_guard lock(readMutex_);
      read_ = {notify, length};
    }
    stopped_ = false;
    if (entries_.synth(utf8.c_str(), utf8.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, nullptr) !=
        EE_OK)
      return 0;
    // Rendered, the read has ended when the call returns; played, the end
    // comes as an event from espeak-ng's thread.
    if (options_.sampleSink) {
      entries_.synchronize();
      ReadEnded();
    }
    return 1;
  }

  // espeak-ng's callback: samples for the sink and the end of a message. Runs on espeak-ng's thread while it plays.
  static int OnSynth(short* samples, int count, espeak_EVENT* events) {
    EspeakSpeechLibrary* self = g_active.load();
    if (self == nullptr) return 1;
    if (samples != nullptr && count > 0 && self->options_.sampleSink)
      self->options_.sampleSink(samples, count, self->sampleRate_);
    for (espeak_EVENT* event = events; event != nullptr && event->type != espeakEVENT_LIST_TERMINATED; ++event)
      if (event->type == espeakEVENT_MSG_TERMINATED) self->ReadEnded();
    return self->stopped_ ? 1 : 0;  // nonzero asks espeak-ng to stop
  }

  void ReadEnded() {
    Read read;
    {
      std::lock_guard lock(readMutex_);
      read = read_;
    }
    if (stopped_ || read.notify == 0 || !options_.readEnded) return;
    options_.readEnded(read.notify, read.length);
  }

  struct Read {
    int notify = 0;
    int length = 0;
  };

  EspeakOptions options_;
  EspeakEntries entries_;
  bool triedInitialise_ = false;
  bool initialised_ = false;
  int sampleRate_ = 0;
  const SpeechVoice* voice_ = nullptr;
  std::atomic<bool> stopped_{false};
  std::mutex readMutex_;
  Read read_;
};

}  // namespace

std::unique_ptr<SpeechLibrary> CreateEspeakSpeechLibrary(EspeakOptions options) {
  return std::make_unique<EspeakSpeechLibrary>(std::move(options));
}
