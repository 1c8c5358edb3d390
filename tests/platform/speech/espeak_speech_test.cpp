// The voice map, and speech through espeak-ng rendered to a WAV file.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "3-services/speech/espeak_speech_library.h"
#include "3-services/speech/voice_map.h"
#include "tests/support/cp1250_literal.h"
#include "tests/support/temp_dir.h"

namespace {

// Voice numbers do not follow the language index: index 4 gives voice 6, index 5 gives 4 and index
// 6 gives 3. The voice number then leads to the espeak name and the code page.
TEST(VoiceMap, LanguagesVoicesAndTheAgentCode) {
  struct Case {
    int languageIndex;
    int voice;
    const char* name;
    const char* codePage;
  } cases[] = {
      {2, 1, "en", "CP1250"}, {3, 2, "de", "CP1250"}, {4, 6, "ru", "CP1251"},
      {5, 4, "it", "CP1252"}, {6, 3, "fr", "CP1252"}, {7, 5, "es", "CP1252"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(VoiceForLanguageIndex(c.languageIndex), c.voice) << c.languageIndex;
    const SpeechVoice* voice = FindSpeechVoice(c.voice);
    ASSERT_NE(voice, nullptr) << c.voice;
    EXPECT_STREQ(voice->name, c.name);
    EXPECT_STREQ(voice->codePage, c.codePage);
  }
  // 0 means no voice, and FindSpeechVoice answers null for 0, so the two lookups can be chained
  // for a language that has none.
  for (int index : {0, 1, 8, 14, -1}) EXPECT_EQ(VoiceForLanguageIndex(index), 0) << index;  // Czech, Slovak, ...
  for (int voice : {0, 7, -3}) EXPECT_EQ(FindSpeechVoice(voice), nullptr) << voice;

  // code = speed x 256 + speaker
  EXPECT_STREQ(AgentVoiceName(0), "cs");
  EXPECT_STREQ(AgentVoiceName(2), "cs+f1");
  // The low byte 4 picks speaker f3, as 2 picks f1 above; the speed part, 16, leaves the name
  // alone.
  EXPECT_STREQ(AgentVoiceName(16 * 256 + 4), "cs+f3");
  EXPECT_STREQ(AgentVoiceName(9), "cs");  // no such speaker
  EXPECT_EQ(AgentWordsPerMinute(1), 175);
  // Speed 0 on the line above gives 175 but speed 1 gives 90, so 0 is not the bottom of the scale.
  EXPECT_EQ(AgentWordsPerMinute(1 * 256 + 1), 90);
  EXPECT_EQ(AgentWordsPerMinute(26 * 256 + 1), 340);
  EXPECT_LT(AgentWordsPerMinute(11 * 256), AgentWordsPerMinute(21 * 256));
}

// An object is made even when the library cannot be loaded: a caller learns of the failure from
// the zeros, and may call VoiceStop all the same.
TEST(EspeakSpeech, WithoutTheLibraryEveryCallAnswersZero) {
  EspeakOptions options;
  options.libraryPath = "/nonexistent/libespeak-ng.so.1";
  auto speech = CreateEspeakSpeechLibrary(options);
  EXPECT_EQ(speech->VoiceOpen(1, 0, 0), 0);
  EXPECT_EQ(speech->VoiceRead("house", 0), 0);
  EXPECT_EQ(speech->VoiceReading(), 0);
  speech->VoiceStop();
  EXPECT_EQ(speech->AgentRead(1, "dobry den"), 0);
}

// A mono 16-bit WAV file of the samples.
void WriteWav(const std::string& path, const std::vector<short>& samples, int rate) {
  // The numbers are written as they lie in memory, which gives WAV's little-endian fields only on
  // a little-endian machine.
  std::ofstream out(path, std::ios::binary);
  auto put32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto put16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  const uint32_t bytes = static_cast<uint32_t>(samples.size() * 2);
  out.write("RIFF", 4);
  // The RIFF size leaves out the first 8 bytes of the file: 100 samples make 200 bytes of data, a
  // field of 236 and a file of 244.
  put32(36 + bytes);
  out.write("WAVEfmt ", 8);
  put32(16);
  put16(1);
  put16(1);
  put32(rate);
  put32(rate * 2);
  put16(2);
  put16(16);
  out.write("data", 4);
  put32(bytes);
  out.write(reinterpret_cast<const char*>(samples.data()), bytes);
}

struct WavFacts {
  double seconds = 0;
  double rms = 0;
};

WavFacts ReadWav(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  WavFacts facts;
  // 44 is the length of the header WriteWav lays down, with the rate at 24 and the data size at
  // 40. A file that does not fit leaves the facts at zero, which fails the lower bounds below.
  if (bytes.size() < 44 || std::memcmp(bytes.data(), "RIFF", 4) != 0) return facts;
  uint32_t rate = 0, size = 0;
  std::memcpy(&rate, bytes.data() + 24, 4);
  std::memcpy(&size, bytes.data() + 40, 4);
  // The length was checked above, so the subtraction cannot wrap.
  if (rate == 0 || size > bytes.size() - 44) return facts;
  const size_t count = size / 2;
  double sum = 0;
  for (size_t i = 0; i < count; ++i) {
    short sample = 0;
    std::memcpy(&sample, bytes.data() + 44 + 2 * i, 2);
    sum += double(sample) * sample;
  }
  facts.seconds = double(count) / rate;
  facts.rms = count ? std::sqrt(sum / count) : 0;
  return facts;
}

// espeak-ng and its Czech and English voices come with the build's packages.
TEST(EspeakSpeech, CzechAndEnglishRenderToSpeech) {
  std::vector<short> samples;
  int sampleRate = 0;
  std::vector<std::pair<int, int>> ended;
  EspeakOptions options;
  // The sink appends, so a text delivered in several pieces ends up whole. It holds references to
  // the locals above, which are declared before the speech object and so outlive it.
  options.sampleSink = [&](const short* data, int count, int rate) {
    samples.insert(samples.end(), data, data + count);
    sampleRate = rate;
  };
  options.readEnded = [&](int notify, int position) { ended.emplace_back(notify, position); };
  auto speech = CreateEspeakSpeechLibrary(options);
  TempDir dir;

  // The agent reads Czech in code page 1250.
  ASSERT_EQ(speech->AgentRead(1, CP1250("Dobrý den, jak se máte?")), 1);
  const std::string czech = (dir / "czech.wav").string();
  WriteWav(czech, samples, sampleRate);
  const WavFacts spoken = ReadWav(czech);
  EXPECT_GT(spoken.seconds, 0.8);
  EXPECT_LT(spoken.seconds, 6.0);
  EXPECT_GT(spoken.rms, 300.0);  // not silence
  EXPECT_TRUE(ended.empty());    // the agent tells nobody

  // The English voice; its end is told with the notify handle and the
  // position reached, the whole text.
  samples.clear();
  ASSERT_EQ(speech->VoiceOpen(1, 0, 0), 1);
  ASSERT_EQ(speech->VoiceRead("The house is big.", 42), 1);
  const std::string english = (dir / "english.wav").string();
  WriteWav(english, samples, sampleRate);
  EXPECT_GT(ReadWav(english).seconds, 0.5);
  EXPECT_GT(ReadWav(english).rms, 300.0);
  // Nothing waits here: with a sample sink the reading must be over, and its end told, by the time
  // VoiceRead returns.
  ASSERT_EQ(ended.size(), 1u);
  // 17 is the length of the text, its full stop included.
  EXPECT_EQ(ended[0], std::make_pair(42, 17));
  EXPECT_EQ(speech->VoiceReading(), 0);

  // An empty text is not spoken.
  EXPECT_EQ(speech->AgentRead(1, ""), 0);
}

}  // namespace
