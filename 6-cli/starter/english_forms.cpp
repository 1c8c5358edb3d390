/*
 * Derives English word forms from Hunspell text and hand-written lists, all passed in as strings.
 * The parsers turn the .aff rules, the .dic words and the irregular lists into maps or vectors;
 * the form builders look up a word's flags, take the rule group of the same letter and apply the
 * first rule that fits, so rule order in the file decides the result. Flags are single characters
 * throughout. The degree builder settles irregular forms before the rules run, because it gives
 * each form to one adjective only.
 */
#include "6-cli/starter/english_forms.h"

#include <set>
#include <stdexcept>

#include "6-cli/starter/data_words.h"
#include "6-cli/starter/text_lines.h"

namespace {

// Splits a condition into its character positions: "[^ae]y" gives "[^ae]", "y".
std::vector<std::string_view> ConditionPositions(std::string_view condition) {
  std::vector<std::string_view> positions;
  size_t i = 0;
  while (i < condition.size()) {
    if (condition[i] == '[') {
      const size_t close = condition.find(']', i);
      // An unclosed bracket gives no positions, which SuffixConditionMatches takes as no match, so
      // a rule with such a condition is never applied.
      if (close == std::string_view::npos) return {};
      positions.push_back(condition.substr(i, close - i + 1));
      i = close + 1;
    } else {
      positions.push_back(condition.substr(i, 1));
      ++i;
    }
  }
  return positions;
}

bool PositionMatches(std::string_view position, char c) {
  if (position == ".") return true;
  if (position.size() == 1) return position[0] == c;
  const bool negated = position[1] == '^';
  // The brackets and the caret are cut off: "[^ae]" has 5 characters, so 2 are taken from index 2,
  // giving "ae".
  const std::string_view set = position.substr(negated ? 2 : 1, position.size() - (negated ? 3 : 2));
  return (set.find(c) != std::string_view::npos) != negated;
}

}  // namespace

std::map<char, std::vector<SuffixRule>> ParseSuffixRules(std::string_view aff, std::string_view flags) {
  std::map<char, std::vector<SuffixRule>> rules;
  ForEachLine(aff, [&](std::string_view line, int) {
    const std::vector<std::string_view> words = SplitDataWords(line);
    // A group's header is "SFX F Y count"; its rules have five fields.
    if (words.size() < 5 || words[0] != "SFX" || words[1].size() != 1) return;
    if (flags.find(words[1][0]) == std::string_view::npos) return;
    SuffixRule rule;
    rule.strip = words[2] == "0" ? "" : std::string(words[2]);
    // Flags after a slash in the added text are dropped.
    rule.add = words[3] == "0" ? "" : std::string(words[3].substr(0, words[3].find('/')));
    rule.condition = std::string(words[4]);
    rules[words[1][0]].push_back(std::move(rule));
  });
  return rules;
}

bool SuffixConditionMatches(std::string_view word, std::string_view condition) {
  const std::vector<std::string_view> positions = ConditionPositions(condition);
  // A condition with more positions than the word has letters cannot match, and this test keeps
  // the subtraction below from wrapping.
  if (positions.empty() || positions.size() > word.size()) return false;
  // Positions are laid against the word's end: for "carry" and "[^aeiou]y" the start is 5 - 2 = 3,
  // so r and y are tested and pass; "play" fails on its a.
  const size_t start = word.size() - positions.size();
  for (size_t i = 0; i < positions.size(); ++i)
    if (!PositionMatches(positions[i], word[start + i])) return false;
  return true;
}

std::string ApplySuffixRules(std::string_view word, const std::vector<SuffixRule>& rules) {
  for (const SuffixRule& rule : rules) {
    // Something must be left of the word after stripping. With strip "y" and add "ied", "carry"
    // keeps "carr" and becomes "carried".
    if (!word.ends_with(rule.strip) || word.size() <= rule.strip.size()) continue;
    if (!SuffixConditionMatches(word, rule.condition)) continue;
    return std::string(word.substr(0, word.size() - rule.strip.size())) + rule.add;
  }
  return {};
}

