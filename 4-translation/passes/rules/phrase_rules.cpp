#include "4-translation/passes/rules/phrase_rules.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "2-foundation/feature_set.h"
#include "2-foundation/letters.h"
#include "2-foundation/morphology.h"
#include "2-foundation/morphology_helpers.h"
#include "2-foundation/string_helpers.h"
#include "4-translation/passes/driver/language_guards.h"
#include "4-translation/phrase/phrase_array.h"
#include "4-translation/phrase/text_util.h"

namespace {

constexpr size_t kKeyChars = 28;
constexpr size_t kQuotedChars = 100;
constexpr int kTranslationScore = 20000;

// English rules whose translation the codes of the phrase carry alone: their
// quoted text is never added.
const char* const kCodeOnlyRules[] = {
    "should V0 : \"m\xEDt\"C I",
    "are VG . . : \" \" P . .",
    "are VG N : \" \" P W",
    "is VG N : \" \" P3s W",
    "is VG . . : \" \" P3s . .",
    "to P : \"k|do\" .",
    "am VG . . : \" \" P1s . .",
    "cannot V0 : \"nem\xF9\x9E"
    "e\" I W",
    "cannot V0 : \"nem\xF9\x9E"
    "e\" I",
    "cannot V0 : \"nemoct\" I W",
    "cannot V0 N : \"nemoct\" I W",
    "can V0 N : \"moct\" I W",
};

const char kBuiltInShall[] = "shall V0 : \" \" F";

std::string LowerRuleWord(std::string text) {
  MakeLowerCase(text);
  return text;
}

std::string TrimmedLower(std::string text) {
  TrimLeft(text);
  TrimRight(text);
  MakeLowerCase(text);
  return text;
}

// Equal once both are lower-cased; neither is copied, as every candidate
// rule compares its words with the phrases.
bool SameLowerCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  const unsigned char* lower = SelectedLowerCaseMap();
  for (size_t i = 0; i < a.size(); ++i) {
    if (lower[static_cast<unsigned char>(a[i])] != lower[static_cast<unsigned char>(b[i])]) return false;
  }
  return true;
}

bool IsCodeThat(std::string_view code) {
  const size_t first = code.find_first_not_of(' ');
  if (first == std::string_view::npos) return false;
  return SameLowerCase(code.substr(first, code.find_last_not_of(' ') + 1 - first), "that");
}

bool IsPassedOver(const CPhrase& phrase) {
  return phrase.items.GetSize() != 0 && phrase.items.GetAt(0).classes.find('P') != std::string::npos;
}

// The next element of a rule from `at` on, as SplitPhraseRule cuts it
// (blanks apart, a quoted text whole); empty at the rule's end. Most
// candidate rules fail on their first elements, so they are read one by
// one rather than split whole.
std::string_view NextRuleElement(const char*& at) {
  while (*at == ' ') ++at;
  const char* start = at;
  bool quoted = false;
  while (*at != '\0' && (quoted || *at != ' ')) {
    if (*at == '"') quoted = !quoted;
    ++at;
  }
  return std::string_view(start, static_cast<size_t>(at - start));
}

bool IsSentenceEnd(const std::string& code) {
  if (code.size() != 1) return false;
  const unsigned char ch = static_cast<unsigned char>(code[0]);
  return std::string_view(".?!:;_").find(static_cast<char>(ch)) != std::string_view::npos || ch == 133 ||
         ch == 151 || ch == 149 || ch == 34;
}

int OnlyValueHas(const CFeatureSet& set, uint32_t bits) {
  return set.GetCount() == 1 && (set.GetAt(0) & bits) == bits ? 1 : 0;
}

int MatchesVerbElement(const CFeatureSet& set, std::string_view element) {
  if (IsSourceLanguage("GR")) {
    static const struct {
      const char* text;
      uint32_t bits;
    } kForms[] = {{"0 ", 0x800010},  {"1s ", 0x8210},  {"2s ", 0x10210},  {"3s ", 0x20210},
                  {"1p ", 0x8410},   {"2p ", 0x10410}, {"3p ", 0x20410},  {"2si ", 0x1010210}};
    const std::string rest = std::string(element.substr(1)) + " ";
    for (const auto& form : kForms) {
      if (rest.starts_with(form.text)) return set.HasBits(form.bits);
    }
    return 0;
  }
  // A base form that is also the past form or participle ("set", "read",
  // "run") is a base form to an element that asks for one.
  if (element == "V0" && set.HasBits(0x11) && IsSourceLanguage("EN")) return 1;
  if (set.HasBits(0x8020010)) return element == "VS" ? 1 : 0;
  if (set.HasBits(0x10000010)) return element == "VD" || (element == "VD1" && set.GetCount() == 1) ? 1 : 0;
  if (set.HasBits(0x20000010)) return element == "VG" ? 1 : 0;
  if (set.HasBits(0x11)) return element == "V0" ? 1 : 0;
  return 0;
}

