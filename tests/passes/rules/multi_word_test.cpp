// Runs of words merged into one dictionary headword, and the reading check
// of two-word units.
#include "4-translation/passes/lookup/multi_word.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "4-translation/engine/trn_engine.h"
#include "4-translation/phrase/phrase_array.h"
#include "tests/passes/word_services_fixture.h"
#include "tests/support/cp1250_literal.h"

namespace {

struct MultiWordWord {
  std::string code = "";
  std::string classes = "A";  // of the first variant
  std::string reading = "";
};

using WordCodes = std::vector<std::string>;

class MultiWordTest : public testing::Test {
 protected:
  void SetUp() override {
    saved_ = g_nMaxVariants;
    g_nMaxVariants = 5;
  }
  void TearDown() override { g_nMaxVariants = saved_; }
  void Build(const std::vector<MultiWordWord>& words) {
    phrases_.DeleteAll();
    for (const MultiWordWord& w : words) {
      CPhrase& phrase = phrases_.AddPhrase();
      phrase.SetToken(w.code, 1, -1);
      phrase.spaceBefore = " ";
      phrase.AddVariant(w.code, 20000, 0, " ", " ");
      phrase.AddVariant("t-" + w.code, 300, 9, " ", w.classes);
      if (!w.reading.empty()) phrase.parseInfo.tags = {w.reading};
    }
  }
  void Build(const std::string& text) {
    std::istringstream in(text);
    std::vector<MultiWordWord> words;
    for (std::string w; in >> w;) words.push_back({w});
    Build(words);
  }
  WordCodes CodesOf() {
    WordCodes out;
    for (int i = 0; i < phrases_.GetSize(); ++i) out.push_back(phrases_[i].codes[0]);
    return out;
  }
  std::string Variants(int i) {
    std::ostringstream out;
    CPhrase& p = phrases_[i];
    for (int v = 0; v < p.GetVariantCount(); ++v)
      out << (v ? " " : "") << p.items.GetAt(v + 1).text << "/" << p.items.GetAt(v + 1).score << "/"
          << p.items.GetAt(v + 1).classes;
    return out.str();
  }