std::map<std::string, std::string> ParseDicWords(std::string_view dic) {
  std::map<std::string, std::string> words;
  bool first = true;
  ForEachLine(dic, [&](std::string_view line, int) {
    if (first) {
      first = false;
      return;
    }
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty()) return;
    const size_t slash = line.find('/');
    std::string word(line.substr(0, slash));
    std::string flags = slash == std::string_view::npos ? std::string() : std::string(line.substr(slash + 1));
    // A word listed twice gets the flags of both lines.
    words[std::move(word)] += flags;
  });
  return words;
}

void AddPrefixedWords(std::string_view aff, std::map<std::string, std::string>& words) {
  struct PrefixRule {
    std::string strip, add, condition;
  };
  std::map<char, std::vector<PrefixRule>> prefixes;
  std::string crossSuffixes;  // suffix flags that combine with a prefix
  std::string crossPrefixes;
  ForEachLine(aff, [&](std::string_view line, int) {
    const std::vector<std::string_view> fields = SplitDataWords(line);
    if (fields.size() < 4 || (fields[0] != "PFX" && fields[0] != "SFX") || fields[1].size() != 1) return;
    const char flag = fields[1][0];
    if (fields.size() == 4) {  // a group's header: flag, cross product, count
      // Only groups marked Y may be combined with an affix of the other kind.
      if (fields[2] == "Y") (fields[0] == "PFX" ? crossPrefixes : crossSuffixes) += flag;
      return;
    }
    if (fields[0] != "PFX") return;
    prefixes[flag].push_back({fields[2] == "0" ? "" : std::string(fields[2]),
                              fields[3] == "0" ? "" : std::string(fields[3].substr(0, fields[3].find('/'))),
                              std::string(fields[4])});
  });
  if (prefixes.empty()) return;
  // Collected apart, so that the map is not changed while it is being walked.
  std::map<std::string, std::string> made;
  for (const auto& [word, flags] : words) {
    for (const char flag : flags) {
      const auto group = prefixes.find(flag);
      if (group == prefixes.end()) continue;
      for (const PrefixRule& rule : group->second) {
        if (!word.starts_with(rule.strip) || word.size() <= rule.strip.size()) continue;
        // The condition is on the word's start: reversed, it is an end.
        const std::string reversed(word.rbegin(), word.rend());
        // Built from the end, with a bracket copied whole so that it still reads as one position:
        // "[^e]n" becomes "n[^e]".
        std::string condition;
        for (size_t i = rule.condition.size(); i-- > 0;) {
          if (rule.condition[i] == ']') {
            const size_t open = rule.condition.rfind('[', i);
            if (open == std::string::npos) break;
            condition += rule.condition.substr(open, i - open + 1);
            i = open;
          } else {
            condition += rule.condition[i];
          }
        }
        if (!SuffixConditionMatches(reversed, condition)) continue;
        // For "commend/ASDG" with A, S, D and G all marked Y, the suffix letters S, D and G are
        // kept for "recommend"; without the Y on A none would be.
        std::string kept;
        if (crossPrefixes.find(flag) != std::string::npos)
          for (const char suffix : flags)
            if (crossSuffixes.find(suffix) != std::string::npos) kept += suffix;
        // When several words or prefixes make the same word, their kept flags are pooled.
        made[rule.add + word.substr(rule.strip.size())] += kept;
        break;
      }
    }
  }
  // The dictionary lists some inflected forms as words ("ducts"): prefixed,
  // they are forms of a word it lists ("products" of "product"), which the
  // lexicon reaches through that word, not lemmas of their own.
  auto formOfListedWord = [&](const std::string& word) {
    // At least three letters must remain before the ending, so very short words are not taken for
    // forms.
    for (const std::string_view ending : {"s", "es", "ed", "d", "ing"})
      if (word.size() > ending.size() + 2 && word.ends_with(ending) &&
          words.count(word.substr(0, word.size() - ending.size())))
        return true;
    return false;
  };
  // The map gives "recommend" before "recommends", so a prefixed word added here already counts as
  // listed when its own inflected forms come up.
  for (auto& [word, flags] : made)
    if (!formOfListedWord(word)) words.try_emplace(word, std::move(flags));
}

std::vector<IrregularVerb> ParseIrregularVerbs(std::string_view text) {
  std::vector<IrregularVerb> verbs;
  ForEachLine(text, [&](std::string_view line, int lineNo) {
    const size_t hash = line.find('#');
    if (hash != std::string_view::npos) line = line.substr(0, hash);
    const std::vector<std::string_view> words = SplitDataWords(line);
    if (words.empty()) return;
    if (words.size() != 5)
      throw std::runtime_error("irregular verbs, line " + std::to_string(lineNo) + ": expected five forms");
    verbs.push_back({std::string(words[0]), std::string(words[1]), std::string(words[2]),
                     std::string(words[3]), std::string(words[4])});
  });
  return verbs;
}