// An English verb the lexicon lacks ("remove", "recommend") has only the
// bare verb feature of its dictionary sense; a word of it without an
// ending of another form is its base form, so "does not remove" takes the
// do-support as "does not work" does.
int IsBareEnglishVerb(const CFeatureSet& set, const std::string& code) {
  if (!IsSourceLanguage("EN") || set.GetCount() != 1 || set.GetAt(0) != 0x10) return 0;
  const std::string word = LowerRuleWord(code);
  return word.ends_with("ed") || word.ends_with("ing") ? 0 : 1;
}

// Every sense the dictionary gives the word is a verb (class C, never a
// noun A or an adjective B): "modify", "delete". A word with a noun sense
// too ("work", "change") is not, so "to" before it may be the preposition.
int HasOnlyVerbSenses(const CPhrase& phrase) {
  bool verb = false;
  for (int i = 0; i < phrase.items.GetSize(); ++i) {
    const std::string& classes = phrase.items.GetAt(i).classes;
    if (classes.find_first_of("AB") != std::string::npos) return 0;
    verb = verb || classes.find('C') != std::string::npos;
  }
  return verb ? 1 : 0;
}

// Where the codes of a result element begin, and whether a '-' after its
// closing quote fixes the translation.
struct ResultElement {
  char kind = 0;  // '+', '.', '-', '*', '"' or 0 for codes alone
  std::string_view quoted;
  bool fixAfterQuote = false;
  std::string_view codes;
};

ResultElement ParseResult(std::string_view element) {
  ResultElement r;
  if (element.empty()) return r;
  const char first = element[0];
  if (first == '+' || first == '.' || first == '-' || first == '*') {
    r.kind = first;
    r.codes = element.substr(1);
  } else if (first == '"') {
    r.kind = '"';
    size_t close = element.find('"', 1);
    if (close == std::string_view::npos) close = element.size();
    r.quoted = element.substr(1, close - 1);
    size_t at = close < element.size() ? close + 1 : close;
    if (at < element.size() && element[at] == '-') {
      r.fixAfterQuote = true;
      ++at;
    }
    r.codes = element.substr(at);
  } else {
    r.codes = element;
  }
  return r;
}

// The guard and the start phrase of one examination.
struct Start {
  int index = 0;
  bool guard = false;
};

class RuleRun {
 public:
  explicit RuleRun(CPhraseArray& phrases) : phrases_(phrases) {}
  void Run();

 private:
  // The rules that begin with the key, in their sorted order.
  std::span<const char* const> Candidates(const std::string& key) const;
  // Phrase index of the first phrase at or after j that the rules do not
  // pass over; the size when none is left.
  int NextCounted(int j) const;
  // True when the rule's pattern (its elements before ":") matches the
  // phrases from phrase i on.
  bool MatchesPattern(const char* rule, int i) const;
  // Applies a matched rule from phrase `first`; false when the rule had
  // elements left when the phrases ran out.
  bool ApplyResult(std::string_view rule, const std::vector<std::string_view>& tokens, size_t colon,
                   Start& start);
  void ApplyElement(CPhrase& phrase, const ResultElement& element, std::string_view rule, bool guard);
  void DefaultSecondFeatures(CPhrase& phrase) const;
  void JoinNegation(int first, int end);

  CPhraseArray& phrases_;
  std::vector<bool> deleted_;
  bool advance_ = true;
};

// Far more keys than a long document's words.
constexpr size_t kMaxKeyRanges = 50000;

