/*
 * Walks neighbouring phrase pairs once and rewrites the second one's first variant from a
 * comparative adjective to an adverb. The English words and the class letters of the chosen
 * variants decide together: the earlier phrase must carry 'C', the graded one 'B'. The tests run
 * before anything is written, so a phrase that fails one keeps its text and classes. Nothing is
 * kept between calls beyond the phrase array itself.
 */
#include "4-translation/passes/generation/slovak_comparative_adverbs.h"

#include <array>
#include <string>
#include <string_view>

#include "2-foundation/letters.h"
#include "2-foundation/slovak_comparatives.h"
#include "2-foundation/string_helpers.h"
#include "4-translation/passes/driver/language_guards.h"
#include "4-translation/passes/english/english_common.h"
#include "4-translation/phrase/phrase_array.h"

namespace {

// Verbs a comparative after them describes the subject of ("is faster",
// "became slower"): the adjective stays.
constexpr std::array<std::string_view, 27> kCopulasBeforeComparatives = {
    "am",      "are",     "be",       "been", "being", "is",      "was",  "were",  "become",
    "becomes", "became",  "get",      "gets", "got",   "getting", "grow", "grows", "grew",
    "remain",  "remains", "remained", "seem", "seems", "seemed",  "stay", "stays", "stayed"};

bool IsCopulaBeforeComparative(const std::string& word) {
  for (std::string_view copula : kCopulasBeforeComparatives)
    if (word == copula) return true;
  return false;
}

// The phrase's first variant trimmed, with its classes.
std::string FirstVariantOfComparativePhrase(const CPhrase& phrase, std::string& classes) {
  // Callers check the variant count first, since item 1 is read here without a test.
  const CTextItem& item = phrase.items.GetAt(1);
  std::string text = item.text;
  TrimLeft(text);
  TrimRight(text);
  classes = item.classes;
  return text;
}

// A blank is no small letter, so a variant of several words fails here, as does one with a capital
// or a note in parentheses.
bool IsOneSmallSlovakWord(const std::string& word) {
  if (word.size() < 4) return false;
  for (char ch : word)
    if (!IsLowerLetter(static_cast<unsigned char>(ch), 0)) return false;
  return true;
}

}  // namespace

int UseSlovakComparativeAdverbs(CPhraseArray& phrases) {
  if (IsReverseDirection() || !g_bSlovakTarget || !IsSourceLanguage("EN")) return 0;
  int changed = 0;
  for (int i = 1; i < phrases.GetSize(); ++i) {
    CPhrase& graded = phrases.GetAt(i);
    const CPhrase& verb = phrases.GetAt(i - 1);
    if (graded.GetVariantCount() == 0 || verb.GetVariantCount() == 0) continue;
    const std::string english = english::Word(graded);
    // The length test drops "her"; longer words such as "never" pass and depend on the class and
    // ending tests below.
    if (english.size() < 4 || !english.ends_with("er")) continue;
    std::string verbClasses, gradedClasses;
    FirstVariantOfComparativePhrase(verb, verbClasses);
    if (verbClasses.find('C') == std::string::npos || IsCopulaBeforeComparative(english::Word(verb)))
      continue;
    // At the end of the array, or before a phrase without variants, nothing blocks the change.
    if (i + 1 < phrases.GetSize() && phrases.GetAt(i + 1).GetVariantCount() > 0) {
      std::string nextClasses;
      FirstVariantOfComparativePhrase(phrases.GetAt(i + 1), nextClasses);
      if (nextClasses.find_first_of("AB") != std::string::npos) continue;
    }
    const std::string adjective = FirstVariantOfComparativePhrase(graded, gradedClasses);
    if (!IsOneSmallSlovakWord(adjective) || gradedClasses.find('B') == std::string::npos) continue;
    // Only a comparative ("-ší") turns; a positive after a verb is left.
    if (!adjective.ends_with("\x9A\xED")) continue;
    const std::string adverb = SlovakComparativeAdverb(adjective);
    if (adverb.empty()) continue;
    // A copy, so score, record and source text outlive the overwriting of item 1.
    const CTextItem old = graded.items.GetAt(1);
    // Class "P" replaces the old classes, so a second run finds no 'B' and leaves the adverb
    // alone.
    graded.SetItem(1, adverb, old.score, old.record, old.sourceText, "P");
    changed = 1;
  }
  return changed;
}
