/*
 * Answers small questions about target words and edits the feature sets that carry their
 * agreement. A set holds alternative values, each a 32-bit combination of word class, case and
 * other bits, and the edits differ in whether they touch one value or all of them. The word lists
 * are lower case and in windows-1250 bytes. Nothing is remembered between calls; g_bSlovakTarget
 * is read each time to choose between Czech and Slovak.
 */
#include "4-translation/phrase/synthesis/agreement_rules.h"

#include <span>
#include <string_view>

#include "2-foundation/morphology.h"
#include "4-translation/phrase/synthesis/synthesis_text.h"

namespace {

constexpr std::string_view kDeterminers[] = {"a",  "an",  "he",    "her", "hers", "his",   "it",
                                             "its", "my",  "our",   "she", "the",  "these", "they",
                                             "this", "those", "we", "you", "your", "yours"};
// The last word is split into two literals because "d" is a hex digit and would otherwise be read
// as part of the \xE1 escape.
constexpr std::string_view kCzechNegative[] = {"nic",
                                               "nijak",
                                               "nijak\xFD",
                                               "nikam",
                                               "nikde",
                                               "nikdo",
                                               "nikdy",
                                               "nikoho",
                                               "nikudy",
                                               "\x9E\xE1"
                                               "dn\xFD"};
constexpr std::string_view kSlovakNegative[] = {"nijako", "nijak\xFD", "nikam",  "nikade",    "nikde",
                                                "nikdy",  "nikoho",     "nikto",  "ni\xE8", "\x9Eiadny"};

// The text, lower-cased, is one of the words (given in lower case).
bool InListNoCase(std::string_view text, std::span<const std::string_view> list) {
  for (std::string_view word : list) {
    if (LowersTo(text, word)) return true;
  }
  return false;
}

}  // namespace

bool IsPlainAdverb(const CWrd& word) {
  return HasClassLetter(word.classes, 'P') && FirstCaseDigit(word.sourceForm) == 0;
}

bool IsDeterminer(std::string_view sourceWord) { return InListNoCase(sourceWord, kDeterminers); }

bool IsNegativeWord(std::string_view lemma) {
  return g_bSlovakTarget ? InListNoCase(lemma, kSlovakNegative) : InListNoCase(lemma, kCzechNegative);
}

// Compared byte for byte, unlike the list tests, so a capitalised lemma does not match.
bool IsBeVerb(std::string_view lemma) { return lemma == (g_bSlovakTarget ? "by\x9D" : "b\xFDt"); }

bool SameRecord(const CWrd& a, const CWrd& b) {
  // Two words that both have the value 0 do not count as one record, and among negative values
  // only -154 can match.
  return (a.value > 0 || a.value == -154) && a.value == b.value;
}

void SetSingle(CFeatureSet& set, uint32_t value) {
  set.RemoveAll();
  set.Add(value);
}

void AddToFirstValue(CFeatureSet& set, uint32_t bits) {
  if (set.GetCount() == 0) {
    set.Add(bits);
    return;
  }
  CFeatureSet changed;
  // Only the first alternative changes: for 0x2 and 0x8 with bits 0x100, the values added are
  // 0x102 and then 0x8. Building a second set leaves the one being read untouched until the end.
  for (int i = 0; i < set.GetCount(); ++i) changed.Add(i == 0 ? set.GetAt(i) | bits : set.GetAt(i));
  set = std::move(changed);
}

void ReplaceCase(CFeatureSet& set, uint32_t caseBits) { set.ReplaceBits(feature::kCaseMask, caseBits); }

bool HasNominalValue(const CFeatureSet& set) {
  return set.HasBits(feature::kNoun) || set.HasBits(feature::kAdjective) || set.HasBits(feature::kPronoun) ||
         set.HasBits(feature::kNumeral);
}

// In "(3.p.,4.p.)" the first mark is found at 2, with its digit at 1; the search goes on at 6,
// past the comma, and finds the second mark at 7, with its digit at 6. The outputs are written
// only once both digits are valid, so on false they keep their old values.
bool ReadTwoCaseNotes(std::string_view text, uint32_t& first, uint32_t& second) {
  const size_t a = text.find(".p.,");
  if (a == std::string_view::npos || a == 0 || CaseOfDigit(text[a - 1]) == 0) return false;
  const size_t b = text.find(".p.", a + 4);
  if (b == std::string_view::npos || CaseOfDigit(text[b - 1]) == 0) return false;
  first = CaseOfDigit(text[a - 1]);
  second = CaseOfDigit(text[b - 1]);
  return true;
}

// Any character before the first ".p." is enough; unlike in ReadTwoCaseNotes, it need not be a
// case digit.
bool HasCaseNote(std::string_view text) {
  const size_t at = text.find(".p.");
  return at != std::string_view::npos && at > 0;
}
