#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "2-foundation/feature_set.h"
#include "2-foundation/string_helpers.h"
#include "4-translation/passes/english/english_common.h"
#include "4-translation/phrase/phrase_array.h"

// What the clause rules of the Czech-English direction share: the chosen
// English text of a phrase and the Czech analyses behind it.
namespace reverse_clause {

constexpr uint32_t kPastForm = 0x10000000;
// The mark of a variant whose English form a rule has made already, so the
// word-form table leaves it alone.
constexpr char kConvertedMark = '\xE1';
constexpr uint32_t kImperative = 0x1000000;
constexpr uint32_t kFirstPerson = feature::kCase1;
constexpr uint32_t kSecondPerson = feature::kCase1 << 1;
constexpr uint32_t kThirdPerson = feature::kCase1 << 2;
std::string Text(const CPhrase& phrase);
void SetText(CPhrase& phrase, const std::string& text);
// The class letters of the chosen sense: 'A' a noun, 'B' an adjective.
bool SenseClass(const CPhrase& phrase, char letter);
inline bool Blank(const CPhrase& phrase) { return english::TrimBoth(Text(phrase)).empty(); }
std::string Lower(std::string text);
// Whether the word is one of the listed words, as written.
template <typename Words>
bool IsOneOf(std::string_view word, const Words& words) {
  return std::find(std::begin(words), std::end(words), word) != std::end(words);
}
std::string FirstWordOf(const std::string& text);
std::string LastWordOf(const std::string& text);
template <typename Pred>
bool AnyReading(const CPhrase& phrase, Pred pred) {
  for (int k = 0; k < phrase.features.GetCount(); ++k)
    if (pred(phrase.features.GetAt(k))) return true;
  return false;
}

template <typename Pred>
bool AllReadings(const CPhrase& phrase, Pred pred) {
  if (phrase.features.GetCount() == 0) return false;
  for (int k = 0; k < phrase.features.GetCount(); ++k)
    if (!pred(phrase.features.GetAt(k))) return false;
  return true;
}

inline bool IsVerbReading(uint32_t v) { return (v & feature::kVerb) != 0; }
inline bool IsFiniteOrPast(uint32_t v) {
  return IsVerbReading(v) && (v & (feature::kFinite | kPastForm)) != 0;
}
inline bool HasCase(uint32_t v, int n) { return (v & (feature::kCase1 << (n - 1))) != 0; }
// A punctuation mark or a quotation mark (the code page's low and high
// quotes among them), or a phrase with no source word.
inline bool IsMark(const CPhrase& phrase) {
  const std::string code = english::TrimBoth(phrase.codes[0]);
  return code.empty() || std::string_view(",.;:!?-()\"'\x84\x93\x94").find(code[0]) != std::string_view::npos;
}
inline bool IsPreposition(const CPhrase& phrase) {
  return AnyReading(phrase, [](uint32_t v) { return (v & feature::kPreposition) != 0; });
}
inline bool IsConjunction(const CPhrase& phrase) {
  return AnyReading(phrase, [](uint32_t v) { return (v & feature::kConjunction) != 0; });
}
// Calls rule(phrases, begin, end) on each clause, the phrases between marks
// and conjunctions (end excluded); 1 when any call changed its clause.
template <typename ClauseRule>
int ForEachClause(CPhraseArray& phrases, ClauseRule rule) {
  int changed = 0;
  int begin = 0;
  for (int k = 0; k <= phrases.GetSize(); ++k) {
    const bool boundary =
        k == phrases.GetSize() || IsMark(phrases.GetAt(k)) || (k > begin && IsConjunction(phrases.GetAt(k)));
    if (!boundary) continue;
    if (k > begin && rule(phrases, begin, k)) changed = 1;
    begin = k + 1;
  }
  return changed;
}
// The nearest phrase after i with an English text, -1 when none.
int NextWithText(const CPhraseArray& phrases, int i);
int PreviousWithText(const CPhraseArray& phrases, int i);
// The active past participle ("ƒçetl", "vidƒõla"), not the passive ("vidƒõn").
bool IsLParticiple(const CPhrase& phrase);
// The analyses of an English word: (tag, lemma) pairs.
struct EnglishReading {
  std::string tag, lemma;
};

std::vector<EnglishReading> AnalyseEnglish(const std::string& word);
// The base form of an English past, participle or third person ("flew",
// "flown": fly); the spelling rules where the lexicon lacks the word.
std::string EnglishBase(const std::string& word);
bool HasEnglishTag(const std::string& word, std::string_view tag);
// An English noun group ending in a noun of people whose Czech word is
// feminine or neuter ("the woman", "children").
bool IsPersonNounText(const std::string& text);
// An English noun group ending in a noun of people whose Czech word is
// feminine or neuter ("the woman", "children").
bool IsPersonNounText(const std::string& text);
// English subject pronouns a translation may begin with.
bool IsSubjectPronoun(const std::string& word);
// Splits "we flown" into the subject pronoun and the rest.
void SplitSubject(const std::string& text, std::string& subject, std::string& rest);
// Whether the sentence names a subject of the verb at `verb`: a nominative
// noun or pronoun before it, or after it of its number, or an English
// subject pronoun a rule put in already.
bool HasSubject(const CPhraseArray& phrases, int verb, uint32_t verbNumber);
// The verb readings' shared person, number and gender; 0 when they differ
// in person or number.
uint32_t VerbPersonNumber(const CPhrase& phrase);
bool IsQuestion(const CPhraseArray& phrases);
int FirstFiniteVerb(const CPhraseArray& phrases);
bool IsFutureOfBe(const std::string& word);
// Raises or lowers the first letter of the phrase's source word, which the
// sentence's capital follows.
void SetInitialCapital(CPhrase& phrase, bool upper);
// Whether a Czech noun form can be read in the case (its digit, '2' the
// genitive): the morphology gives one reading of a form ("kl·vesnice" the
// nominative), its paradigm every case spelled the same way.
bool NounFormHasCase(const std::string& word, char caseDigit, bool singularOnly);
// Either number, and a form the morphology stores whole ("okno" the
// accusative too).
bool NounFormMayTakeCase(const std::string& word, char caseDigit);
// The same for a plural reading of the case ("klÌËi" the instrumental).
bool NounFormHasPluralCase(const std::string& word, char caseDigit);
// Whether the paradigm spells any singular case so ("hodnot": none).
bool NounFormHasSingular(const std::string& word);

}  // namespace reverse_clause