std::span<const char* const> RuleRun::Candidates(const std::string& key) const {
  static const char* const kShallRules[] = {kBuiltInShall};
  const std::vector<const char*>& rules = g_PhraseRules.rules;
  auto& ranges = g_PhraseRules.keyRanges;
  auto known = ranges.find(key);
  // A range that no longer fits the rules is read again.
  if (known != ranges.end() && known->second.first + known->second.second > rules.size()) {
    ranges.erase(known);
    known = ranges.end();
  }
  if (known == ranges.end()) {
    int low = 0;
    int high = static_cast<int>(rules.size()) - 1;
    int hit = -1;
    while (low <= high) {
      const int mid = low + (high - low) / 2;
      const int c = ComparePhraseRuleKey(key.c_str(), rules[mid]);
      if (c == 0) {
        hit = mid;
        break;
      }
      if (c < 0) {
        high = mid - 1;
      } else {
        low = mid + 1;
      }
    }
    auto begins = [&key](const char* rule) {
      return std::strlen(rule) >= key.size() && ComparePhraseRuleKey(key.c_str(), rule) == 0;
    };
    size_t first = 0;
    size_t last = 0;
    if (hit >= 0) {
      while (hit > 0 && begins(rules[hit - 1])) --hit;
      first = static_cast<size_t>(hit);
      last = first;
      while (last < rules.size() && begins(rules[last])) ++last;
    }
    if (ranges.size() >= kMaxKeyRanges) ranges.clear();
    known =
        ranges.emplace(key, std::make_pair(static_cast<uint32_t>(first), static_cast<uint32_t>(last - first)))
            .first;
  }
  const auto [first, count] = known->second;
  if (count == 0) {
    if (IsSourceLanguage("EN") && LowerRuleWord(key) == "shall ") return kShallRules;
    return {};
  }
  return std::span<const char* const>(rules.data() + first, count);
}

int RuleRun::NextCounted(int j) const {
  const int size = phrases_.GetSize();
  while (j < size && (deleted_[j] || IsPassedOver(phrases_.GetAt(j)))) ++j;
  return j;
}

bool RuleRun::MatchesPattern(const char* rule, int i) const {
  const char* at = rule;
  const std::string_view head = NextRuleElement(at);
  if (head.empty()) return false;
  int j = head != "#" ? i + 1 : i;
  const int size = phrases_.GetSize();
  for (std::string_view element = NextRuleElement(at); !element.empty(); element = NextRuleElement(at)) {
    if (element == ":") return true;
    j = NextCounted(j);
    if (j >= size) {
      if (element != "#") return false;
      continue;
    }
    if (!MatchesPatternElement(phrases_.GetAt(j), element)) return false;
    ++j;
  }
  return false;
}

void RuleRun::ApplyElement(CPhrase& phrase, const ResultElement& element, std::string_view rule, bool guard) {
  // A tense a longer rule gave the verb before ("is going to be": the
  // future) outlasts a later rule's infinitive for the same word.
  if (!element.codes.empty() && phrase.targetFeatures.HasBits(0x10) && !phrase.targetFeatures.HasBits(0x800010) &&
      (CodesToGrammarFlags(element.codes, phrase) & 0x800010) == 0x800010)
    return;
  switch (element.kind) {
    case '-':
      if (!guard) phrase.fixed = 1;
      break;
    case '*':
      if (!guard && !IsSourceLanguage("GR")) {
        phrase.AddVariant(phrase.codes[0], kTranslationScore, 0, " ", " ");
        phrase.fixed = 1;
      }
      break;
    case '"': {
      if (!guard) {
        bool codeOnly = false;
        for (const char* text : kCodeOnlyRules) codeOnly = codeOnly || rule == text;
        if (element.quoted.empty()) {
          phrase.AddVariant(" ", kTranslationScore, 0, " ", " ");
        } else if (!codeOnly) {
          std::string sourceMarks, sourceClasses, sourceText;
          int sourceScore = 0, sourceRecord = 0;
          if (phrase.items.GetSize() > 0)
            phrase.GetSourceEntry(sourceText, sourceScore, sourceRecord, sourceMarks, sourceClasses);
          // A text the rule gives a verb form ("cannot": "moci", negated;
          // "may": "moci", not the month) is a verb whatever the class of
          // the word it stands for.
          if ((CodesToGrammarFlags(element.codes, phrase) & feature::kVerb) != 0 &&
              sourceClasses.find('C') == std::string::npos) {
            std::string classes;
            for (char c : sourceClasses)
              if (c != 'A' && c != 'B' && c != ' ') classes += c;
            sourceClasses = classes + "C";
          }
          // Only the first 100 characters of the quoted text count.
          std::string text(element.quoted.substr(0, kQuotedChars));
          int score = kTranslationScore;
          char delimiter = 0;
          for (char* token = NextToken(text.data(), "|", &delimiter); token != nullptr;) {
            phrase.AddVariant(token, score--, 0, sourceMarks, sourceClasses);
            if (delimiter == 0) break;
            token = NextToken(token + std::strlen(token) + 1, "|", &delimiter);
          }
        }
      }
      if (element.fixAfterQuote) phrase.fixed = 1;
      break;
    }
    default:
      break;
  }
  if (element.codes.empty() || guard || phrase.features.HasBits(0x8008)) return;
  const uint32_t value = CodesToGrammarFlags(element.codes, phrase);
  phrase.targetFeatures.RemoveAll();
  if (value != 0) phrase.targetFeatures.Add(value);
  if (phrase.targetFeatures.GetCount() != 0) phrase.extra = 1;
}

