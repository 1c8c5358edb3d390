// Plain text of any length through the engine: where sentences are cut,
// and that the text reaches the driver one bounded sentence at a time and
// comes back whole, in order, as it goes.
#include "4-translation/engine/plain_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "4-translation/engine/trn_engine.h"
#include "2-foundation/letters.h"
#include "2-foundation/morphology.h"
#include "tests/engine/sentence_driver_stub.h"
#include "tests/support/sentence_cut_cases.h"

namespace {

// The cut of the command line over the cutting cases of both callers.
class SentenceCut : public testing::TestWithParam<SentenceCutCase> {};

TEST_P(SentenceCut, WalksTheText) {
  const SentenceCutCase& c = GetParam();
  SentenceCutOptions options;
  options.languageIndex = c.language;
  options.commaEndsSentence = c.commaEnds;
  std::vector<std::string> sentences;
  for (int at = 0; at < static_cast<int>(c.text.size());) {
    int end = 0;
    ScanSentenceEnd(c.text, at, options, end);
    ASSERT_GT(end, at) << "no progress at " << at;
    sentences.push_back(c.text.substr(static_cast<size_t>(at), static_cast<size_t>(end - at)));
    at = end;
  }
  EXPECT_EQ(sentences, c.sentences);
}

INSTANTIATE_TEST_SUITE_P(Cases, SentenceCut, testing::ValuesIn(SentenceCutCases()),
                         [](const testing::TestParamInfo<SentenceCutCase>& info) { return info.param.name; });

class PlainTextTest : public testing::Test {
 protected:
  PlainTextTest() : savedLang_(g_pszLangCode) {
    ResetDriver();
    g_pszLangCode = "EN";
    SelectCaseAlphabet(2);
    // The driver "translates" a sentence into itself, word by word.
    Driver().phrasesOf = [](const std::string& text) {
      std::vector<StubPhrase> phrases;
      size_t at = 0;
      while (at < text.size()) {
        const size_t start = text.find_first_not_of(' ', at);
        if (start == std::string::npos) break;
        size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        const std::string word = text.substr(start, end - start);
        phrases.emplace_back(std::vector<std::string>{word, word}, text.substr(at, start - at));
        at = end;
      }
      if (!phrases.empty()) phrases.back().after = text.substr(at);
      return phrases;
    };
  }
  ~PlainTextTest() override {
    g_pszLangCode = savedLang_;
    ResetDriver();
  }

  std::vector<std::string> Sentences() const {
    std::vector<std::string> out;
    for (const StubDriverCall& call : Driver().calls)
      if (call.name == "TranslateSentence") out.push_back(call.text);
    return out;
  }

  CTrnEngine engine;

