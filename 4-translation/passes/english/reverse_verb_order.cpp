#include <cstdint>
#include <string>
#include <string_view>

#include "2-foundation/feature_set.h"
#include "2-foundation/letters.h"
#include "4-translation/passes/english/english_common.h"
#include "4-translation/passes/english/reverse_clause.h"
#include "4-translation/passes/english/reverse_clause_words.h"
#include "4-translation/phrase/phrase_array.h"

namespace reverse_clause {

using english::HasVariants;
using english::StartsWith;
using english::TrimBoth;
using english::Word;

namespace {

bool IsAdverbOnly(const CPhrase& phrase) {
  return AllReadings(phrase, [](uint32_t v) { return (v & feature::kClassMask) == feature::kAdverb; });
}

// Words that open a clause of their own or ask: they stay first.
bool IsClauseWord(const std::string& word) {
  for (std::string_view start : {"kter", "jak", "co", "kdo", "\xE8\xED", "jen\x9E", "kde", "kdy", "pro\xE8"})
    if (StartsWith(word, start)) return true;
  return false;
}

// Verbs an infinitive follows as their object: modals and the frequent
// verbs of wanting, trying, starting and stopping. A noun takes one too
// ("dává možnost kopírovat": gives the option to copy), and the infinitive
// stays by it.
bool TakesInfinitive(const CPhrase& phrase) {
  static constexpr std::string_view kVerbs[] = {
      "moci", "muset", "sm\xECt", "cht\xEDt", "m\xEDt", "um\xECt", "pot\xF8" "ebovat", "zkusit",
      "zkou\x9A" "et", "za\xE8\xEDt", "za\xE8\xEDnat", "p\xF8" "estat", "zapomenout", "zapom\xEDnat",
      "sna\x9Eit", "hodlat", "chystat", "sta\xE8it", "dok\xE1zat", "doporu\xE8ovat", "rozhodnout"};
  for (const std::string& code : phrase.codes)
    if (IsOneOf(Lower(code), kVerbs)) return true;
  return false;
}

bool IsInfinitive(const CPhrase& phrase) {
  return AnyReading(phrase, [](uint32_t v) { return IsVerbReading(v) && (v & feature::kInfinitive); });
}

// A verb whose subject is never a noun before it: a command, or the first
// or second person ("nainstalujte", "rozbalíte").
bool IsPersonalVerb(const CPhrase& phrase) {
  if (AnyReading(phrase, [](uint32_t v) { return IsVerbReading(v) && (v & kImperative); })) return true;
  if (!AnyReading(phrase, IsFiniteOrPast) || IsLParticiple(phrase)) return false;
  const uint32_t person = VerbPersonNumber(phrase) & feature::kPersonMask;
  return person == kFirstPerson || person == kSecondPerson;
}

// A term the dictionary holds as one unit of several words ("systém
// souborů": file system), which the analysis gives no readings.
bool IsTermUnit(const CPhrase& phrase) {
  return phrase.features.GetCount() == 0 && phrase.codes[0].find(' ') != std::string::npos &&
         !SenseClass(phrase, 'C');
}

// A word that may stand in a noun group the verb governs: a noun, an
// adjective, a numeral, a pronoun, a name the dictionary lacks.
bool IsNounGroupWord(const CPhrase& phrase) {
  if (phrase.untranslated != 0 || IsTermUnit(phrase)) return true;
  if (SenseClass(phrase, 'C') || IsClauseWord(Word(phrase))) return false;
  return AnyReading(phrase, [](uint32_t v) {
    return !IsVerbReading(v) &&
           (v & (feature::kNoun | feature::kAdjective | feature::kNumeral | feature::kPronoun)) != 0;
  });
}

// Verbs and words an infinitive after them does not take as its object's
// governor: "být" (a noun after it is its complement), and "lze" and
// "podařit se", whose clause the inability rule reads as a whole.
bool KeepsItsOrder(const CPhrase& phrase) {
  for (const std::string& code : phrase.codes) {
    const std::string lower = Lower(code);
    if (lower == "b\xFDt" || lower == "lze" || lower == "nelze" || StartsWith(lower, "poda\xF8") ||
        StartsWith(lower, "nepoda\xF8") || StartsWith(lower, "zda\xF8") || StartsWith(lower, "nezda\xF8"))
      return true;
  }
  return false;
}

// One clause, phrases begin to end (end excluded): a verb at the clause's
// end after its object moves before the object; true when it moved.
bool MoveFinalVerb(CPhraseArray& phrases, int begin, int end) {
  // The verb is the clause's last word but for adverbs ("nainstalujete
  // snadno").
  int verb = -1;
  for (int k = end - 1; k >= begin; --k) {
    if (!HasVariants(phrases, k) || Blank(phrases.GetAt(k)) || IsAdverbOnly(phrases.GetAt(k))) continue;
    verb = k;
    break;
  }
  if (verb <= begin) return false;
  CPhrase& moved = phrases.GetAt(verb);
  if (SenseClass(moved, 'A') || SenseClass(moved, 'B') || StartsWith(Lower(TrimBoth(Text(moved))), "be "))
    return false;
  const bool infinitive = IsInfinitive(moved);
  if (!infinitive && !IsPersonalVerb(moved)) return false;
  for (int k = begin; k < end; ++k)
    if (HasVariants(phrases, k) && KeepsItsOrder(phrases.GetAt(k))) return false;
  // The group before the verb: noun-group words and prepositions.
  int first = verb;
  bool noun = false;
  for (int k = verb - 1; k >= begin; --k) {
    const CPhrase& phrase = phrases.GetAt(k);
    if (!HasVariants(phrases, k) || Blank(phrase) || IsMark(phrase)) break;
    if (IsPreposition(phrase)) {
      first = k;
      continue;
    }
    if (IsConjunction(phrase) || !IsNounGroupWord(phrase)) break;
    // A pronoun alone moves by the object-pronoun rule.
    noun = noun || phrase.untranslated != 0 || IsTermUnit(phrase) ||
           AnyReading(phrase, [](uint32_t v) {
             return (v & feature::kNoun) && !(v & feature::kPronoun) && !IsVerbReading(v);
           });
    first = k;
  }
  // An adverbial goes after an infinitive too ("může se v příštím vydání
  // změnit": may change in the next release); before a command or a
  // person's verb it stays first.
  if (!infinitive)
    while (first < verb && IsPreposition(phrases.GetAt(first))) ++first;
  if (first == verb || !noun) return false;
  // What stands before the group: for an infinitive the verb it follows
  // ("můžete tento krok přeskočit"), with adverbs between; for a command or
  // a person's verb the clause's start, an opening conjunction or adverbs.
  int before = first - 1;
  while (before >= begin && HasVariants(phrases, before) &&
         (Blank(phrases.GetAt(before)) || IsAdverbOnly(phrases.GetAt(before))))
    --before;
  if (infinitive) {
    if (before < begin || !HasVariants(phrases, before) || !AnyReading(phrases.GetAt(before), IsVerbReading) ||
        !TakesInfinitive(phrases.GetAt(before)))
      return false;
  } else if (before >= begin && !(HasVariants(phrases, before) && IsConjunction(phrases.GetAt(before)))) {
    return false;
  }
  // The verb takes the group's blank, and at the sentence's start its
  // capital.
  CPhrase& opening = phrases.GetAt(first);
  const std::string openingBlank = opening.spaceBefore;
  const std::string verbBlank = moved.spaceBefore;
  const std::string& openingWord = opening.codes[0];
  const bool capital = first == 0 && openingWord.size() > 1 &&
                       IsUpperLetter(static_cast<unsigned char>(openingWord[0]), 0) &&
                       !IsUpperLetter(static_cast<unsigned char>(openingWord[1]), 0);
  if (capital) SetInitialCapital(opening, false);
  phrases.MovePhrase(verb, first);
  phrases.GetAt(first).spaceBefore = openingBlank;
  phrases.GetAt(first + 1).spaceBefore = verbBlank.empty() ? " " : verbBlank;
  if (capital) SetInitialCapital(phrases.GetAt(first), true);
  return true;
}

}  // namespace

int PutFinalVerbsBeforeObjects(CPhraseArray& phrases) {
  int changed = 0;
  int begin = 0;
  for (int k = 0; k <= phrases.GetSize(); ++k) {
    const bool boundary = k == phrases.GetSize() || IsMark(phrases.GetAt(k)) ||
                          (k > begin && IsConjunction(phrases.GetAt(k)) && !IsPreposition(phrases.GetAt(k)));
    if (!boundary) continue;
    if (k > begin && MoveFinalVerb(phrases, begin, k)) changed = 1;
    begin = k + 1;
  }
  return changed;
}

}  // namespace reverse_clause