bool RuleRun::ApplyResult(std::string_view rule, const std::vector<std::string_view>& tokens, size_t colon,
                          Start& start) {
  const bool english = IsSourceLanguage("EN");
  std::array<std::string, 2> collectors;
  size_t collector = 0;
  int kept = -1;
  int j = start.index;
  const int size = phrases_.GetSize();
  for (size_t e = colon + 1; e < tokens.size(); ++e) {
    j = NextCounted(j);
    if (j >= size) return false;
    CPhrase& phrase = phrases_.GetAt(j);
    if (english) {
      const std::string word = TrimmedLower(phrase.codes[0]);
      if (word == "that" || word == "it") start.guard = true;
    }
    const ResultElement element = ParseResult(tokens[e]);
    if (element.kind == '+') {
      std::string& text = collectors[collector];
      if (!text.empty() && !phrase.codes[0].empty()) text += ' ';
      text += phrase.codes[0];
      deleted_[j] = true;
      advance_ = false;
    } else {
      ApplyElement(phrase, element, rule, start.guard);
      if (!element.codes.empty()) {
        if (kept < 0) kept = j;
        if (collector < collectors.size() - 1) ++collector;
      }
    }
    ++j;
  }
  if (english) JoinNegation(start.index, std::min(j, size));
  if (kept >= 0) {
    CPhrase& phrase = phrases_.GetAt(kept);
    // The unit stands where its words stood: it takes the spacing before
    // its first merged word and after its last one.
    // A passed-over word ("not") left in front of the unit takes that
    // spacing in its place.
    for (int k = 0; k < kept; ++k) {
      if (!deleted_[k]) continue;
      int first = k;
      while (first < kept && deleted_[first]) ++first;
      phrases_.GetAt(first).spaceBefore = phrases_.GetAt(k).spaceBefore;
      break;
    }
    for (int k = size - 1; k > kept; --k) {
      if (!deleted_[k]) continue;
      phrase.spaceAfter = phrases_.GetAt(k).spaceAfter;
      break;
    }
    std::string own = phrase.pendingCode.empty() ? phrase.codes[0] : phrase.pendingCode;
    std::string text = collectors[0];
    for (const std::string* part : {&own, &collectors[1]}) {
      if (part->empty()) continue;
      if (!text.empty()) text += ' ';
      text += *part;
    }
    if (phrase.items.GetSize() > 0) phrase.SetSourceText(text);
  }
  for (int k = size - 1; k >= 0; --k) {
    if (deleted_[k]) phrases_.DeletePhrase(k);
  }
  deleted_.assign(phrases_.GetSize(), false);
  return true;
}

