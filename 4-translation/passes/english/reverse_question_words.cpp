/*
 * Rewrites the English of a question's opening phrases in place, in three independent passes that
 * each start from the first phrase with text. One picks the determiner for the question word, one
 * builds the English of "what ... doing", and one puts an auxiliary before its pronoun. The first
 * two recognise their phrases by Czech codes and grammatical features. The third reads only the
 * English text, so it acts on whatever wording the phrases hold when it runs. Each returns 0 with
 * the phrases untouched when the opening does not fit, and 1 once it has written text.
 */
#include <array>
#include <cstdint>
#include <string>

#include "2-foundation/feature_set.h"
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

// "kterÃ½" asks which of several, "jakÃ½" what kind: the English determiners
// "which" and "what".
const char* QuestionDeterminer(const CPhrase& phrase) {
  // Any code may match, not just the first, so an inflected word counts as soon as one of its
  // codes is the form compared here.
  for (const std::string& code : phrase.codes) {
    const std::string lower = Lower(code);
    if (lower == "kter\xFD") return "which";
    if (lower == "jak\xFD") return "what";
  }
  return nullptr;
}

}  // namespace

int TranslateQuestionDeterminers(CPhraseArray& phrases) {
  if (!IsQuestion(phrases)) return 0;
  int i = NextWithText(phrases, -1);
  // After an opening preposition: "V kterÃ©m souboru...?", in which file.
  if (i >= 0 && AnyReading(phrases.GetAt(i), [](uint32_t v) { return (v & feature::kPreposition) != 0; }))
    i = NextWithText(phrases, i);
  // The step past a preposition may have found nothing, so the index is tested again.
  if (i < 0 || !HasVariants(phrases, i)) return 0;
  CPhrase& phrase = phrases.GetAt(i);
  const char* english = QuestionDeterminer(phrase);
  // Text that is already right, in either letter case, reports no change.
  if (english == nullptr || Lower(TrimBoth(Text(phrase))) == english) return 0;
  SetText(phrase, english);
  return 1;
}

namespace {

// The English subject pronoun of a Czech person and number ("dìláš": you).
std::string PronounOf(uint32_t personNumber) {
  const bool plural = (personNumber & feature::kPlural) != 0;
  switch (personNumber & feature::kPersonMask) {
    case kFirstPerson:
      return plural ? "we" : "I";
    case kSecondPerson:
      return "you";
    default:  // the third person, and a past that names no person
      if (plural) return "they";
      // Gender matters only in the singular, and whatever is not exactly neuter or feminine comes
      // out as "he".
      if ((personNumber & feature::kGenderMask) == feature::kNeuter) return "it";
      return (personNumber & feature::kGenderMask) == feature::kFeminine ? "she" : "he";
  }
}

// "be" in the present for the pronoun: am, is, are.
std::string PresentBeFor(const std::string& pronoun) {
  if (pronoun == "I") return "am";
  return pronoun == "he" || pronoun == "she" || pronoun == "it" ? "is" : "are";
}

}  // namespace

