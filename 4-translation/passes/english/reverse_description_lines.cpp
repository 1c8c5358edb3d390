// Help texts describe what a command or an option does with a present
// third person and no subject ("Porovná dva soubory.", "Zobrazí nápovědu a
// skončí."); English says it with the third person and no pronoun:
// compares two files, displays help and exits.
#include <array>
#include <string>
#include <string_view>

#include "2-foundation/feature_set.h"
#include "4-translation/passes/english/english_common.h"
#include "4-translation/passes/english/reverse_clause.h"
#include "4-translation/passes/english/reverse_clause_words.h"
#include "4-translation/passes/english/word_forms.h"
#include "4-translation/phrase/phrase_array.h"

namespace reverse_clause {

namespace {

// A present of the third person singular, neither "být" nor "mít", whose
// English is a plain verb.
bool IsDescribingVerb(const CPhrase& verb) {
  const uint32_t pn = VerbPersonNumber(verb);
  if ((pn & feature::kPersonMask) != kThirdPerson || (pn & feature::kNumberMask) != feature::kSingular ||
      IsLParticiple(verb) ||
      AnyReading(verb, [](uint32_t v) { return IsVerbReading(v) && (v & (kPastForm | kImperative)); }))
    return false;
  // "Je", "má" ("it is", "he has") and the weather verbs keep their
  // subject; "stačí" is impersonal ("it is enough"); "existuje" says
  // "there is".
  static constexpr std::array<std::string_view, 5> kKeepSubject = {"b\xFDt", "m\xEDt", "sta\xE8it",
                                                                   "existovat",
                                                                   "pr\x9A"
                                                                   "et"};
  for (const std::string& code : verb.codes)
    if (IsOneOf(Lower(code), kKeepSubject)) return false;
  return !IsFutureOfBe(english::Word(verb));
}

// Whether a phrase names or points at a person, which the unnamed subject
// then acts on or for ("Miluje svou sestru", "Píše mu"): a narrative, not
// a description.
bool NamesAPerson(const CPhrase& phrase) {
  // A preposition spelled like a noun ("na": "no") names no one.
  if (IsPreposition(phrase)) return false;
  for (const std::string& code : phrase.codes)
    if (Lower(code) == "sv\xF9j") return true;
  static constexpr std::array<std::string_view, 6> kPersonPronouns = {"him", "her", "me",
                                                                      "us",  "his", "them"};
  const std::string text = Lower(english::TrimBoth(Text(phrase)));
  if (IsOneOf(text, kPersonPronouns) || IsPersonNounText(text)) return true;
  return AnyReading(phrase, [](uint32_t v) {
    return (v & feature::kNoun) && !IsVerbReading(v) && (v & feature::kMasculineAnimate);
  });
}

}  // namespace

bool DescribesWhatItDoes(const CPhraseArray& phrases) {
  if (IsQuestion(phrases)) return false;
  const int i = FirstFiniteVerb(phrases);
  if (i < 0 || PreviousWithText(phrases, i) >= 0 || Blank(phrases.GetAt(i)) ||
      Lower(FirstWordOf(english::TrimBoth(Text(phrases.GetAt(i))))) == "there" ||
      !IsDescribingVerb(phrases.GetAt(i)) || HasSubject(phrases, i, feature::kSingular))
    return false;
  const int next = NextWithText(phrases, i);
  // A description says what it acts on; "se" makes the verb reflexive or
  // passive ("Myje se", "Zobrazí se okno").
  if (next < 0 || IsMark(phrases.GetAt(next))) return false;
  // Within the opening clause: a clause after a comma has its own subject.
  for (int k = i + 1; k < phrases.GetSize() && english::TrimBoth(phrases.GetAt(k).codes[0]) != ","; ++k) {
    const std::string w = Lower(english::Word(phrases.GetAt(k)));
    if (w == "se" || w == "si" || (english::HasVariants(phrases, k) && NamesAPerson(phrases.GetAt(k))))
      return false;
  }
  return true;
}

int TranslateDescriptionVerbs(CPhraseArray& phrases) {
  // A label without a closing stop keeps the plain form it has ("Označí
  // všechny závislosti": mark all dependencies).
  if (!ClosesWithStop(phrases) || !DescribesWhatItDoes(phrases)) return 0;
  int changed = 0;
  const int first = FirstFiniteVerb(phrases);
  // The opening verb and the verbs joined to it by "a" or "nebo".
  for (int k = first; k >= 0 && k < phrases.GetSize(); k = NextWithText(phrases, k)) {
    CPhrase& verb = phrases.GetAt(k);
    const int before = PreviousWithText(phrases, k);
    const std::string joiner = before < 0 ? std::string() : Lower(english::Word(phrases.GetAt(before)));
    if (k != first && joiner != "a" && joiner != "nebo") continue;
    if (!english::HasVariants(phrases, k) || !IsDescribingVerb(verb) ||
        english::StartsWith(Lower(english::Word(verb)), "ne"))
      continue;
    std::string subject, rest;
    SplitSubject(english::TrimBoth(Text(verb)), subject, rest);
    if (english::StartsWith(Lower(rest), "will ")) rest = english::TrimBoth(rest.substr(5));
    const std::string word = FirstWordOf(rest);
    const std::string base = EnglishBase(word);
    if (word.empty() || base.empty() || IsEnglishPastWord(word)) continue;
    const std::string third = EnglishThirdPerson(base);
    if (third.empty()) continue;
    const std::string text = third + rest.substr(word.size());
    if (text == english::TrimBoth(Text(verb))) continue;
    SetText(verb, text);
    changed = 1;
  }
  return changed;
}

}  // namespace reverse_clause
