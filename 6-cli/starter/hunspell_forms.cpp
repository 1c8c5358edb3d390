/*
 * Expands dictionary words into their inflected forms, working only from the affix and word-list
 * text. The constructor parses both once: suffix rules and words first, then prefix rules and the
 * forbidden flag in one pass over the affix text, and last it moves forbidden words out of the
 * word map. Forms only reads these tables: it applies the suffix rules, puts prefixes before the
 * results and drops whatever is forbidden.
 */
#include "6-cli/starter/hunspell_forms.h"

#include <iterator>

#include "6-cli/starter/data_words.h"
#include "6-cli/starter/text_lines.h"

namespace {

// How many letters a condition such as "[^aeo]k" speaks of.
size_t ConditionLength(std::string_view condition) {
  // A bracket group counts as one letter, so "[^aeo]k" gives 2. An unclosed bracket gives 0, which
  // makes Forms skip the rule.
  size_t length = 0;
  for (size_t i = 0; i < condition.size(); ++i) {
    if (condition[i] == '[') {
      const size_t close = condition.find(']', i);
      if (close == std::string_view::npos) return 0;
      i = close;
    }
    ++length;
  }
  return length;
}

// Each line without its line end, a carriage return and line feed alike.
template <typename Fn>
void ForEachLineWithoutReturn(std::string_view text, Fn&& fn) {
  ForEachLine(text, [&fn](std::string_view line, int) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    fn(line);
  });
}

}  // namespace

HunspellForms::HunspellForms(std::string_view aff, std::string_view dic)
    : suffixes_(ParseSuffixRules(aff, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789")),
      words_(ParseDicWords(dic)) {
  ForEachLineWithoutReturn(aff, [&](std::string_view line) {
    const std::vector<std::string_view> words = SplitDataWords(line);
    if (words.size() == 2 && words[0] == "FORBIDDENWORD" && words[1].size() == 1)
      forbiddenFlag_ = words[1][0];
    // A group's header is "PFX F Y count"; its rules have five fields.
    if (words.size() < 5 || words[0] != "PFX" || words[1].size() != 1) return;
    PrefixRule rule;
    rule.strip = words[2] == "0" ? "" : std::string(words[2]);
    // Without a '/', find answers npos and substr keeps the whole field; "ne/Y" becomes "ne".
    rule.add = words[3] == "0" ? "" : std::string(words[3].substr(0, words[3].find('/')));
    rule.condition = std::string(words[4]);
    prefixes_[words[1][0]].push_back(std::move(rule));
  });
  // This waits until the whole affix text is read, because the flag may stand on any line of it. A
  // word carrying the flag on one of its merged lines leaves words_ entirely, so HasFlag and Forms
  // no longer know it.
  if (forbiddenFlag_ != 0) {
    for (auto it = words_.begin(); it != words_.end();) {
      if (it->second.find(forbiddenFlag_) != std::string::npos) {
        forbidden_.insert(it->first);
        it = words_.erase(it);
      } else {
        ++it;
      }
    }
  }
}

bool HunspellForms::HasFlag(const std::string& word, char flag) const {
  const auto found = words_.find(word);
  return found != words_.end() && found->second.find(flag) != std::string::npos;
}

std::set<std::string> HunspellForms::Forms(const std::string& word, std::string_view only) const {
  std::set<std::string> forms;
  const auto found = words_.find(word);
  if (found == words_.end()) return forms;
  // Merged lines can repeat a flag; each is kept once so that its rules run once.
  std::string flags;
  for (char flag : found->second)
    if ((only.empty() || only.find(flag) != std::string_view::npos) && flags.find(flag) == std::string::npos)
      flags += flag;
  forms.insert(word);
  for (char flag : flags) {
    const auto group = suffixes_.find(flag);
    if (group == suffixes_.end()) continue;
    for (const SuffixRule& rule : group->second) {
      // At least one letter of the word must remain after stripping.
      if (word.size() <= rule.strip.size() || !std::string_view(word).ends_with(rule.strip)) continue;
      if (!SuffixConditionMatches(word, rule.condition)) continue;
      forms.insert(word.substr(0, word.size() - rule.strip.size()) + rule.add);
    }
  }
  // Prefixed forms are gathered apart, so the loop over forms never meets one and prefixes do not
  // stack.
  std::set<std::string> prefixed;
  for (char flag : flags) {
    const auto group = prefixes_.find(flag);
    if (group == prefixes_.end()) continue;
    for (const PrefixRule& rule : group->second) {
      // The condition speaks of the start of the form, but the matcher is the one for word ends.
      // Cutting the form to the condition's length makes the two coincide: "[^aeo]k" is tested
      // against the first two letters.
      const size_t length = ConditionLength(rule.condition);
      for (const std::string& form : forms) {
        if (form.size() <= rule.strip.size() || !std::string_view(form).starts_with(rule.strip)) continue;
        if (rule.condition != "." &&
            (length == 0 || length > form.size() ||
             !SuffixConditionMatches(std::string_view(form).substr(0, length), rule.condition)))
          continue;
        prefixed.insert(rule.add + form.substr(rule.strip.size()));
      }
    }
  }
  forms.merge(prefixed);
  // A rule can produce a spelling that the dictionary forbids as a word of its own, so the
  // generated forms are filtered too.
  for (auto it = forms.begin(); it != forms.end();)
    it = forbidden_.count(*it) ? forms.erase(it) : std::next(it);
  return forms;
}
