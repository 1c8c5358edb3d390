#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "2-foundation/feature_set.h"
#include "4-translation/passes/english/english_common.h"
#include "4-translation/passes/english/reverse_clause.h"
#include "4-translation/passes/english/reverse_clause_words.h"
#include "4-translation/passes/english/word_forms.h"
#include "4-translation/phrase/phrase_array.h"

// A Czech past with "už", "právì" or "nikdy" says what has happened by now:
// English takes the present perfect ("Právì jsem jedl": I have just eaten).
namespace reverse_clause {

using english::HasVariants;
using english::TrimBoth;
using english::Word;

namespace {

// The Czech adverbs of a result by now and their English words.
bool IsPerfectAdverb(const CPhrase& phrase) {
  static constexpr std::array<std::string_view, 4> kCzech = {"u\x9E", "ji\x9E", "pr\xE1v\xEC", "nikdy"};
  static constexpr std::array<std::string_view, 3> kEnglish = {"already", "just", "never"};
  return IsOneOf(Lower(Word(phrase)), kCzech) && IsOneOf(Lower(LastWordOf(TrimBoth(Text(phrase)))), kEnglish);
}

// "has" or "have" for the subject pronoun, else for the verb's person and
// number.
std::string PerfectAuxiliary(const std::string& pronoun, const CPhrase& verb) {
  const std::string who = Lower(TrimBoth(pronoun));
  if (!who.empty()) return who == "he" || who == "she" || who == "it" ? "has" : "have";
  const uint32_t pn = VerbPersonNumber(verb);
  const bool third = (pn & feature::kPersonMask) == 0 || (pn & feature::kPersonMask) == kThirdPerson;
  return third && (pn & feature::kPlural) == 0 ? "has" : "have";
}

// Nothing, or an object pronoun after the past.
bool IsPerfectObject(const std::string& object) {
  static constexpr std::array<std::string_view, 7> kPronouns = {"me", "you", "him", "her",
                                                                "it", "us",  "them"};
  return object.empty() || IsOneOf(Lower(object), kPronouns);
}

}  // namespace

int TranslatePresentPerfects(CPhraseArray& phrases) {
  int changed = 0;
  for (int i = 1; i < phrases.GetSize(); ++i) {
    CPhrase& verb = phrases.GetAt(i);
    if (!HasVariants(phrases, i) || !IsLParticiple(verb)) continue;
    const int before = PreviousWithText(phrases, i);
    if (before < 0 || !IsPerfectAdverb(phrases.GetAt(before))) continue;
    // One past word, its subject already put before the adverb ("I just"),
    // perhaps with an object pronoun put after it ("saw him").
    const std::string said = TrimBoth(Text(verb));
    const size_t blank = said.find(' ');
    const std::string past = said.substr(0, blank);
    const std::string object = blank == std::string::npos ? std::string() : said.substr(blank);
    if (past.empty() || !IsPerfectObject(TrimBoth(object)) || !IsEnglishPastWord(past)) continue;
    // The base must give that past back: the lexicon may read a past as a
    // word of its own ("came").
    const std::string base = EnglishBase(past);
    if (base.empty() || Lower(EnglishPast(base)) != Lower(past)) continue;
    const std::string participle = EnglishPastParticiple(base);
    if (participle.empty()) continue;
    CPhrase& adverb = phrases.GetAt(before);
    std::string subject, rest;
    SplitSubject(Text(adverb), subject, rest);
    SetText(adverb, subject + PerfectAuxiliary(subject, verb) + " " + TrimBoth(rest));
    // Marked as converted: the correction data's past ending must not turn
    // the participle back into the past.
    const PhraseVariant top = verb.ReadVariant(0);
    verb.SetItem(1, participle + object, top.score, top.record, top.marks + kConvertedMark, top.classes);
    changed = 1;
  }
  return changed;
}

}  // namespace reverse_clause
