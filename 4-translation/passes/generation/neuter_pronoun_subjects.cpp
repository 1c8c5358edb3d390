/*
 * Looks at each pair of neighbouring phrases for a pronoun such as "all" or "nothing" that opens
 * its clause and a singular verb right after it. The English words decide whether a pair matches.
 * The chosen Czech texts are then rewritten in place: "all" gets its neuter word, and a masculine
 * past after "was" gets its neuter ending. Nothing is changed unless the run goes from English
 * into Czech.
 */
#include "4-translation/passes/generation/neuter_pronoun_subjects.h"

#include <array>
#include <string>
#include <string_view>

#include "2-foundation/letters.h"
#include "4-translation/passes/driver/language_guards.h"
#include "4-translation/passes/english/english_common.h"
#include "4-translation/phrase/phrase_array.h"

namespace {

template <size_t N>
bool InNeuterSubjectList(const std::array<std::string_view, N>& list, const std::string& word) {
  for (std::string_view listed : list)
    if (word == listed) return true;
  return false;
}

// English singular verbs that show "all" before them is no plural
// ("All are here" keeps "všichni").
bool IsSingularVerbAfterAll(std::string word) {
  // Only the first word counts, so "is not" is tested as "is"; without a blank, find gives npos
  // and the whole word stays.
  word = word.substr(0, word.find(' '));
  static constexpr std::array<std::string_view, 10> kSingularVerbs = {
      "is", "was", "has", "seems", "remains", "becomes", "looks", "goes", "depends", "isn't"};
  return InNeuterSubjectList(kSingularVerbs, word);
}

// Phrase i opens its clause: the sentence's start, a mark or a conjunction
// before it.
bool OpensClauseOfPronoun(const CPhraseArray& phrases, int i) {
  // The test for i == 0 must come first, as both later tests read phrase i - 1.
  if (i == 0 || phrases.IsPunctuationAt(i - 1) != 0) return true;
  static constexpr std::array<std::string_view, 6> kOpeners = {"and", "but", "so", "that", "because", "if"};
  return InNeuterSubjectList(kOpeners, english::Word(phrases.GetAt(i - 1)));
}

bool IsNeuterPronounSubject(const std::string& word) {
  static constexpr std::array<std::string_view, 5> kPronouns = {"all", "everything", "nothing", "something",
                                                                "anything"};
  return InNeuterSubjectList(kPronouns, word);
}

void WriteChosenText(CPhrase& phrase, const std::string& text) {
  // The old item supplies the score, record, source text and classes, so only the text changes.
  // Callers check first that the phrase has a variant.
  const CTextItem old = phrase.items.GetAt(1);
  phrase.SetItem(1, text, old.score, old.record, old.sourceText, old.classes);
}

// The neuter of a masculine past of "být" ("byl", "nebyl", capitalised
// too); "" for another text.
std::string NeuterPastOfByt(const std::string& text) {
  std::string lower = text;
  MakeLowerCase(lower);
  // The lowered copy serves only the comparison; the ending goes on the original, so "Nebyl" gives
  // "Nebylo".
  if (lower == "byl" || lower == "nebyl") return text + "o";
  return {};
}

}  // namespace

int AgreeNeuterPronounSubjects(CPhraseArray& phrases) {
  if (IsReverseDirection() || g_bSlovakTarget || !IsSourceLanguage("EN")) return 0;
  int changed = 0;
  for (int i = 0; i + 1 < phrases.GetSize(); ++i) {
    CPhrase& pronoun = phrases.GetAt(i);
    const std::string word = english::Word(pronoun);
    if (!IsNeuterPronounSubject(word) || pronoun.GetVariantCount() == 0 || !OpensClauseOfPronoun(phrases, i))
      continue;
    CPhrase& verb = phrases.GetAt(i + 1);
    const std::string verbWord = english::Word(verb);
    if (!IsSingularVerbAfterAll(verbWord)) continue;
    if (word == "all") {
      // "vše" in code page 1250.
      WriteChosenText(pronoun,
                      "v\x9A"
                      "e");
      changed = 1;
    }
    if (verbWord.substr(0, verbWord.find(' ')) != "was" || verb.GetVariantCount() == 0) continue;
    // The whole text must be the one verb form: "byl" becomes "bylo", while a longer "byl smazán"
    // gives "" and stays.
    const std::string neuter = NeuterPastOfByt(english::CutTrim(verb.items.GetAt(1).text));
    if (neuter.empty()) continue;
    WriteChosenText(verb, neuter);
    changed = 1;
  }
  return changed;
}
