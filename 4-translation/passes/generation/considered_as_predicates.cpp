/*
 * Puts the predicate of "is considered (as) X" into the Czech "za" with the accusative. It looks
 * for a form of "be", the participle, an optional "as" and a lone adjective, reads gender and
 * number from the ending of the Czech participle, and inflects the adjective to match. A sequence
 * that fails a check is left as it was.
 */
#include "4-translation/passes/generation/considered_as_predicates.h"

#include <array>
#include <string>
#include <string_view>

#include "2-foundation/letters.h"
#include "4-translation/passes/driver/language_guards.h"
#include "4-translation/passes/english/english_common.h"
#include "4-translation/passes/generation/czech_word_readings.h"
#include "4-translation/passes/generation/nominative_agreement.h"
#include "4-translation/phrase/phrase_array.h"

namespace {

bool IsConsideringParticiple(const std::string& word) {
  return word == "considered" || word == "regarded" || word == "deemed";
}

bool IsEnglishBeForm(const std::string& word) {
  static constexpr std::array<std::string_view, 8> kBeForms = {"is", "are",  "was",    "were",
                                                               "be", "been", "is not", "are not"};
  for (std::string_view form : kBeForms)
    if (word == form) return true;
  return false;
}

// The short participle's ending ('-', 'a', 'o', 'i', 'y'); 0 when the text
// is no short participle of "považovat" or "pokládat".
char ConsideringEnding(const std::string& text) {
  // The second literal is split because the "d" after the escape is a hexadecimal digit and would
  // be read as part of it.
  for (std::string_view stem : {std::string_view("pova\x9Eov\xE1n"), std::string_view("pokl\xE1"
                                                                                      "d\xE1n")}) {
    if (text.compare(0, stem.size(), stem) != 0) continue;
    const std::string ending = text.substr(stem.size());
    if (ending.empty()) return '-';
    // Exactly one letter may follow the stem, so longer inflected forms are refused.
    if (ending.size() == 1 && std::string_view("aoiy").find(ending[0]) != std::string_view::npos)
      return ending[0];
  }
  return 0;
}

// A hard adjective's accusative for the participle's ending; a plural
// feminine-like "-a" after a plural verb is the neuter plural. A masculine
// stays inanimate ("za zastaralý"); a soft adjective keeps its one form.
std::string AccusativeOfPredicate(const std::string& adjective, char ending, bool pluralVerb) {
  // 0xFD is "ý" in code page 1250, the mark of a hard adjective. Without the cast the comparison
  // would fail wherever char is signed.
  if (adjective.size() < 3 || static_cast<unsigned char>(adjective.back()) != 0xFD) return adjective;
  const std::string stem = adjective.substr(0, adjective.size() - 1);
  switch (ending) {
    case 'a':
      // With "zastaralý", ending 'a' gives "zastaralou" after a singular verb and "zastaralá"
      // after a plural one.
      return stem + (pluralVerb ? "\xE1" : "ou");
    // These three endings share one form: "zastaralý" gives "zastaralé".
    case 'o':
    case 'i':
    case 'y':
      return stem + "\xE9";
    default:
      return adjective;
  }
}

void WriteConsideredText(CPhrase& phrase, const std::string& text) {
  const CTextItem old = phrase.items.GetAt(1);
  phrase.SetItem(1, text, old.score, old.record, old.sourceText, old.classes);
}

}  // namespace

int PutConsideredPredicatesInAccusative(CPhraseArray& phrases) {
  if (IsReverseDirection() || g_bSlovakTarget || !IsSourceLanguage("EN")) return 0;
  int changed = 0;
  // Starts at 1 and stops one short of the end because both neighbours are read.
  for (int i = 1; i + 1 < phrases.GetSize(); ++i) {
    CPhrase& participle = phrases.GetAt(i);
    if (!IsConsideringParticiple(english::Word(participle)) || participle.GetVariantCount() == 0) continue;
    const std::string be = english::Word(phrases.GetAt(i - 1));
    if (!IsEnglishBeForm(be)) continue;
    const char ending = ConsideringEnding(ChosenPhraseText(participle));
    if (ending == 0) continue;
    int at = i + 1;
    const bool as = english::Word(phrases.GetAt(at)) == "as";
    // The index moves only when "as" is there, and the phrase behind it must exist before it is
    // read.
    if (as && ++at >= phrases.GetSize()) continue;
    CPhrase& predicate = phrases.GetAt(at);
    const std::string adjective = ChosenPhraseText(predicate);
    if (adjective.empty() || adjective.find(' ') != std::string::npos || !ReadsAsCzechAdjective(adjective))
      continue;
    // An adjective before a noun belongs to it ("as a secure method").
    if (at + 1 < phrases.GetSize() && ChosenIsNoun(phrases.GetAt(at + 1))) continue;
    // The prefix test also covers "are not".
    const bool pluralVerb = english::StartsWith(be, "are") || be == "were";
    const std::string accusative = AccusativeOfPredicate(adjective, ending, pluralVerb);
    // "za" takes the place of "as" when that phrase has a variant to write to; otherwise it goes
    // in front of the adjective in the same phrase.
    if (as && phrases.GetAt(i + 1).GetVariantCount() > 0) {
      WriteConsideredText(phrases.GetAt(i + 1), "za");
      WriteConsideredText(predicate, accusative);
    } else {
      WriteConsideredText(predicate, "za " + accusative);
    }
    changed = 1;
  }
  return changed;
}
