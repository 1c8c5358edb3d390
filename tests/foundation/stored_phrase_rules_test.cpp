// Phrase rules the builder stores checked and sorted: opened without
// checking or sorting them again, in the order a load-time sort gives, and
// checked and sorted as before whenever the builder's mark does not hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "2-foundation/morphology.h"
#include "2-foundation/packed_writer.h"
#include "2-foundation/phrase_rule_store.h"
#include "tests/support/cp1250_literal.h"
#include "tests/support/morph_container_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

class StoredPhraseRulesTest : public ::testing::Test {
 protected:
  void TearDown() override { FreeMorphology(); }
  // Opens the English-Czech fixture with `rules` as its phrase-rule
  // sub-file; the rules opened, in their order.
  std::vector<std::string> Open(const std::string& rules) {
    std::vector<PackedSubFile> subFiles = EnglishCzechSubFiles();
    subFiles[5].data = rules;
    subFiles[5].kind = PackedBlockKind::Fixed;
    const std::string path = (dir_ / "morph.dat").string();
    EXPECT_TRUE(WritePackedFile(path, EncodePackedContainer(subFiles)));
    EXPECT_EQ(InitMorphology("EN", path, 0), 1) << MorphologyError();
    return std::vector<std::string>(g_PhraseRules.rules.begin(), g_PhraseRules.rules.end());
  }
  TempDir dir_;
};

// Sound rules with keys equal but for case, repeated outright, holding '.'
// (which ranks just below ':') and Czech letters.
std::vector<std::string> RandomRules(std::mt19937& random, int count) {
  const std::string keyLetters = std::string("aAbB. ") + CP1250("čČ");
  const std::vector<std::string> results = {"\"x\"", "+ \"y\"N", "\"a b\"V .", "-F"};
  std::vector<std::string> rules;
  for (int i = 0; i < count; ++i) {
    if (!rules.empty() && random() % 5 == 0) {
      rules.push_back(rules[random() % rules.size()]);
      continue;
    }
    std::string key(1 + random() % 6, ' ');
    for (char& c : key) c = keyLetters[random() % keyLetters.size()];
    rules.push_back("t" + key + " : " + results[random() % results.size()]);
  }
  return rules;
}

bool InRuleOrder(const std::vector<std::string>& rules) {
  for (size_t i = 1; i < rules.size(); ++i)
    if (ComparePhraseRules(rules[i - 1].c_str(), rules[i].c_str()) > 0) return false;
  return true;
}

TEST_F(StoredPhraseRulesTest, StoredOrderIsTheOrderSortedAtLoad) {
  std::mt19937 random(84);
  for (int trial = 0; trial < 12; ++trial) {
    std::vector<std::string> rules = RandomRules(random, 5 + trial * 20);
    rules.push_back(CP1250("Čas : \"čas\""));
    rules.push_back("in front:x");
    rules.push_back("IN:x");
    const std::vector<std::string> sortedAtLoad = Open(EncodePhraseRules(rules));
    ASSERT_FALSE(g_PhraseRules.storedOrder);
    const std::vector<std::string> stored = Open(EncodeStoredPhraseRules(rules));
    EXPECT_TRUE(g_PhraseRules.storedOrder) << "trial " << trial;
    EXPECT_TRUE(g_PhraseRules.dropped.empty());
    EXPECT_EQ(g_PhraseRules.count, static_cast<int16_t>(rules.size()));
    // Rule for rule, equal rules included, as the sort at load places them.
    EXPECT_EQ(stored, sortedAtLoad) << "trial " << trial;
    EXPECT_TRUE(InRuleOrder(stored));
  }
}

TEST_F(StoredPhraseRulesTest, WithoutTheBuildersMarkRulesAreCheckedAndSorted) {
  const std::vector<std::string> rules = {"zebra : \"zebra\"N", "of course : + \"ovsem\"x",
                                          "at home : \"doma\"", "Of Course : \"jiste\"", "in:v"};
  const std::string good = EncodeStoredPhraseRules(rules);
  const size_t textAt = 6 + 4 * rules.size();
  const size_t markAt = good.size() - kStoredRuleMarkBytes;
  auto changed = [&](const std::function<void(std::string&)>& change) {
    std::string bytes = good;
    change(bytes);
    return bytes;
  };
  struct Case {
    const char* name;
    std::string bytes;
    size_t dropped;  // rules the check refuses
  };
  const std::vector<Case> cases = {
      // The first stored rule loses its ':': only a check finds it.
      {"a rule's text changed", changed([&](std::string& b) { b[b.find(':', textAt)] = '='; }), 1},
      {"two rules swapped",
       changed([&](std::string& b) { std::swap_ranges(b.begin() + 6, b.begin() + 10, b.begin() + 10); }), 0},
      {"the mark's tag changed", changed([&](std::string& b) { b[markAt] ^= 1; }), 0},
      {"the mark's sum changed", changed([&](std::string& b) { b[b.size() - 1] ^= 0x40; }), 0},
      {"the mark cut short", changed([&](std::string& b) { b.resize(b.size() - 3); }), 0},
      {"no mark", changed([&](std::string& b) { b.resize(markAt); }), 0},
      // The earlier, shorter mark: tag "RULES/1" and four bytes of sum.
      {"an earlier mark", changed([&](std::string& b) { b.resize(b.size() - 4), b[markAt + 6] = '1'; }), 0},
      // The last rule's NUL left out: the mark no longer follows the text.
      {"the text size lowered", changed([&](std::string& b) { b[2] = static_cast<char>(b[2] - 1); }), 0},
      {"a rule the check refuses", EncodeStoredPhraseRules({"in:v", "of course : +x \"ovsem\"x", "at:x"}), 1},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> opened = Open(c.bytes);
    EXPECT_FALSE(g_PhraseRules.storedOrder) << c.name;
    EXPECT_EQ(g_PhraseRules.dropped.size(), c.dropped) << c.name;
    EXPECT_TRUE(InRuleOrder(opened)) << c.name;
    for (const std::string& rule : opened)
      EXPECT_TRUE(CheckPhraseRule(rule, nullptr)) << c.name << ": " << rule;
  }
  // Undamaged, the same rules open marked and in order.
  const std::vector<std::string> opened = Open(good);
  EXPECT_TRUE(g_PhraseRules.storedOrder);
  // Case aside, the two "of course" rules part at '"' and '+'.
  EXPECT_EQ(opened, (std::vector<std::string>{"at home : \"doma\"", "in:v", "Of Course : \"jiste\"",
                                              "of course : + \"ovsem\"x", "zebra : \"zebra\"N"}));
}

TEST(StoredPhraseRuleFile, NoRulesIsTheEmptySubFile) {
  EXPECT_EQ(EncodeStoredPhraseRules({}), std::string(6, '\0'));
}

}  // namespace