std::map<std::string, std::vector<std::pair<std::string, std::string>>> ParseIrregularForms(
    std::string_view text) {
  std::map<std::string, std::vector<std::pair<std::string, std::string>>> forms;
  ForEachLine(text, [&](std::string_view line, int lineNo) {
    const size_t hash = line.find('#');
    if (hash != std::string_view::npos) line = line.substr(0, hash);
    const std::vector<std::string_view> words = SplitDataWords(line);
    if (words.empty()) return;
    auto fail = [lineNo](const char* what) {
      throw std::runtime_error("irregular forms, line " + std::to_string(lineNo) + ": " + what);
    };
    // A line of one word has no second field for the key; the empty key made for it is never
    // returned, as each such line throws below.
    auto& list = forms[std::string(words.size() > 1 ? words[1] : std::string_view())];
    if (words[0] == "noun") {
      if (words.size() < 3) fail("a noun without a plural");
      // Several plurals may follow the singular, and a word on more than one line gathers the
      // forms of all of them.
      for (size_t i = 2; i < words.size(); ++i) list.emplace_back(std::string(words[i]), "S");
    } else if (words[0] == "adj") {
      if (words.size() != 4) fail("expected a base, a comparative and a superlative");
      list.emplace_back(std::string(words[2]), "Ar");
      list.emplace_back(std::string(words[3]), "At");
    } else {
      fail("the kind is not noun or adj");
    }
  });
  return forms;
}

std::map<std::string, std::vector<std::pair<std::string, std::string>>> EnglishDegreeForms(
    std::string_view aff, std::string_view dic, std::string_view irregularText) {
  std::map<std::string, std::vector<std::pair<std::string, std::string>>> degrees;
  // The irregular forms are claimed first: the rules would give "best" to
  // "be" as well.
  std::set<std::string> claimed;
  // The map runs in byte order, so "worse" listed for both "bad" and "ill" is claimed by "bad";
  // plurals are passed over by their tag.
  for (const auto& [base, forms] : ParseIrregularForms(irregularText))
    for (const auto& form : forms)
      if ((form.second == "Ar" || form.second == "At") && claimed.insert(form.first).second)
        degrees[base].push_back(form);
  const auto rules = ParseSuffixRules(aff, "RT");
  for (const auto& [word, flags] : ParseDicWords(dic)) {
    // A word that got an irregular degree takes none from the rules, even if only one of its forms
    // was claimed.
    if (degrees.count(word)) continue;
    for (const auto& [flag, tag] : {std::pair{'R', "Ar"}, std::pair{'T', "At"}}) {
      const auto group = rules.find(flag);
      if (flags.find(flag) == std::string::npos || group == rules.end()) continue;
      const std::string form = ApplySuffixRules(word, group->second);
      if (!form.empty() && claimed.insert(form).second) degrees[word].emplace_back(form, tag);
    }
  }
  return degrees;
}

std::map<std::string, std::string> EnglishAdverbForms(std::string_view aff, std::string_view dic) {
  std::map<std::string, std::string> adverbs;
  const auto rules = ParseSuffixRules(aff, "Y");
  const auto group = rules.find('Y');
  const std::map<std::string, std::string> words = ParseDicWords(dic);
  for (const auto& [word, flags] : words) {
    // An .aff text without a Y group leaves only the -ily words below.
    if (group != rules.end() && flags.find('Y') != std::string::npos) {
      const std::string form = ApplySuffixRules(word, group->second);
      if (!form.empty()) adverbs.emplace(word, form);
    }
    // The dictionary lists "happily" as a word of its own, not as "happy"'s.
    if (word.size() > 5 && word.ends_with("ily")) {
      // "easily" gives "eas" + "y" = "easy".
      const std::string adjective = word.substr(0, word.size() - 3) + "y";
      // The lookup keeps out words that merely end alike: "family" would give "famy". An adverb
      // already found for the adjective stays, as emplace does not replace it.
      if (words.count(adjective) != 0) adverbs.emplace(adjective, word);
    }
  }
  return adverbs;
}
