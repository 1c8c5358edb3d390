// The speak commands' shared rules over a recording speech library.

#include "3-services/speech_bridge/speech_paths.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/recording_speech.h"

using Calls = std::vector<std::string>;

// The speed fills the part above the low byte, so the codes stay distinct as long as the speaker
// is below 256.
TEST(SpeechPaths, AgentCodeIsSpeedTimes256PlusSpeaker) {
  EXPECT_EQ(AgentCode({.speaker = 2, .tts = 3}), 3 * 256 + 2);
  EXPECT_EQ(AgentCode({.speaker = 0, .tts = 0}), 0);
  EXPECT_EQ(AgentCode({.speaker = 4, .tts = 26}), 26 * 256 + 4);
}

TEST(SpeechPaths, AgentTextIsCutAt5000AndLosesGraveAccents) {
  // The accent is turned into an acute one and the letter is not stripped bare. Each of these
  // bytes goes up by one, as 0xE8 to 0xE9, so the text keeps its length.
  EXPECT_EQ(AgentText("caf\xE8 \xC0 l\xE0"), "caf\xE9 \xC1 l\xE1");
  const std::string longText(6000, 'a');
  EXPECT_EQ(AgentText(longText).size(), 5000u);
  // Exactly 5000 characters is still within the limit and passes uncut.
  EXPECT_EQ(AgentText(std::string(5000, 'b')).size(), 5000u);
  EXPECT_EQ(AgentText(""), "");
}

// The text ends at the first round or square bracket, whichever comes sooner, and the space before
// it is kept: "a (b) [c]" gives "a ". A text that starts with a bracket gives nothing.
TEST(SpeechPaths, TextBeforeNotes) {
  const struct {
    const char* text;
    const char* expected;
  } cases[] = {
      {"house [haus]", "house "}, {"run (ran, run)", "run "}, {"(note) word", ""},
      {"[x]", ""},                {"plain", "plain"},         {"a (b) [c]", "a "},
  };
  for (const auto& c : cases) EXPECT_EQ(TextBeforeNotes(c.text), c.expected) << c.text;
}

// A result of 0 means the caller should use the agent. The empty call lists show that the mode,
// the running reading and the language are checked before the library is asked for a voice.
TEST(SpeechPaths, VoicePathOnlyWithMixedOrBornWhileNothingIsRead) {
  struct Case {
    SpeechSettings settings;
    int reading;
    int openVoice;
    int expected;
    Calls calls;
  };
  const Case cases[] = {
      {{.mixed = 1, .languageIndex = 2}, 0, 1, 1, {"open 1"}},
      {{.born = 1, .languageIndex = 4}, 0, 6, 6, {"open 6"}},
      {{.languageIndex = 2}, 0, 1, 0, {}},                   // neither mode: the agent
      {{.mixed = 1, .languageIndex = 2}, 1, 1, 0, {}},       // still reading
      {{.mixed = 1, .languageIndex = 9}, 0, 1, 0, {}},       // no voice for the language
      {{.mixed = 1, .languageIndex = 3}, 0, 1, 0, {"open 2"}},  // the voice would not open
  };
  for (const Case& c : cases) {
    // Made anew for each case, so the calls of one case do not run into the next.
    ScopedRecordingSpeech speech;
    speech.record.reading = c.reading;
    speech.record.openVoice = c.openVoice;
    EXPECT_EQ(OpenVoicePath(c.settings), c.expected);
    EXPECT_EQ(speech.record.calls, c.calls);
  }
}

TEST(SpeechPaths, VoiceStopsFirstAndReadsTheWholeText) {
  ScopedRecordingSpeech speech;
  EXPECT_EQ(ReadWithVoice("hello world", 7), 1);
  EXPECT_EQ(speech.record.calls, (Calls{"stop", "read hello world notify 7"}));
}

TEST(SpeechPaths, AgentReadsNothingEmpty) {
  ScopedRecordingSpeech speech;
  EXPECT_EQ(ReadWithAgent({.speaker = 1, .tts = 2}, ""), 0);
  EXPECT_EQ(ReadWithAgent({.speaker = 1, .tts = 2}, "d\xE8kuji"), 1);
  // A single entry for two calls: the empty text never reached the library. The code is 2 * 256 +
  // 1 = 513.
  EXPECT_EQ(speech.record.calls, (Calls{"agent 513 d\xE9kuji"}));
}

// Two outcomes are told apart: an unusable position drops the pending text, but an unusable
// speaker leaves it. Speaker 5 counts as unusable, just like 0.
TEST(SpeechPaths, ContinuationReadsTheRestWithAChosenSpeaker) {
  struct Case {
    int speaker;
    std::string pending;
    int position;
    bool spoke;
    std::string left;
    Calls calls;
  };
  const Case cases[] = {
      {2, "one two three", 4, true, "", {"agent 258 two three"}},
      {2, "one two", 7, false, "", {}},         // at the end: nothing left, the text goes
      {2, "one two", -1, false, "", {}},        // a bad position: the same
      {0, "one two", 4, false, "one two", {}},  // no speaker chosen: kept
      {5, "one two", 4, false, "one two", {}},
      {1, "", 0, false, "", {}},
  };
  for (const Case& c : cases) {
    ScopedRecordingSpeech speech;
    // The function changes the pending text in place, and the case itself is const.
    std::string pending = c.pending;
    EXPECT_EQ(ContinueWithAgent({.speaker = c.speaker, .tts = 1}, pending, c.position), c.spoke) << c.pending;
    EXPECT_EQ(pending, c.left);
    EXPECT_EQ(speech.record.calls, c.calls);
  }
}
