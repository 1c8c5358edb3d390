// Czech may put the object first and the subject after the verb when the
// subject is the news ("Tento soubor smazal správce."); the case endings
// tell which is which, and English puts the subject first: the
// administrator deleted this file.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "2-foundation/feature_set.h"
#include "2-foundation/letters.h"
#include "4-translation/passes/english/english_common.h"
#include "4-translation/passes/english/reverse_clause.h"
#include "4-translation/passes/english/reverse_clause_words.h"
#include "4-translation/phrase/phrase_array.h"

namespace reverse_clause {

namespace {

bool IsNounReading(uint32_t v) { return (v & feature::kNoun) != 0 && !IsVerbReading(v); }

// A word that may stand before its noun in a noun group: an adjective, a
// determiner or a numeral.
bool IsNounModifier(const CPhrase& phrase) {
  return !IsPreposition(phrase) && !IsConjunction(phrase) && !AnyReading(phrase, IsNounReading) &&
         AllReadings(phrase, [](uint32_t v) {
           return !IsVerbReading(v) &&
                  (v & (feature::kAdjective | feature::kPronoun | feature::kNumeral)) != 0;
         });
}

// Whether the noun form can be read in the case (its digit): the paradigm
// spells other cases alike that the analysis does not list ("soubor" is
// the accusative too).
bool NounMayTakeCase(const CPhrase& noun, char caseDigit) {
  const std::string word = english::Word(noun);
  return AnyReading(noun, [&](uint32_t v) { return IsNounReading(v) && HasCase(v, caseDigit - '0'); }) ||
         NounFormMayTakeCase(word, caseDigit);
}

// The noun group from `from`: modifiers, then its noun; the noun's index,
// -1 when the words there are no noun group.
int NounGroupHead(const CPhraseArray& phrases, int from, int end) {
  for (int k = from; k >= 0 && k < end; k = NextWithText(phrases, k)) {
    const CPhrase& phrase = phrases.GetAt(k);
    if (!english::HasVariants(phrases, k) || IsMark(phrase) || Blank(phrase)) return -1;
    if (AnyReading(phrase, IsNounReading) && !IsPreposition(phrase) && !AnyReading(phrase, IsVerbReading))
      return k;
    if (!IsNounModifier(phrase)) return -1;
  }
  return -1;
}

// A person, by the morphology's animate masculine or the English word.
bool IsPersonNoun(const CPhrase& noun) {
  return IsPersonNounText(Text(noun)) || AnyReading(noun, [](uint32_t v) {
           return IsNounReading(v) && (v & feature::kMasculineAnimate) != 0;
         });
}

// Whether the verb's number and, for a past, gender fit the noun.
bool VerbAgreesWith(const CPhrase& verb, const CPhrase& noun) {
  const uint32_t pn = VerbPersonNumber(verb);
  const uint32_t number = pn & feature::kNumberMask;
  uint32_t gender = IsLParticiple(verb) ? pn & feature::kGenderMask : 0;
  // The masculine past ("smazal") is the same for things and persons.
  if (gender & (feature::kMasculineAnimate | feature::kMasculineInanimate))
    gender |= feature::kMasculineAnimate | feature::kMasculineInanimate;
  return AnyReading(noun, [&](uint32_t v) {
    return IsNounReading(v) && (number == 0 || (v & number) != 0) && (gender == 0 || (v & gender) != 0);
  });
}

// Whether the object before the verb and the subject after it are told
// apart: the first noun only the accusative, the last only the nominative,
// the verb agreeing with the last and not the first, or a thing before a
// past of a person's doing ("Soubor smazal správce").
bool ReadsObjectFirst(const CPhrase& object, const CPhrase& verb, const CPhrase& subject) {
  if (!NounMayTakeCase(object, '4') || !NounMayTakeCase(subject, '1') || !VerbAgreesWith(verb, subject))
    return false;
  if (!NounMayTakeCase(object, '1') || !NounMayTakeCase(subject, '4')) return true;
  if (!VerbAgreesWith(verb, object)) return true;
  return IsLParticiple(verb) && IsPersonNoun(subject) && !IsPersonNoun(object);
}

// Lowers the sentence's capital on the clause's first word, which goes
// elsewhere; true when there was one, for the word put first instead.
bool TakeSentenceCapital(CPhrase& opening, int begin) {
  const std::string& word = opening.codes[0];
  const bool capital = begin == 0 && word.size() > 1 &&
                       IsUpperLetter(static_cast<unsigned char>(word[0]), 0) &&
                       !IsUpperLetter(static_cast<unsigned char>(word[1]), 0);
  if (capital) SetInitialCapital(opening, false);
  return capital;
}

// One clause, phrases begin to end (end excluded): object, verb, subject
// put in the English order; true when it moved them.
bool PutSubjectBeforeVerb(CPhraseArray& phrases, int clauseBegin, int end) {
  const int begin =
      english::HasVariants(phrases, clauseBegin) ? clauseBegin : NextWithText(phrases, clauseBegin);
  if (begin < 0 || begin >= end) return false;
  const int objectHead = NounGroupHead(phrases, begin, end);
  const int verb = objectHead < 0 ? -1 : NextWithText(phrases, objectHead);
  if (verb < 0 || verb >= end) return false;
  const CPhrase& verbPhrase = phrases.GetAt(verb);
  const uint32_t pn = VerbPersonNumber(verbPhrase);
  if (!english::HasVariants(phrases, verb) || !AnyReading(verbPhrase, IsFiniteOrPast) ||
      (pn & feature::kPersonMask) != kThirdPerson || IsFutureOfBe(english::Word(verbPhrase)) ||
      AnyReading(verbPhrase, [](uint32_t v) { return (v & kImperative) != 0; }))
    return false;
  for (const std::string& code : verbPhrase.codes)
    if (Lower(code) == "b\xFDt") return false;
  const int subjectStart = NextWithText(phrases, verb);
  const int subjectHead = subjectStart < 0 ? -1 : NounGroupHead(phrases, subjectStart, end);
  if (subjectHead < 0) return false;
  // The subject ends the clause; anything after it may be another object.
  const int after = NextWithText(phrases, subjectHead);
  if (after >= 0 && after < end) return false;
  if (!ReadsObjectFirst(phrases.GetAt(objectHead), verbPhrase, phrases.GetAt(subjectHead))) return false;
  // The clause's first word lends its blank, and at the sentence's start its
  // capital, to the subject put there.
  CPhrase& opening = phrases.GetAt(begin);
  const std::string openingBlank = opening.spaceBefore;
  const bool capital = TakeSentenceCapital(opening, begin);
  const int subjectSize = subjectHead - subjectStart + 1;
  for (int m = subjectStart; m <= subjectHead; ++m) phrases.MovePhrase(m, begin + (m - subjectStart));
  phrases.MovePhrase(verb + subjectSize, begin + subjectSize);
  for (int m = begin; m <= subjectHead; ++m) phrases.GetAt(m).spaceBefore = " ";
  phrases.GetAt(begin).spaceBefore = openingBlank;
  if (capital) SetInitialCapital(phrases.GetAt(begin), true);
  return true;
}

// Whether a negative pronoun opening a clause is the object of the negated
// verb after it: "nikoho" always is; "nic" when the verb cannot agree with
// it, being of the first or second person or a past of another gender or
// number ("Nic nenašel": he found nothing; "Nic nefunguje" keeps it the
// subject).
bool IsFrontedNegativeObject(const std::string& pronoun, const CPhrase& verb, bool pastAuxiliary) {
  if (pronoun == "nikoho") return true;
  if (pronoun != "nic") return false;
  const uint32_t pn = VerbPersonNumber(verb);
  const uint32_t person = pn & feature::kPersonMask;
  if (pastAuxiliary || person == kFirstPerson || person == kSecondPerson) return true;
  if (!IsLParticiple(verb)) return false;
  return (pn & feature::kPlural) != 0 || ((pn & feature::kGenderMask) != 0 && (pn & feature::kNeuter) == 0);
}

// One clause: a fronted negative object put after its verb, English's
// place for it ("Nic jsem neviděl": I saw nothing).
bool PutNegativeObjectAfterVerb(CPhraseArray& phrases, int clauseBegin, int end) {
  const int begin =
      english::HasVariants(phrases, clauseBegin) ? clauseBegin : NextWithText(phrases, clauseBegin);
  if (begin < 0 || begin >= end) return false;
  const std::string pronoun = Lower(english::Word(phrases.GetAt(begin)));
  int verb = NextWithText(phrases, begin);
  static constexpr std::array<std::string_view, 4> kPastAuxiliaries = {"jsem", "jsi", "jsme", "jste"};
  const bool pastAuxiliary =
      verb >= 0 && verb < end && IsOneOf(Lower(english::Word(phrases.GetAt(verb))), kPastAuxiliaries);
  if (pastAuxiliary) verb = NextWithText(phrases, verb);
  if (verb < 0 || verb >= end) return false;
  const CPhrase& verbPhrase = phrases.GetAt(verb);
  if (!english::StartsWith(Lower(english::Word(verbPhrase)), "ne") ||
      !AnyReading(verbPhrase,
                  [](uint32_t v) { return IsFiniteOrPast(v) && (v & feature::kNegation) != 0; }) ||
      !IsFrontedNegativeObject(pronoun, verbPhrase, pastAuxiliary))
    return false;
  CPhrase& opening = phrases.GetAt(begin);
  const std::string openingBlank = opening.spaceBefore;
  const bool capital = TakeSentenceCapital(opening, begin);
  opening.spaceBefore = " ";
  phrases.MovePhrase(begin, verb);
  phrases.GetAt(begin).spaceBefore = openingBlank;
  if (capital) SetInitialCapital(phrases.GetAt(begin), true);
  return true;
}

// One clause opening with "nikdy": English says "never" just before the
// verb and the pronouns and adverbs Czech puts before it after the verb
// ("Nikdy jsem tam nebyl": I have never been there).
bool PutNeverBeforeVerb(CPhraseArray& phrases, int clauseBegin, int end) {
  const int begin =
      english::HasVariants(phrases, clauseBegin) ? clauseBegin : NextWithText(phrases, clauseBegin);
  if (begin < 0 || begin >= end || Lower(english::Word(phrases.GetAt(begin))) != "nikdy") return false;
  static constexpr std::array<std::string_view, 4> kPastAuxiliaries = {"jsem", "jsi", "jsme", "jste"};
  std::vector<int> between;
  int verb = NextWithText(phrases, begin);
  for (; verb >= 0 && verb < end; verb = NextWithText(phrases, verb)) {
    const CPhrase& phrase = phrases.GetAt(verb);
    if (AnyReading(phrase, [](uint32_t v) { return IsFiniteOrPast(v) && (v & feature::kNegation) != 0; }))
      break;
    if (IsOneOf(Lower(english::Word(phrase)), kPastAuxiliaries)) continue;
    // The object pronouns that stand second in a Czech clause, which the
    // analysis may leave without a reading.
    static constexpr std::array<std::string_view, 9> kCliticPronouns = {"ho", "mu", "mi",  "ti",    "to",
                                                                        "je", "ji", "jim", "n\xE1s"};
    const bool clitic = IsOneOf(Lower(english::Word(phrase)), kCliticPronouns);
    if (IsMark(phrase) || AnyReading(phrase, IsVerbReading) || AnyReading(phrase, IsNounReading) ||
        (!clitic &&
         !AnyReading(phrase, [](uint32_t v) { return (v & (feature::kPronoun | feature::kAdverb)) != 0; })))
      return false;
    between.push_back(verb);
  }
  if (verb < 0 || verb >= end || NextWithText(phrases, begin) == verb) return false;
  CPhrase& opening = phrases.GetAt(begin);
  const std::string openingBlank = opening.spaceBefore;
  const bool capital = TakeSentenceCapital(opening, begin);
  for (auto k = between.rbegin(); k != between.rend(); ++k) {
    phrases.GetAt(*k).spaceBefore = " ";
    phrases.MovePhrase(*k, verb);
    --verb;
  }
  opening.spaceBefore = " ";
  phrases.MovePhrase(begin, verb - 1);
  phrases.GetAt(begin).spaceBefore = openingBlank;
  if (capital) SetInitialCapital(phrases.GetAt(begin), true);
  return true;
}

}  // namespace

int PutFrontedObjectsAfterVerbs(CPhraseArray& phrases) {
  if (IsQuestion(phrases)) return 0;
  const int subjects = ForEachClause(phrases, PutSubjectBeforeVerb);
  const int objects = ForEachClause(phrases, PutNegativeObjectAfterVerb);
  return ForEachClause(phrases, PutNeverBeforeVerb) | objects | subjects;
}

}  // namespace reverse_clause
