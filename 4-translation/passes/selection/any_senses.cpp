#include "4-translation/passes/selection/any_senses.h"

#include <array>
#include <string>
#include <string_view>

#include "2-foundation/morphology.h"
#include "4-translation/passes/driver/language_guards.h"
#include "4-translation/passes/english/english_common.h"
#include "4-translation/passes/selection/selection_frame.h"
#include "4-translation/phrase/phrase_array.h"

namespace {

// The Czech senses "any" takes (code page 1250).
constexpr std::string_view kAnyNegated = "\x9E\xE1\x64n\xFD";  // žádný
constexpr std::string_view kAnyOpen = "n\xECjak\xFD";          // nějaký

// Words that negate the verb of their clause.
constexpr std::array<std::string_view, 6> kAnyNegations = {"not", "never", "cannot", "n't", "nor", "neither"};
// Words that open a condition or an indirect question.
constexpr std::array<std::string_view, 3> kAnyConditions = {"if", "whether", "unless"};
// Marks and words that end the clause before "any": a negation or a
// condition beyond them is another clause's.
constexpr std::array<std::string_view, 16> kAnyClauseBreaks = {
    ",",    ";",     ":",   "(",    "\"",      "and",   "but",   "or",
    "that", "which", "who", "when", "because", "while", "where", "without"};

template <size_t N>
bool IsAnyListed(const std::array<std::string_view, N>& words, const std::string& word) {
  for (std::string_view listed : words)
    if (word == listed) return true;
  return false;
}

// The sense the clause of "any" at i asks for; empty for "jakýkoli".
std::string_view ClauseSenseOfAny(const CPhraseArray& phrases, int i) {
  for (int k = i - 1; k >= 0; --k) {
    const std::string word = english::Word(phrases.GetAt(k));
    if (IsAnyListed(kAnyNegations, word)) return kAnyNegated;
    if (IsAnyListed(kAnyConditions, word)) return kAnyOpen;
    if (IsAnyListed(kAnyClauseBreaks, word)) break;
  }
  for (int k = phrases.GetSize() - 1; k > i; --k) {
    const std::string word = english::TrimBoth(english::Word(phrases.GetAt(k)));
    if (word.empty()) continue;
    if (word == "?") return kAnyOpen;
    break;
  }
  return {};
}

// Index of the variant whose text is the sense, -1 when there is none.
int VariantOfAnySense(const CPhrase& phrase, std::string_view sense) {
  for (int k = 0; k < phrase.GetVariantCount(); ++k) {
    if (english::TrimBoth(phrase.ReadVariant(k).text) == sense) return k;
  }
  return -1;
}

}  // namespace

void ChooseSensesOfAny(SelectionRun& run) {
  if (IsReverseDirection() || g_bSlovakTarget || !IsSourceLanguage("EN")) return;
  CPhraseArray& phrases = run.Phrases();
  for (int i = 0; i + 1 < phrases.GetSize(); ++i) {
    CPhrase& phrase = phrases.GetAt(i);
    if (english::Word(phrase) != "any" || phrase.GetVariantCount() < 2) continue;
    if (FindEntryMarker(phrase.ReadVariant(0).marks) >= 0 || !english::HasVariants(phrases, i + 1)) continue;
    // Only the determiner: "any" alone or before an adverb keeps its sense.
    if (!HasAnyOf(phrases.GetAt(i + 1).ReadVariant(0).classes, "AB")) continue;
    const std::string_view sense = ClauseSenseOfAny(phrases, i);
    if (sense.empty()) continue;
    const int k = VariantOfAnySense(phrase, sense);
    if (k <= 0) continue;
    run.Choose(i, k);
    phrase.MakeVariantFirst(k + 1);
    run.MarkChanged();
  }
}
