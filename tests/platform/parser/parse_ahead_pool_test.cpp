// Sentences parsed ahead on worker threads: each result is the one its
// sentence parses to, handed out once, whatever order the workers finish
// in; what was never submitted, or not yet started, is left to the caller.
#include "3-services/parser/parse_ahead_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

// A parse that shows which sentence it was given and takes a little time,
// longer for some sentences, so the workers finish out of order.
ParseAheadPool::ParserMaker SlowEcho(std::atomic<int>& parsers, std::atomic<int>& parses) {
  return [&parsers, &parses] {
    ++parsers;
    return ParseAheadPool::ParseFunction([&parses](const std::string& text, ParsedLinkage& out) {
      ++parses;
      std::this_thread::sleep_for(std::chrono::microseconds(text.size() % 3 == 0 ? 1000 : 100));
      out.words.push_back({text, "entry of " + text, {}});
      out.tree = "(S " + text + ")";
    });
  };
}

std::vector<std::string> Sentences(int count) {
  std::vector<std::string> sentences;
  for (int k = 0; k < count; ++k) sentences.push_back("sentence number " + std::to_string(k * 7));
  return sentences;
}

TEST(ParseAheadPool, EverySentenceGetsItsOwnResultInOrder) {
  // Workers start in proportion to the sentences queued, up to the most.
  struct Case {
    int mostWorkers, sentences, workers;
  };
  for (const Case& c : {Case{1, 40, 1}, Case{3, 40, 1}, Case{3, 100, 2}, Case{3, 300, 3}}) {
    std::atomic<int> parsers = 0, parses = 0;
    ParseAheadPool pool(c.mostWorkers, SlowEcho(parsers, parses));
    const std::vector<std::string> sentences = Sentences(c.sentences);
    pool.Submit(sentences);
    // The passes are busy with the sentence before: the workers start. One
    // worker may parse twice before the next has made its parser.
    while (parsers.load() < c.workers || parses.load() < c.workers)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    int taken = 0;
    for (const std::string& sentence : sentences) {
      ParsedLinkage linkage;
      if (!pool.Take(sentence, linkage)) continue;  // not started yet: the caller parses it
      ++taken;
      ASSERT_EQ(linkage.words.size(), 1u);
      EXPECT_EQ(linkage.words[0].text, sentence);
      EXPECT_EQ(linkage.tree, "(S " + sentence + ")");
    }
    EXPECT_GE(taken, c.workers) << c.sentences << " sentences";
    EXPECT_EQ(pool.Held(), 0u);
    EXPECT_EQ(parsers.load(), c.workers) << c.sentences << " sentences";
  }
}

TEST(ParseAheadPool, AResultIsHandedOutOnceAndUnknownSentencesAreLeftToTheCaller) {
  std::atomic<int> parsers = 0, parses = 0;
  ParseAheadPool pool(2, SlowEcho(parsers, parses));
  pool.Submit({"one", "two", "one"});
  ParsedLinkage linkage;
  EXPECT_FALSE(pool.Take("never submitted", linkage));
  // Once started, a sentence is waited for: taken once, then unknown.
  while (parses.load() < 2) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_TRUE(pool.Take("one", linkage));
  EXPECT_EQ(linkage.words[0].text, "one");
  EXPECT_FALSE(pool.Take("one", linkage));
  EXPECT_TRUE(pool.Take("two", linkage));
  EXPECT_EQ(parses.load(), 2);  // the repeated sentence was queued once
}

TEST(ParseAheadPool, ResultsPassedOverAreForgotten) {
  std::atomic<int> parsers = 0, parses = 0;
  ParseAheadPool pool(2, SlowEcho(parsers, parses));
  const std::vector<std::string> sentences = Sentences(100);
  pool.Submit(sentences);
  // The passes asked for none of the first fifty (they cut them
  // otherwise), then for the last one.
  ParsedLinkage linkage;
  pool.Take(sentences.back(), linkage);
  EXPECT_LT(pool.Held(), 20u);
}

TEST(ParseAheadPool, WorkersWithoutAParserLeaveEverySentenceToTheCaller) {
  ParseAheadPool pool(2, [] { return ParseAheadPool::ParseFunction(); });
  const std::vector<std::string> sentences = Sentences(5);
  pool.Submit(sentences);
  for (const std::string& sentence : sentences) {
    ParsedLinkage linkage;
    EXPECT_FALSE(pool.Take(sentence, linkage));
  }
  EXPECT_EQ(pool.Held(), 0u);
}

TEST(ParseAheadPool, ForgettingDropsWhatWasNotTakenAndItIsFoundNoMore) {
  std::atomic<int> parsers = 0, parses = 0;
  ParseAheadPool pool(2, SlowEcho(parsers, parses));
  const std::vector<std::string> sentences = Sentences(300);
  pool.Submit(sentences);
  const auto waitForParses = [&](int count) {
    while (parses.load() < count) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  };
  // The workers take the queue in order: the first sentence has started.
  waitForParses(2);
  ParsedLinkage linkage;
  ASSERT_TRUE(pool.Take(sentences[0], linkage));
  EXPECT_EQ(pool.Found(), 1);
  pool.Forget();
  const int parsedAtForget = parses.load();
  // Only the sentences the two workers were on are still parsed.
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  EXPECT_LE(parses.load(), parsedAtForget + 2);
  EXPECT_LE(pool.Held(), 2u);
  // A forgotten sentence is unknown to the pool; submitted anew, it parses.
  EXPECT_FALSE(pool.Take(sentences[250], linkage));
  const int settled = parses.load();
  pool.Submit({sentences[250]});
  waitForParses(settled + 1);
  ASSERT_TRUE(pool.Take(sentences[250], linkage));
  EXPECT_EQ(linkage.words[0].text, sentences[250]);
  EXPECT_EQ(pool.Found(), 2);
}

TEST(ParseAheadPool, StopsWithWorkStillQueued) {
  std::atomic<int> parsers = 0, parses = 0;
  {
    ParseAheadPool pool(3, SlowEcho(parsers, parses));
    pool.Submit(Sentences(200));
  }
  EXPECT_LT(parses.load(), 200);
}

}  // namespace