int TranslateWhatDoing(CPhraseArray& phrases) {
  if (!IsQuestion(phrases)) return 0;
  const int what = NextWithText(phrases, -1);
  if (what < 0 || Lower(Word(phrases.GetAt(what))) != "co") return 0;
  const int i = NextWithText(phrases, what);
  if (i < 0) return 0;
  CPhrase& verb = phrases.GetAt(i);
  bool doing = false;
  for (const std::string& code : verb.codes)
    doing = doing || Lower(code) ==
                         "d\xECl"
                         "at";
  // Negated forms are left alone: the patterns built below have no place for "not".
  if (!doing || StartsWith(Lower(Word(verb)), "ne")) return 0;
  const uint32_t pn = VerbPersonNumber(verb);
  // The past asks what one did ("Co dìl""al?": what did he do).
  if (IsLParticiple(verb)) {
    std::string subject, rest;
    SplitSubject(Text(verb), subject, rest);
    subject = TrimBoth(subject);
    // A pronoun already in the English text wins; the verb's features only fill in when there is
    // none.
    if (subject.empty()) subject = PronounOf(pn);
    // "did" carries the tense, so "do" stays the same for every person.
    SetText(verb, "did " + subject + " do");
    return 1;
  }
  // One and the same reading must be verbal, finite and not past; an infinitive alone does not
  // pass.
  if (!AnyReading(verb,
                  [](uint32_t v) { return IsVerbReading(v) && (v & feature::kFinite) && !(v & kPastForm); }))
    return 0;
  const int after = NextWithText(phrases, i);
  // A noun subject after the verb: "Co dìlá tvùj bratr?", what is your
  // brother doing; the group ends at its noun.
  if ((pn & feature::kPersonMask) == kThirdPerson && after >= 0 && !IsMark(phrases.GetAt(after))) {
    int noun = after;
    while (noun >= 0 && !IsMark(phrases.GetAt(noun)) &&
           !AnyReading(phrases.GetAt(noun), [](uint32_t v) { return (v & feature::kNoun) && HasCase(v, 1); }))
      noun = NextWithText(phrases, noun);
    // Tested before any text is set, so a clause without a nominative noun before the next mark
    // stays whole.
    if (noun < 0 || IsMark(phrases.GetAt(noun))) return 0;
    SetText(verb, (pn & feature::kPlural) ? "are" : "is");
    CPhrase& subject = phrases.GetAt(noun);
    // "doing" goes after the noun, not into the verb's phrase, so the words between keep their
    // place: "is" + "your" + "brother doing".
    SetText(subject, TrimBoth(Text(subject)) + " doing");
    return 1;
  }
  std::string subject, rest;
  SplitSubject(Text(verb), subject, rest);
  subject = TrimBoth(subject);
  if (subject.empty()) subject = PronounOf(pn);
  if (subject.empty()) return 0;
  // Reached by the first and second person, and by a third person with only a mark or nothing
  // after it. "Co děláš?" gives "you", then "are you doing".
  SetText(verb, PresentBeFor(subject) + " " + subject + " doing");
  return 1;
}

int InvertAfterQuestionWords(CPhraseArray& phrases) {
  static constexpr std::array<std::string_view, 7> kQuestionWords = {"where", "what", "who",  "when",
                                                                     "why",   "how",  "which"};
  static constexpr std::array<std::string_view, 9> kPronouns = {"it",   "that", "this", "he", "she",
                                                                "they", "we",   "you",  "I"};
  static constexpr std::array<std::string_view, 7> kAuxiliaries = {"is",   "are", "am",  "was",
                                                                   "were", "can", "will"};
  if (!IsQuestion(phrases)) return 0;
  const int asked = NextWithText(phrases, -1);
  if (asked < 0 || !IsOneOf(Lower(TrimBoth(Text(phrases.GetAt(asked)))), kQuestionWords)) return 0;
  const int i = NextWithText(phrases, asked);
  if (i < 0 || !HasVariants(phrases, i)) return 0;
  CPhrase& phrase = phrases.GetAt(i);
  std::string text = TrimBoth(Text(phrase));
  // "it's" is "it is" before its order turns.
  if (text.size() > 2 && text.compare(text.size() - 2, 2, "'s") == 0 && text.find(' ') == std::string::npos)
    text = text.substr(0, text.size() - 2) + " is";
  const size_t blank = text.find(' ');
  // A single word has no pronoun and auxiliary to swap.
  if (blank == std::string::npos) return 0;
  const std::string pronoun = text.substr(0, blank);
  const std::string rest = text.substr(blank + 1);
  const std::string auxiliary = FirstWordOf(rest);
  // The text must open with the pronoun, so a phrase already turned, such as "are you doing", is
  // not turned back. "I" is compared as written because the list holds it as a capital.
  if (!IsOneOf(pronoun == "I" ? pronoun : Lower(pronoun), kPronouns) ||
      !IsOneOf(Lower(auxiliary), kAuxiliaries))
    return 0;
  // The tail keeps its leading blank: "it is not ready" splits into "it", "is" and " not ready",
  // and becomes "is it not ready".
  SetText(phrase,
          auxiliary + " " + (pronoun == "I" ? pronoun : Lower(pronoun)) + rest.substr(auxiliary.size()));
  return 1;
}

}  // namespace reverse_clause
