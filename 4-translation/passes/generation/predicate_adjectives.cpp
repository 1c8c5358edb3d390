#include "4-translation/passes/generation/predicate_adjectives.h"

#include <array>
#include <string>
#include <string_view>

#include "2-foundation/letters.h"
#include "4-translation/passes/driver/language_guards.h"
#include "4-translation/passes/english/english_common.h"
#include "4-translation/passes/generation/czech_passive_forms.h"
#include "4-translation/passes/generation/czech_word_readings.h"
#include "4-translation/passes/generation/nominative_agreement.h"
#include "4-translation/phrase/phrase_array.h"

namespace {

template <size_t N>
bool InPredicateList(const std::array<std::string_view, N>& list, const std::string& word) {
  for (std::string_view listed : list) {
    if (word == listed) return true;
  }
  return false;
}

constexpr std::array<std::string_view, 11> kModalWords = {
    "can", "cannot", "could", "may", "might", "must", "shall", "should", "will", "would", "need"};

// The finite forms of "být" (code page 1250) and whether each is plural.
struct FiniteBe {
  std::string_view form;
  bool plural;
};
constexpr std::array<FiniteBe, 18> kFiniteByt = {{
    {"je", false},     {"nen\xED", false}, {"byl", false},   {"byla", false},  {"bylo", false},  {"nebyl", false},
    {"nebyla", false}, {"nebylo", false},  {"bude", false},  {"nebude", false}, {"jsou", true},   {"nejsou", true},
    {"byli", true},    {"byly", true},     {"nebyli", true}, {"nebyly", true},  {"budou", true}, {"nebudou", true},
}};

// Marks that end the clause before the verb.
constexpr std::array<std::string_view, 5> kSubjectClauseBreaks = {",", ";", ":", "(", "\""};

// Prepositions: a noun after one is no subject ("In the file the value
// is...").
constexpr std::array<std::string_view, 14> kPrepositionWords = {
    "about", "after", "at", "before", "by", "for", "from", "in", "into", "of", "on", "to", "under", "with"};

// Adverbs of degree and frequency that may stand between.
constexpr std::array<std::string_view, 9> kBetweenAdverbs = {"also",  "always", "never", "quite", "so",
                                                            "still", "too",    "very",  "n't"};

// The negation or an adverb between ("must not be", "must be fully
// readable", "should not be too long").
bool IsInBetween(const std::string& word) {
  return word == "not" || InPredicateList(kBetweenAdverbs, word) ||
         (word.size() > 4 && english::EndsWith(word, "ly"));
}

// The modal before "být" at i, past a negation or an adverb; -1 when none
// stands there.
int EnglishModalBefore(const CPhraseArray& phrases, int i) {
  for (int k = i - 1; k >= 0; --k) {
    const std::string word = english::Word(phrases.GetAt(k));
    if (InPredicateList(kModalWords, word)) return k;
    if (!IsInBetween(word)) return -1;
  }
  return -1;
}

// The agreement of the clause's subject: its first noun, when it comes
// before any preposition and reads as a nominative; "it" and "this" with
// no noun are neuter ("To je dobré"), as are "all" and "everything". No
// ending when there is none.
NominativeAgreement ClauseSubjectAgreement(const CPhraseArray& phrases, int end) {
  int start = end;
  while (start > 0 && !InPredicateList(kSubjectClauseBreaks, english::Word(phrases.GetAt(start - 1)))) --start;
  for (int k = start; k < end; ++k) {
    const CPhrase& phrase = phrases.GetAt(k);
    const std::string word = english::Word(phrase);
    if (InPredicateList(kPrepositionWords, word)) return {};
    // "this" before its noun is the noun's determiner ("Tento zavaděč je
    // starý").
    if (word == "it" || (word == "this" && k + 1 == end) || word == "it is" || word == "this is")
      return {'o', false};
    // Pronouns of everything or nothing right before the verb are neuter
    // ("Vše je připravené"); "all files" has its noun.
    if (k + 1 == end && (word == "all" || word == "everything" || word == "nothing" || word == "something" ||
                         word == "anything"))
      return {'o', false};
    if (ChosenIsNoun(phrase)) return AgreementOfNoun(phrase);
  }
  return {};
}

// The next phrase with a text after i is a noun: the adjective is its
// attribute ("je svobodný software").
bool NounFollowsAdjective(const CPhraseArray& phrases, int i) {
  for (int k = i + 1; k < phrases.GetSize(); ++k) {
    const CPhrase& after = phrases.GetAt(k);
    if (ChosenPhraseText(after).empty()) continue;
    return ChosenIsNoun(after);
  }
  return false;
}

// The verb phrase's end before the subject's search and the number the
// form of "být" at i names: 's' singular, 'p' plural, 0 either (the
// infinitive after a modal); -1 when i is no such form.
int SubjectEndFor(const CPhraseArray& phrases, int i, char& number) {
  std::string be = ChosenPhraseText(phrases.GetAt(i));
  MakeLowerCase(be);
  // A form at the end of a unit ("to je").
  const size_t blank = be.rfind(' ');
  if (blank != std::string::npos) be.erase(0, blank + 1);
  if (be == "b\xFDt") {
    number = 0;
    return EnglishModalBefore(phrases, i);
  }
  for (const FiniteBe& form : kFiniteByt) {
    if (be != form.form) continue;
    number = form.plural ? 'p' : 's';
    // A unit "to je" holds its own subject.
    return blank != std::string::npos ? i + 1 : i;
  }
  return -1;
}

}  // namespace

int AgreeAdjectivesWithSubject(CPhraseArray& phrases) {
  if (IsReverseDirection() || g_bSlovakTarget || !IsSourceLanguage("EN")) return 0;
  int changed = 0;
  for (int i = 0; i + 1 < phrases.GetSize(); ++i) {
    char number = 0;
    const int subjectEnd = SubjectEndFor(phrases, i, number);
    if (subjectEnd < 0) continue;
    int at = i + 1;
    if (IsInBetween(english::Word(phrases.GetAt(at))) && at + 1 < phrases.GetSize()) ++at;
    CPhrase& predicate = phrases.GetAt(at);
    const std::string word = ChosenPhraseText(predicate);
    // A participle takes its short form in another step ("musí být změněno");
    // an adjective the dictionary gives for one agrees here ("je nutná").
    if (english::IsPastParticipleShape(english::Word(predicate)) && !ShortPassiveFromLongForm(word).empty())
      continue;
    if (word.empty() || word.find(' ') != std::string::npos || !ReadsAsCzechAdjective(word) ||
        NounFollowsAdjective(phrases, at))
      continue;
    const NominativeAgreement agreement = ClauseSubjectAgreement(phrases, subjectEnd);
    if (agreement.ending == 0 || (number == 's' && agreement.plural) || (number == 'p' && !agreement.plural)) continue;
    if (WriteAgreeingLongForm(predicate, word, agreement)) changed = 1;
  }
  return changed;
}