 private:
  const char* savedLang_;
};

TEST_F(PlainTextTest, EachSentenceOfALineGoesThroughOnItsOwn) {
  std::string out;
  std::vector<std::uint64_t> ends;
  PlainTextTranslator translator(engine, [&](std::string_view part, std::uint64_t end) {
    out.append(part);
    ends.push_back(end);
  });
  const std::string text = "The cat is here. The dog is there. He came! She left?";
  translator.Add(text);
  translator.Finish();
  EXPECT_EQ(out, text);
  const std::vector<std::string> expected = {"The cat is here. ", "The dog is there. ", "He came! ",
                                             "She left?"};
  EXPECT_EQ(Sentences(), expected);
  EXPECT_EQ(ends, (std::vector<std::uint64_t>{17, 35, 44, 53}));
}

TEST_F(PlainTextTest, ALongTextStreamsInBoundedSentences) {
  // Pieces of 100 characters; a real sentence mark now and then, and a
  // stretch without any.
  std::string text;
  for (int i = 0; i < 200; ++i) text += "The farmer walked to the village and bought bread. ";
  for (int i = 0; i < 400; ++i) text += "and then more ";
  std::string out;
  size_t partsBeforeTheEnd = 0;
  PlainTextTranslator translator(engine, [&](std::string_view part, std::uint64_t) { out.append(part); });
  for (size_t at = 0; at < text.size(); at += 100) {
    translator.Add(std::string_view(text).substr(at, 100));
    partsBeforeTheEnd = Sentences().size();
  }
  translator.Finish();
  EXPECT_EQ(out, text);
  const std::vector<std::string> sentences = Sentences();
  // The last marked sentence runs on into the unmarked stretch.
  ASSERT_GE(sentences.size(), 205u);
  for (const std::string& sentence : sentences) EXPECT_LE(sentence.size(), kSentenceLimit);
  // Most of the text was translated before its end came.
  EXPECT_GT(partsBeforeTheEnd, 200u);
  EXPECT_EQ(sentences[0], "The farmer walked to the village and bought bread. ");
}

TEST_F(PlainTextTest, FiveMegabytesOnOneLineAreHeldASentenceAtATime) {
  // One phrase per sentence keeps the scripted driver cheap; what is
  // measured is what the translator holds.
  Driver().phrasesOf = [](const std::string& text) {
    const size_t end = text.find_last_not_of(' ') + 1;
    return std::vector<StubPhrase>{
        StubPhrase({text.substr(0, end), text.substr(0, end)}, "", text.substr(end))};
  };
  const std::string piece = "The house near the river was old, and the roof was broken. ";
  std::uint64_t given = 0, returned = 0, lastEnd = 0;
  size_t parts = 0;
  PlainTextTranslator translator(engine, [&](std::string_view part, std::uint64_t end) {
    returned += part.size();
    EXPECT_GT(end, lastEnd);
    lastEnd = end;
    ++parts;
  });
  std::string block;
  while (given < 5u * 1024 * 1024) {
    block.clear();
    while (block.size() < 65536) block += piece;
    translator.Add(block);
    given += block.size();
  }
  translator.Finish();
  EXPECT_EQ(returned, given);
  EXPECT_EQ(lastEnd, given);
  EXPECT_GT(parts, given / kSentenceLimit);
  EXPECT_LE(translator.MostHeld(), 16 * kSentenceLimit);
}

TEST_F(PlainTextTest, TheEnginesPlainEntryCutsATextLongerThanASentence) {
  std::string text;
  for (int i = 0; i < 60; ++i) text += "My neighbour reads a book. ";
  std::string translated = text;
  engine.TranslateString(translated);
  EXPECT_EQ(translated, text);
  EXPECT_EQ(Sentences().size(), 60u);
  // The model holds the last sentence.
  EXPECT_EQ(engine.Sentence().GetSize(), 5);

  ResetDriver();
  std::string shortText = "One. Two.";
  engine.TranslateString(shortText);
  EXPECT_EQ(Sentences(), std::vector<std::string>{"One. Two."}) << "a short text is one sentence, as before";
}

TEST_F(PlainTextTest, ALineWithoutMarksAndLongRunsOfBlanksIsCutWithinTheLimit) {
  // Options of a usage text in columns on one line: no sentence mark, the
  // columns padded with runs of blanks, spread over several limits.
  const std::vector<std::string> pads = {std::string(3, ' '), std::string(30, ' '), std::string(300, ' ')};
  for (const std::string& pad : pads) {
    ResetDriver();
    std::string text;
    while (text.size() < 3 * kSentenceLimit) text += "--target=NAME" + pad + "set the target format" + pad;
    std::string translated = text;
    engine.TranslateString(translated);
    EXPECT_EQ(translated, text) << pad.size();
    ASSERT_GE(Sentences().size(), 3u) << pad.size();
    for (const std::string& sentence : Sentences()) EXPECT_LE(sentence.size(), kSentenceLimit) << pad.size();
  }
}

TEST_F(PlainTextTest, ASentenceThatFailsIsPassedOnAsWritten) {
  Driver().phrasesOf = [](const std::string& text) -> std::vector<StubPhrase> {
    if (text.find("bad") != std::string::npos) throw std::runtime_error("broken table");
    return {StubPhrase({text, "ok"})};
  };
  std::string out, failed, why;
  PlainTextTranslator translator(
      engine, [&](std::string_view part, std::uint64_t) { out.append(part).append("|"); },
      [&](std::string_view sentence, const char* reason) {
        failed = sentence;
        why = reason;
      });
  translator.Add("Good one. A bad one. Fine.");
  translator.Finish();
  EXPECT_EQ(out, "Ok|A bad one. |Ok|");
  EXPECT_EQ(failed, "A bad one. ");
  EXPECT_EQ(why, "broken table");
}

}  // namespace