// Czech writes the negation as part of the verb ("nejí", "nebudu"): a
// passed-over "not" inside a verb group the rule has coded goes to the
// group's first finite verb and is no longer translated on its own.
void RuleRun::JoinNegation(int first, int end) {
  // The imperative counts: "do not" + verb is a negated imperative.
  constexpr uint32_t kFiniteForms = 0x1000000 | 0x2000000 | 0x4000000 | 0x8000000 | 0x10000000;
  int negation = -1, verb = -1;
  for (int k = first; k < end; ++k) {
    if (deleted_[k]) continue;
    CPhrase& phrase = phrases_.GetAt(k);
    if (IsPassedOver(phrase) && phrase.codes.size() > 0 && TrimmedLower(phrase.codes[0]) == "not") {
      if (negation < 0) negation = k;
      continue;
    }
    if (verb < 0 && phrase.targetFeatures.GetCount() == 1) {
      const uint32_t value = phrase.targetFeatures.GetAt(0);
      if ((value & feature::kVerb) && (value & kFiniteForms)) verb = k;
    }
  }
  if (negation < 0) return;
  if (verb < 0) {
    // A rule's own "bude" with no subject to conjugate by ("there will not
    // be": "nebude") takes the negation as its prefix.
    for (int k = first; k < end; ++k) {
      if (deleted_[k] || k == negation) continue;
      CPhrase& phrase = phrases_.GetAt(k);
      for (int i = 0; i < phrase.GetVariantCount(); ++i) {
        if (phrase.GetVariantText(i) != "bude") continue;
        phrase.GetVariantText(i) = "nebude";
        phrases_.GetAt(negation).AddVariant(" ", kTranslationScore, 0, " ", " ");
        return;
      }
    }
    return;
  }
  CPhrase& phrase = phrases_.GetAt(verb);
  // "must not" forbids ("you must not go": "nesmíš jít"); the negated
  // "muset" would say there is no need to.
  if (IsSourceLanguage("EN") && phrase.codes.size() > 0 && TrimmedLower(phrase.codes[0]) == "must")
    for (int i = 0; i < phrase.GetVariantCount(); ++i)
      if (phrase.GetVariantText(i) == "muset") phrase.GetVariantText(i) = "sm\xECt";
  uint32_t value = phrase.targetFeatures.GetAt(0) | 0x100;
  constexpr uint32_t kConditional = 0x2000000;
  constexpr uint32_t kPresent = 0x8000000;
  // "may not" and "might not" say a thing is possibly not so ("it may not
  // work": "nemusí fungovat"), the negated "muset" in the present; "you may
  // not" forbids ("nesmíte").
  if (IsSourceLanguage("EN") && phrase.codes.size() > 0) {
    const std::string modal = TrimmedLower(phrase.codes[0]);
    if (modal == "may" || modal == "might") {
      const bool you = verb > 0 && TrimmedLower(phrases_.GetAt(verb - 1).codes[0]) == "you";
      for (int i = 0; i < phrase.GetVariantCount(); ++i)
        if (phrase.GetVariantText(i) == "moci") phrase.GetVariantText(i) = you ? "sm\xECt" : "muset";
      if (!you) value = (value & ~kConditional) | kPresent;
    }
  }
  // "could not" says what was not possible ("he could not open it": "nemohl
  // ho otevřít"), not a conditional.
  constexpr uint32_t kPast = 0x10000000;
  if (IsSourceLanguage("EN") && (value & kConditional) && phrase.codes.size() > 0 &&
      TrimmedLower(phrase.codes[0]) == "could")
    value = (value & ~kConditional) | kPast;
  phrase.targetFeatures.RemoveAll();
  phrase.targetFeatures.Add(value);
  CPhrase& no = phrases_.GetAt(negation);
  no.AddVariant(" ", kTranslationScore, 0, " ", " ");
}

void RuleRun::DefaultSecondFeatures(CPhrase& phrase) const {
  const CFeatureSet& first = phrase.features;
  if (phrase.targetFeatures.GetCount() != 0 || first.GetCount() == 0) return;
  const uint32_t neg = first.HasBits(0x80000000) ? 0x80000000u : 0;
  const uint32_t n = first.HasBits(0x100) ? 0x100u : 0;
  CFeatureSet& second = phrase.targetFeatures;
  if (IsSourceLanguage("GR")) {
    if (first.HasBits(0x401) && !first.HasBits(0x201)) second.Add(neg | n | 0x401);
    if (first.HasBits(0x10000010) && !first.HasBits(0x10400010)) {
      second.Add(neg | n | 0x10000010);
    } else if (first.HasBits(0x2000010)) {
      second.Add(neg | n | 0x2000010);
    } else if (first.HasBits(0x10)) {
      second.Add(neg | n | 0x10 | (first.GetVerbForm(0x10) & ~0x08800000u));
    }
    return;
  }
  if (first.HasBits(0x401)) second.Add(neg | n | 0x401);
  if (first.HasBits(0x10000010)) second.Add(neg | n | 0x10000010);
  if (first.HasBits(0x8020010)) second.Add(neg | n | 0x8000010);
}