  FixtureWordServices dict_;
  LanguageScope language_{"EN"};
  CPhraseArray phrases_;
  int saved_ = 0;
};

TEST_F(MultiWordTest, LongestUnitWinsAndKeepsTheWordByWordVariant) {
  dict_.Add("in spite", "navzdory", " ", "D").Add("in spite of", "navzdory", " ", "R");
  dict_.Add("in spite of", CP1250("přes"), " ", "R").Add("in spite of", CP1250("i přes"), " ", "R");
  Build("he came in spite of rain");
  MatchMultiWordEntries(phrases_);
  EXPECT_EQ(CodesOf(), (WordCodes{"he", "came", "in spite of", "rain"}));
  EXPECT_EQ(Variants(2), CP1250("navzdory/5000/R přes/5000/R i přes/4999/R t-in t-spite t-of/1100/§"));
  EXPECT_EQ(phrases_[2].markLast, 1);
  EXPECT_EQ(phrases_[2].items.GetAt(0).text, "in spite of");
}

TEST_F(MultiWordTest, AHeadwordThatContinuesTheKeyLeadsOn) {
  dict_.Add("in spite of", "navzdory", " ", "R");
  Build("in spite of rain");
  MatchMultiWordEntries(phrases_);
  EXPECT_EQ(CodesOf(), (WordCodes{"in spite of", "rain"}));
}

TEST_F(MultiWordTest, VariantsAreLimited) {
  dict_.Add("at home", "doma", " ", "D");
  for (int k = 0; k < 8; ++k) dict_.Add("at home", "doma" + std::to_string(k), " ", "D");
  Build("she is at home");
  MatchMultiWordEntries(phrases_);
  ASSERT_EQ(CodesOf(), (WordCodes{"she", "is", "at home"}));
  // The limit less one entries, then the word-by-word variant.
  EXPECT_EQ(phrases_[2].GetVariantCount(), 5);
  EXPECT_EQ(phrases_[2].items.GetAt(5).classes, CP1250("§"));
}

TEST_F(MultiWordTest, OverlapLostByOf) {
  dict_.Add("kind of", "jaksi", " ", "D").Add("of course", CP1250("samozřejmě"), " ", "D");
  Build("it is kind of course work");
  MatchMultiWordEntries(phrases_);
  EXPECT_EQ(CodesOf(), (WordCodes{"it", "is", "kind of", "course", "work"}));
  dict_.Add("most of", CP1250("vítšina"), " ", "A");
  Build("most of course");
  MatchMultiWordEntries(phrases_);
  EXPECT_EQ(CodesOf(), (WordCodes{"most of", "course"}));
}

TEST_F(MultiWordTest, CapitalisedSecondWordIsLookedUpAsWritten) {
  dict_.Add("the UN", "OSN", " ", "A");
  Build("for the UN");
  phrases_[2].codes[1] = "un";
  phrases_[1].codes[1] = "The";
  MatchMultiWordEntries(phrases_);
  EXPECT_EQ(CodesOf(), (WordCodes{"for", "the UN"}));
}

TEST_F(MultiWordTest, ClassPWordsLeaveTheUnitInMode1) {
  dict_.Add("look after", "starat se", " ", "C");
  Build({{"I"}, {"look", "C"}, {"not", "P"}, {"after", "R"}, {"him"}});
  MatchMultiWordEntries(phrases_);
  EXPECT_EQ(CodesOf(), (WordCodes{"I", "not", "look after", "him"}));
  Build({{"look", "C"}, {"not", "P"}, {"very", "P"}, {"after", "R"}, {"him"}});
  MatchMultiWordEntries(phrases_);
  EXPECT_EQ(CodesOf(), (WordCodes{"look after", "very", "not", "him"}));
}

TEST_F(MultiWordTest, PositionMarksAndTheMinusMark) {
  dict_.Add("well done", CP1250("výborně"), "\"", "D");
  Build("it was well done");
  MatchMultiWordEntries(phrases_);
  EXPECT_EQ(CodesOf(), (WordCodes{"it", "was", "well", "done"}));
  Build("well done");
  MatchMultiWordEntries(phrases_);
  EXPECT_EQ(CodesOf(), (WordCodes{"well done"}));
  // A later entry without the mark lets the unit through anywhere.
  dict_.Add("well done", CP1250("dobře udělaný"), " ", "B");
  Build("it was well done");
  MatchMultiWordEntries(phrases_);
  EXPECT_EQ(CodesOf(), (WordCodes{"it", "was", "well done"}));
  dict_.Add("so so", "tak tak", "-", "D");
  Build("it was so so");
  MatchMultiWordEntries(phrases_);
  EXPECT_EQ(CodesOf(), (WordCodes{"it", "was", "so", "so"}));
}

TEST_F(MultiWordTest, LongRunsOnlyAsWritten) {
  dict_.Add("the quick brown fox jumps over dogs", CP1250("přísloví"), " ", "A");
  Build("see the quick brown fox jumps over dogs today");
  MatchMultiWordEntries(phrases_);
  EXPECT_EQ(CodesOf(), (WordCodes{"see", "the quick brown fox jumps over dogs", "today"}));
  EXPECT_EQ(Variants(1), CP1250("přísloví/5000/A"));
  // A headword of 287 characters: the probe stops before its key would pass
  // 255 characters, and no unit is made of its words.
  std::string text, headword;
  for (int k = 0; k < 12; ++k) {
    const std::string word(40, static_cast<char>('a' + k));
    text += word + " ";
    if (k < 7) headword += (k ? " " : "") + word;
  }
  dict_.Add(headword, "x", " ", "A");
  Build(text);
  MatchMultiWordEntries(phrases_);
  EXPECT_EQ(phrases_.GetSize(), 12);
}

// A long headword is found wherever it stands in the sentence, up to its
// very end, and a run one word short of it is no unit.
TEST_F(MultiWordTest, LongRunsUpToTheSentenceEnd) {
  const std::string headword = "the quick brown fox jumps over dogs";
  const struct {
    const char* text;
    WordCodes codes;
  } cases[] = {
      {"the quick brown fox jumps over dogs", {headword}},
      {"see the quick brown fox jumps over dogs", {"see", headword}},
      {"I see the quick brown fox jumps over dogs", {"I", "see", headword}},
      {"the quick brown fox jumps over dogs .", {headword, "."}},
      {"see the quick brown fox jumps over", {"see", "the", "quick", "brown", "fox", "jumps", "over"}},
  };
  dict_.Add(headword, CP1250("přísloví"), " ", "A");
  for (const auto& c : cases) {
    Build(c.text);
    MatchMultiWordEntries(phrases_);
    EXPECT_EQ(CodesOf(), c.codes) << c.text;
  }
}

// A run can pass the longest unit only through its key at the seventh
// word: where that key leads to no headword, the run's shorter keys are
// not looked up for it, and the units are found as before.
TEST_F(MultiWordTest, ALongRunIsProbedAtItsSeventhWordFirst) {
  const std::string headword = "the quick brown fox jumps over dogs";
  dict_.Add(headword, CP1250("přísloví"), " ", "A");
  dict_.Add("a lot", CP1250("hodně"), " ", "D");
  const struct {
    const char* text;
    WordCodes codes;
    const char* probed;  // the seventh word's key, looked up by the probe
  } cases[] = {
      {"a lot of the quick brown fox jumps",
       {"a lot", "of", "the", "quick", "brown", "fox", "jumps"},
       "a lot of the quick brown fox"},
      {"see the quick brown fox jumps over dogs", {"see", headword}, "the quick brown fox jumps over dogs"},
  };
  for (const auto& c : cases) {
    Build(c.text);
    dict_.sought.clear();
    MatchMultiWordEntries(phrases_);
    EXPECT_EQ(CodesOf(), c.codes) << c.text;
    const auto asked = [&](const std::string& key) {
      return std::find(dict_.sought.begin(), dict_.sought.end(), key) != dict_.sought.end();
    };
    EXPECT_TRUE(asked(c.probed)) << c.text;
    // Single words are looked up only by a probe that walks a run.
    EXPECT_FALSE(asked("a")) << c.text;
    EXPECT_FALSE(asked("see")) << c.text;
  }
}

TEST_F(MultiWordTest, ReadingCheckAnswers) {
  struct Case {
    int parser;
    const char* classes;
    std::vector<MultiWordWord> words;
    int answer;
  } cases[] = {
      {0, "A", {{"bus", "A", ">N"}, {"station", "A", "NH N"}}, -1},
      {1, "_A", {{"bus", "A", ">N"}, {"station", "A", "NH N"}}, -1},
      {1, "D", {{"bus", "A", ">N"}, {"station", "A", "NH N"}}, -1},
      {1, "A", {{"bus", "A", ">N"}, {"station", "A", "NH N"}}, 1},
      {1, "A", {{"stop", "A", "VA V PRES"}, {"work", "A", "NH N"}}, 0},
      {1, "A", {{"a", "A", "DET"}, {"b", "A", "NH N &x A y"}}, 0},
      {1, "A", {{"a", "A", "DET"}, {"b", "A", "NH N"}}, 1},
      {1, "B", {{"well", "A", "ADV"}, {"done", "A", "VP EN PAST"}}, -3},
      {1, "B", {{"well", "A", "ADV"}, {"known", "A", "VA V PRES"}}, 0},
      {1, "B", {{"well", "A", "ADV"}, {"known", "A", "VP EN"}}, 1},
      {1, "C", {{"take", "A", "VA V"}, {"part", "A", "NH N &y"}}, 1},
      {1, "C", {{"take", "A", "VA V"}, {"part", "A", "& NH N "}}, -3},
      {1, "C", {{"take", "A", "VA V !a"}, {"part", "A", "& NH N "}}, 1},
      {1, "C", {{"take", "A", "VA V"}, {"part", "A", "& >N x"}}, 0},
      {1, "B", {{"Big", "A", ""}, {"Ben", "A", ""}}, -10},
      {1, "A", {{"running", "A", "VA ING"}, {"shoes", "A", "NH N"}}, -1},
      // A verb and a preposition with its object are no verb-particle unit.
      {1, "C", {{"hangs", "A", "VA V PRES SG3"}, {"on", "A", "!c AH PREP"}}, 0},
      {1, "C", {{"worked", "A", "VA V PAST"}, {"in", "A", "AH PREP"}}, 0},
      {1, "C", {{"sleeping", "A", "VA ING"}, {"in", "A", "N< PREP"}}, 0},
      {1, "C", {{"going", "A", "VA ING"}, {"home", "A", "AH ADV"}}, -1},
      {1, "C", {{"turn", "A", "VA V IMP"}, {"off", "A", "AH ADV"}}, 1},
  };
  for (const Case& c : cases) {
    dict_.parser = c.parser;
    Build(c.words);
    std::string readings = "before";
    EXPECT_EQ(CheckUnitReadings(phrases_, {0, 1}, c.classes, readings), c.answer)
        << c.classes << " " << c.words[0].code;
  }
  dict_.parser = 1;
  Build({{"bus", "A", ">N"}, {"station", "A", "NH N"}});
  std::string readings;
  CheckUnitReadings(phrases_, {0, 1}, "A", readings);
  EXPECT_EQ(readings, ">N NH N");
  EXPECT_EQ(IsClauseStartAt(phrases_, 0), 1);
  EXPECT_EQ(IsClauseStartAt(phrases_, 1), 0);
  EXPECT_EQ(IsClauseStartAt(phrases_, 5), 0);
}

// Both modes and both sweeps ask the same keys: each is looked up once in
// a sentence.
TEST_F(MultiWordTest, EachKeyIsLookedUpOncePerSentence) {
  Build("they sat by the old house");
  dict_.sought.clear();
  MatchMultiWordEntries(phrases_);
  std::map<std::string, int> times;
  for (const std::string& key : dict_.sought) ++times[key];
  EXPECT_EQ(times.size(), 5u);
  for (const auto& [key, count] : times) EXPECT_EQ(count, 1) << key;
  EXPECT_EQ(CodesOf(), (WordCodes{"they", "sat", "by", "the", "old", "house"}));
}

TEST_F(MultiWordTest, RejectedTwoWordCandidateEndsItsLongerUnits) {
  dict_.parser = 1;
  dict_.Add("stop work", CP1250("stávka"), " ", "A").Add("stop work now", CP1250("hned stávka"), " ", "A");
  Build({{"stop", "C", "VA V IMP"}, {"work", "A", "NH N"}, {"now", "D", "ADV"}});
  MatchMultiWordEntries(phrases_);
  EXPECT_EQ(CodesOf(), (WordCodes{"stop", "work", "now"}));
}

TEST_F(MultiWordTest, AFormOfBeBeforeAVerbStaysOutOfUnits) {
  dict_.parser = 1;
  dict_.Add("they are", "jsou", " ", " ").Add("are not", "nejsou", " ", " ");
  struct Case {
    std::vector<MultiWordWord> words;
    WordCodes merged;
  } cases[] = {
      {{{"they", "T", "NH PRON PL"}, {"are", "C", "AUX V PRES"}, {"working", "A", "VA ING"}},
       {"they", "are", "working"}},
      {{{"we", "T", "NH PRON PL"}, {"are", "C", "AUX V PRES"}, {"not", "P", "AH ADV"}, {"sleeping", "A", "&VA V"}},
       {"we", "are", "not", "sleeping"}},
      // "be" as the main verb: the unit stands.
      {{{"they", "T", "NH PRON PL"}, {"are", "C", "VA V PRES"}, {"happy", "B", "NH A ABS"}}, {"they are", "happy"}},
  };
  for (const Case& c : cases) {
    Build(c.words);
    for (int i = 0; i < phrases_.GetSize(); ++i)
      if (phrases_[i].codes[0] == "are") phrases_[i].parseInfo.text2 = "be";
    MatchMultiWordEntries(phrases_);
    EXPECT_EQ(CodesOf(), c.merged) << c.words[0].code << " " << c.words.back().code;
  }
}

TEST_F(MultiWordTest, WithoutReadingsABeFormBeforeAnIngFormOfAVerbStaysOutOfUnits) {
  dict_.Add("they are", "jsou", " ", " ").Add("we are", "jsme", " ", " ");
  struct Case {
    const char* text;
    const char* lemma;  // of the last word
    WordCodes merged;
  } cases[] = {
      {"they are working", "work", {"they", "are", "working"}},
      {"we are not making", "make", {"we", "are", "not", "making"}},
      {"they are running", "run", {"they", "are", "running"}},
      // An -ing noun that is no verb form, and no -ing word: the unit stands.
      {"they are morning", "mornings", {"they are", "morning"}},
      {"we are here", "", {"we are", "here"}},
  };
  for (const Case& c : cases) {
    Build(c.text);
    CPhrase& last = phrases_[phrases_.GetSize() - 1];
    last.codes[1] = c.lemma;
    MatchMultiWordEntries(phrases_);
    EXPECT_EQ(CodesOf(), c.merged) << c.text;
  }
}

TEST_F(MultiWordTest, AWordWhoseTranslationARuleGaveStaysOutOfUnits) {
  dict_.Add("we will", "budeme", " ", " ").Add("will buy", CP1250("koupí"), " ", " ");
  Build("we will buy");
  // The future rule has emptied "will": neither unit may take it in again.
  phrases_[1].SetItem(1, " ", 20000, 0, " ", " ");
  MatchMultiWordEntries(phrases_);
  EXPECT_EQ(CodesOf(), (WordCodes{"we", "will", "buy"}));
  // A word that keeps itself with the same score (a kept name) is no rule's:
  // the units form (the later one wins their overlap).
  Build("we will buy");
  MatchMultiWordEntries(phrases_);
  EXPECT_EQ(CodesOf(), (WordCodes{"we", "will buy"}));
}

TEST_F(MultiWordTest, AWordARuleMadeAVerbJoinsOnlyVerbUnits) {
  dict_.Add("like this", "takhle", " ", " ").Add("give up", CP1250("vzdát se"), " ", " ");
  dict_.Add("give in", "ustoupit", " ", "C").Add("give way", CP1250("přednost"), " ", "A");
  struct Case {
    const char* text;
    int verb;  // the word the future rule has coded
    WordCodes merged;
  } cases[] = {
      {"you will like this city", 2, {"you", "will", "like", "this", "city"}},
      {"you will give up now", 2, {"you", "will", "give up", "now"}},
      {"you will give in now", 2, {"you", "will", "give in", "now"}},
      {"you will give way now", 2, {"you", "will", "give", "way", "now"}},
      {"you like this city", -1, {"you", "like this", "city"}},
  };
  for (const Case& c : cases) {
    Build(c.text);
    if (c.verb >= 0) {
      phrases_[c.verb].targetFeatures.Add(0x4000010);
      phrases_[c.verb].extra = 1;
    }
    MatchMultiWordEntries(phrases_);
    EXPECT_EQ(CodesOf(), c.merged) << c.text;
  }
}

TEST_F(MultiWordTest, AVerbsSFormAfterItsSubjectStaysOutOfANounUnit) {
  dict_.Add("program runs", CP1250("běhy programu"), " ", "A")
      .Add("file permissions", CP1250("oprávnění"), " ", "A");
  struct Case {
    std::vector<MultiWordWord> words;
    WordCodes merged;
  } cases[] = {
      {{{"the", "0"}, {"program"}, {"runs", "C"}, {"slowly", "D"}, {".", " "}},
       {"the", "program", "runs", "slowly", "."}},
      {{{"the", "0"}, {"program"}, {"runs", "C"}, {"in", "E"}, {"the", "0"}, {"background"}},
       {"the", "program", "runs", "in", "the", "background"}},
      {{{"a", "0"}, {"program"}, {"runs", "C"}, {"the", "0"}, {"tests"}},
       {"a", "program", "runs", "the", "tests"}},
      {{{"the", "0"}, {"program"}, {"runs", "C"}}, {"the", "program", "runs"}},
      // A bare plural after the -s verb is its object.
      {{{"the", "0"}, {"program"}, {"runs", "C"}, {"tests"}, {".", " "}},
       {"the", "program", "runs", "tests", "."}},
      {{{"the", "0"}, {"program"}, {"runs", "C"}, {"tests"}, {"are", "C"}, {"logged", "B"}},
       {"the", "program runs", "tests", "are", "logged"}},
      // Another finite verb in the clause: the pair is its subject or object.
      {{{"the", "0"}, {"program"}, {"runs", "C"}, {"are", "C"}, {"logged", "B"}},
       {"the", "program runs", "are", "logged"}},
      {{{"check", "C"}, {"the", "0"}, {"program"}, {"runs", "C"}}, {"check", "the", "program runs"}},
      // A noun after the pair, no determiner before it, no verb sense.
      {{{"the", "0"}, {"program"}, {"runs", "C"}, {"list"}}, {"the", "program runs", "list"}},
      {{{"program"}, {"runs", "C"}, {"slowly", "D"}}, {"program runs", "slowly"}},
      {{{"the", "0"}, {"file"}, {"permissions"}, {"are", "C"}, {"wrong", "B"}},
       {"the", "file permissions", "are", "wrong"}},
      {{{"the", "0"}, {"file"}, {"permissions"}, {".", " "}}, {"the", "file permissions", "."}},
  };
  for (const Case& c : cases) {
    Build(c.words);
    for (int i = 0; i < phrases_.GetSize(); ++i) {
      const std::string& code = phrases_[i].codes[0];
      if (code.size() > 3 && code.ends_with("s")) phrases_[i].codes[1] = code.substr(0, code.size() - 1);
    }
    MatchMultiWordEntries(phrases_);
    std::string text;
    for (const MultiWordWord& w : c.words) text += w.code + " ";
    EXPECT_EQ(CodesOf(), c.merged) << text;
  }
}

}  // namespace
