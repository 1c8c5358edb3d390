// The phrase rules are sorted once at open; the order must be the one
// ComparePhraseRules gives, rule for rule, equal rules included.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "2-foundation/morphology.h"
#include "2-foundation/sort_utils.h"

namespace {

// Rules of letters in both cases (Czech ones too), the ':' and '.' that rank
// above every letter (more than one of each), the bytes 0xFE and 0xFF that
// they rank as, and many rules equal but for case or equal outright.
std::vector<std::string> RandomRules(std::mt19937& random, int count) {
  const std::string alphabet = "aAbB:.. *+\xC8\xE8\xFE\xFF";
  std::vector<std::string> rules;
  for (int i = 0; i < count; ++i) {
    if (!rules.empty() && random() % 5 == 0) {
      rules.push_back(rules[random() % rules.size()]);
      continue;
    }
    std::string rule(1 + random() % 8, ' ');
    for (char& c : rule) c = alphabet[random() % alphabet.size()];
    rules.push_back(rule);
  }
  return rules;
}

TEST(PhraseRuleOrder, IsTheOrderOfComparePhraseRulesForEveryRule) {
  PhraseRuleList saved = std::move(g_PhraseRules);
  std::mt19937 random(70);
  for (int trial = 0; trial < 50; ++trial) {
    const std::vector<std::string> texts = RandomRules(random, trial * 7);
    g_PhraseRules = PhraseRuleList();
    for (const std::string& text : texts) {
      g_PhraseRules.text.insert(g_PhraseRules.text.end(), text.begin(), text.end());
      g_PhraseRules.text.push_back('\0');
    }
    size_t at = 0;
    for (const std::string& text : texts) {
      g_PhraseRules.rules.push_back(g_PhraseRules.text.data() + at);
      at += text.size() + 1;
    }
    std::vector<const char*> expected = g_PhraseRules.rules;
    QuickSortIterative(expected.data(), static_cast<std::ptrdiff_t>(expected.size()), sizeof(const char*),
                       [](const void* a, const void* b) {
                         return ComparePhraseRules(*static_cast<const char* const*>(a),
                                                   *static_cast<const char* const*>(b));
                       });
    SortPhraseRules();
    // The same pointers, not just equal texts: equal rules keep the order
    // the comparison-by-comparison sort gives them.
    ASSERT_EQ(g_PhraseRules.rules, expected) << "trial " << trial;
  }
  g_PhraseRules = std::move(saved);
}

}  // namespace