void RuleRun::Run() {
  if (g_PhraseRules.rules.empty() || IsReverseDirection() || phrases_.GetSize() == 0) return;
  const bool english = IsSourceLanguage("EN");
  bool sentenceStart = IsUpperLetter(static_cast<unsigned char>(phrases_.GetAt(0).codes[0][0]), 0);
  // The phrase the previous examination began at, and whether it was an
  // adverb the rules do not pass over: the start right after it is skipped
  // once. Held by index and dropped when a merge removes phrases.
  int previous = -1;
  bool previousAdverb = false;
  bool previousThat = IsCodeThat(phrases_.GetAt(0).codes[0]);
  // Every examination either advances or deletes a phrase, and a sentence
  // start is examined twice at most; the bound only guards that reasoning.
  const int bound = 4 * phrases_.GetSize() + 8;
  int i = 0;
  std::vector<std::string_view> tokens;  // the rule being tried, split
  for (int round = 0; round < bound && i < phrases_.GetSize(); ++round) {
    deleted_.assign(phrases_.GetSize(), false);
    Start start;
    start.index = i;
    start.guard = english && previousThat;
    if (previousAdverb && previous >= 0 && previous != i) {
      previousAdverb = false;
      previous = i;
      ++i;
      continue;
    }
    advance_ = true;
    CPhrase& phrase = phrases_.GetAt(i);
    previous = i;
    previousAdverb = !IsPassedOver(phrase) && phrase.features.HasBits(0x20);
    previousThat = IsCodeThat(phrase.codes[0]);
    if (IsPassedOver(phrase) || phrase.codes[0].starts_with("#")) {
      ++i;
      continue;
    }
    std::string key;
    const bool startKey = sentenceStart;
    if (sentenceStart) {
      key = "# ";
      sentenceStart = false;
    } else {
      key = phrase.codes[0].substr(0, kKeyChars) + " ";
    }
    const int sizeBefore = phrases_.GetSize();
    for (const char* rule : Candidates(key)) {
      if (!MatchesPattern(rule, i)) continue;
      SplitPhraseRule(rule, tokens);
      size_t colon = 1;
      while (tokens[colon] != ":") ++colon;
      // A merging rule that would run past the last phrase is not applied
      // at all, so that no phrase is lost half way.
      bool merges = false;
      for (size_t e = colon + 1; e < tokens.size(); ++e) merges = merges || tokens[e] == "+";
      if (merges) {
        int j = i;
        size_t e = colon + 1;
        for (; e < tokens.size(); ++e, ++j) {
          j = NextCounted(j);
          if (j >= phrases_.GetSize()) break;
        }
        if (e < tokens.size()) continue;
      }
      if (ApplyResult(rule, tokens, colon, start)) break;
    }
    if (phrases_.GetSize() != sizeBefore) {
      previous = -1;
      previousAdverb = false;
    }
    if (startKey) advance_ = false;
    if (advance_ && i < phrases_.GetSize()) DefaultSecondFeatures(phrases_.GetAt(i));
    if (advance_) ++i;
  }
}

}  // namespace

bool IsRulePunctuation(unsigned char ch) {
  if (ch < 0x80) return IsAsciiPunct(ch);
  // Ellipsis, low and high quotes, bullet, dashes, single guillemets and
  // guillemets of code page 1250.
  switch (ch) {
    case 0x84: case 0x85: case 0x8B: case 0x91: case 0x92: case 0x93: case 0x94:
    case 0x95: case 0x96: case 0x97: case 0x9B: case 0xAB: case 0xBB:
      return true;
    default:
      return false;
  }
}

int MatchesPatternSuffix(std::string_view element, std::string_view word) {
  if (element.size() < 2 || element[1] == ' ') return 1;
  const std::string_view ending = element.substr(2);
  if (word.size() <= ending.size()) return 0;
  return SameLowerCase(word.substr(word.size() - ending.size()), ending) ? 1 : 0;
}

int MatchesPatternElement(const CPhrase& phrase, std::string_view element) {
  if (element.empty()) return 0;
  const std::string& code = phrase.codes[0];
  const unsigned char first = static_cast<unsigned char>(element[0]);
  if (first == '.') return code.size() > 1 || (code.size() == 1 && !IsRulePunctuation(static_cast<unsigned char>(code[0]))) ? 1 : 0;
  if (first == '"') {
    const size_t close = element.find('"', 1);
    return code == element.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1) ? 1
                                                                                                          : 0;
  }
  if (first == '#') return IsSentenceEnd(code) ? 1 : 0;
  if (first < 'A' || first > 'Z') return SameLowerCase(element, code) ? 1 : 0;
  if (phrase.targetFeatures.GetCount() != 0) return 0;
  const CFeatureSet& set = phrase.features;
  const std::string_view rest = element.substr(1);
  switch (first) {
    case 'A':
      return OnlyValueHas(set, 0x2);
    case 'S':
      return OnlyValueHas(set, 0x1);
    case 'P':
      return set.HasBits(0x4);
    case 'R':
      return set.HasBits(0x40);
    case 'Y':
      return set.HasBits(0x20);
    case 'N':
      return set.HasBits(0x8020010) || set.HasBits(0x10000010) || set.HasBits(0x20000010) || set.HasBits(0x2) ||
                     set.HasBits(0x20)
                 ? 1
                 : 0;
    case 'C':
      if (rest.empty()) return set.HasBits(0x80);
      if (rest == "c") return set.HasBits(0x80) && set.HasBits(0x8080) ? 1 : 0;
      if (rest == "s") return set.HasBits(0x80) && set.HasBits(0x10080) ? 1 : 0;
      return 0;
    case 'T':
      if (rest.empty()) return set.HasBits(0x8);
      if (rest.size() == 1 && rest[0] >= '0' && rest[0] <= '3')
        return set.HasBits(0x8) && set.HasBits((0x8000u << (rest[0] - '0')) | 0x8) ? 1 : 0;
      return 0;
    case 'L':
      return !code.empty() && IsLowerLetter(static_cast<unsigned char>(code[0]), 0) &&
                     MatchesPatternSuffix(element, code)
                 ? 1
                 : 0;
    case 'U':
      return !code.empty() && IsUpperLetter(static_cast<unsigned char>(code[0]), 0) &&
                     MatchesPatternSuffix(element, code)
                 ? 1
                 : 0;
    case 'X':
      return set.GetCount() == 0 && MatchesPatternSuffix(element, code) ? 1 : 0;
    case 'V':
      if (element == "VV")
        return (MatchesVerbElement(set, "V0") || IsBareEnglishVerb(set, code)) && HasOnlyVerbSenses(phrase) ? 1 : 0;
      return MatchesVerbElement(set, element) || (element == "V0" && IsBareEnglishVerb(set, code)) ? 1 : 0;
    default:
      return 0;
  }
}

int IsEnglishBaseForm(const CPhrase& phrase) {
  return MatchesVerbElement(phrase.features, "V0") || IsBareEnglishVerb(phrase.features, phrase.codes[0]) ? 1
                                                                                                          : 0;
}

uint32_t CodesToGrammarFlags(std::string_view codes, const CPhrase& phrase) {
  const CFeatureSet& set = phrase.features;
  const uint32_t n = set.HasBits(0x100) ? 0x100u : 0;
  const uint32_t num = set.GetNumber(0x1);
  const uint32_t vf = set.GetVerbForm(0x10) & ~0x08800000u;
  uint32_t value = 0;
  for (const char letter : codes) {
    if (letter == ' ') break;
    switch (letter) {
      case '1': value |= 0x8000; break;
      case '2': value |= 0x10000; break;
      case '3': value |= 0x20000; break;
      case 'A': value |= n | 0x2; break;
      case 'C': value |= n | 0x2000010; break;
      case 'F': value |= n | 0x4000010; break;
      case 'I': value |= n | 0x800010; break;
      case 'M': value |= n | 0x1000010; break;
      case 'i': value |= 0x1000000; break;
      case 'N': value |= 0x100; break;
      case 'P': value |= n | 0x8000010; break;
      case 'R': value |= n | 0x10000010; break;
      case 'S': value |= num | 0x1; break;
      case 'V': value |= n | vf | 0x10; break;
      case 'W':
        value |= IsSourceLanguage("EN") && set.HasBits(0x10000010) ? (n | 0x2) : (n | num | 0xEF);
        break;
      case 'f': value |= 0x2000; break;
      case 'm': value |= 0x800; break;
      case 'n': value |= 0x4000; break;
      case 'w': value |= 0x1000; break;
      case 'p': value |= 0x400; break;
      case 's': value |= 0x200; break;
      default: break;
    }
  }
  return value;
}

int ApplyPhraseRules(CPhraseArray& phrases) {
  RuleRun(phrases).Run();
  SpreadCoordinatedInfinitives(phrases);
  return 0;
}
