#include <cstring>
#include <string>
#include <string_view>

#include "2-foundation/feature_set.h"
#include "2-foundation/morphology.h"
#include "2-foundation/string_helpers.h"
#include "4-translation/passes/lookup/language_guard.h"
#include "4-translation/passes/wordrules/word_helpers.h"
#include "4-translation/passes/wordrules/word_rules.h"
#include "4-translation/phrase/phrase_array.h"

namespace {

constexpr uint32_t kSingularNoun = feature::kNoun | feature::kSingular;
constexpr uint32_t kPluralNoun = feature::kNoun | feature::kPlural;

// Determiners that with a masculine or neuter noun can only be plural
// ("die Fehler", "alle Ordner", "keine Benutzer"): their singular forms with
// such a noun would be "der/das", "kein", "mein" ...
const char* const kPluralDeterminers[] = {
    "die",    "diese", "jene",   "alle",   "keine",  "meine",   "deine",   "seine",  "ihre",  "unsere",
    "eure",   "welche", "einige", "mehrere", "viele", "wenige", "beide",  "manche", "solche", "s\xE4mtliche",
    "zwei",   "drei",  "vier",   "f\xFCnf", "sechs", "sieben",  "acht",    "neun",   "zehn",  "elf",
    "zw\xF6lf", "zwanzig", "hundert", "tausend", nullptr};

// Masculine and neuter nouns in -er, -el, -en and the diminutives in -chen
// and -lein keep their nominative singular in the plural.
bool HasZeroPluralEnding(std::string_view word) {
  for (const char* ending : {"er", "el", "en", "chen", "lein"}) {
    const size_t n = std::strlen(ending);
    if (word.size() > n + 1 && word.substr(word.size() - n) == ending) return true;
  }
  return false;
}

// Whether the lexicon reads the word as a masculine or neuter noun in the
// nominative singular, and as no feminine one (the feminine "die Nummer" is
// singular).
bool IsMasculineOrNeuterNoun(const std::string& word) {
  bool masculineOrNeuter = false;
  const bool feminine = AnyAnalysisLine(word, [&](std::string_view line) {
    const size_t star = line.find('*');
    if (star == std::string_view::npos) return false;
    const std::string_view tag = line.substr(star + 1, 4);
    if (tag.size() < 4 || tag[0] != 'S') return false;
    if (tag[2] == 'f') return true;
    if ((tag[2] == 'm' || tag[2] == 'n') && tag[1] == '1' && tag[3] == 's') masculineOrNeuter = true;
    return false;
  });
  return masculineOrNeuter && !feminine;
}

// Whether the lexicon reads the form as the plural of a noun other than
// itself and as an adjective of its own, whose feminine singular noun it
// also is ("Rechte": the plural of "Recht", beside "die Rechte", the right
// hand). A noun of its own such as "Liste" stays as the lexicon reads it.
bool IsPluralBesideNominalisedAdjective(const std::string& word) {
  bool plural = false;
  bool adjective = false;
  AnyAnalysisLine(word, [&](std::string_view line) {
    const size_t star = line.find('*');
    if (star == std::string_view::npos) return false;
    const std::string_view rest = line.substr(star + 1);
    const size_t second = rest.find('*');
    if (second == std::string_view::npos || second + 1 >= rest.size()) return false;
    const std::string_view lemma = rest.substr(second + 1);
    if (second == 4 && rest[0] == 'S' && rest[3] == 'p' && lemma != word) plural = true;
    if (rest[0] == 'A' && lemma == word) adjective = true;
    return plural && adjective;
  });
  return plural && adjective;
}

bool IsNumberAboveOne(const std::string& code) {
  if (code.empty() || code.find_first_not_of("0123456789") != std::string::npos) return false;
  return code != "1" && code != "01";
}

bool FirstInClause(const CPhraseArray& phrases, int i) {
  if (i == 0) return true;
  const CPhrase& before = phrases.GetAt(i - 1);
  return before.IsPunctuation() != 0 || before.features.HasBits(feature::kConjunction) != 0;
}

// The finite verb at v is plural in every reading ("sind").
bool IsPluralFiniteVerb(CPhraseArray& phrases, int v) {
  if (v < 0 || v >= phrases.GetSize()) return false;
  const CFeatureSet& forms = phrases.GetAt(v).features;
  constexpr uint32_t kFiniteVerb = feature::kFinite | feature::kVerb;
  bool plural = false;
  for (int n = 0; n < forms.GetCount(); ++n) {
    const uint32_t value = forms.GetAt(n);
    if ((value & kFiniteVerb) != kFiniteVerb) continue;
    if ((value & feature::kPlural) == 0) return false;
    plural = true;
  }
  return plural;
}

// The finite verb after the noun is plural ("Fehler sind ..."); in a clause a
// conjunction opens, the verb that ends it ("nachdem Fehler aufgetreten
// sind").
bool PluralVerbFollows(CPhraseArray& phrases, int i) {
  if (IsPluralFiniteVerb(phrases, i + 1)) return true;
  if (i == 0 || phrases.GetAt(i - 1).features.HasBits(feature::kConjunction) == 0) return false;
  int last = i;
  while (last + 1 < phrases.GetSize() && phrases.GetAt(last + 1).IsPunctuation() == 0) ++last;
  return last > i + 1 && IsPluralFiniteVerb(phrases, last);
}

// A determiner or a number above one in front of the noun, over the
// adjectives between them ("die neuen Benutzer", "3 Fehler").
bool PluralDeterminerBefore(CPhraseArray& phrases, int i) {
  for (int j = i - 1; j >= 0 && j >= i - 4; --j) {
    const CPhrase& before = phrases.GetAt(j);
    const std::string word = word_rules::Lowered(before.codes[0]);
    if (IsNumberAboveOne(word) || FindInList(word, kPluralDeterminers) >= 0) return true;
    if (before.IsPunctuation() != 0 || before.features.HasBits(feature::kAdjective) == 0 ||
        word_rules::BeginsUpper(before.codes[0], 0)) {
      return false;
    }
  }
  return false;
}

// Whether the lexicon reads the word as a masculine noun in the nominative
// singular.
bool IsMasculineNoun(const std::string& word) {
  return AnyAnalysisLine(word, [](std::string_view line) {
    const size_t star = line.find('*');
    return star != std::string_view::npos && line.substr(star + 1).starts_with("S1ms");
  });
}

// The determiner before the noun at i, over the adjectives between them,
// is singular: "den" opening an object (no preposition stands before it),
// "einen", or a dative in -em ("dem", "einem", "diesem"), which has no plural.
bool SingularDeterminerBefore(CPhraseArray& phrases, int i) {
  for (int j = i - 1; j >= 0 && j >= i - 4; --j) {
    const CPhrase& before = phrases.GetAt(j);
    const std::string determiner = word_rules::Lowered(before.codes[0]);
    // "einen" has no plural: the singular behind any preposition.
    if (determiner == "einen") return true;
    if (determiner.ends_with("em") && !word_rules::BeginsUpper(before.codes[0], 0)) return true;
    if (determiner == "den")
      return j == 0 || phrases.GetAt(j - 1).features.HasBits(feature::kPreposition) == 0;
    if (before.features.HasBits(feature::kAdjective) == 0 || word_rules::BeginsUpper(before.codes[0], 0)) return false;
  }
  return false;
}

}  // namespace

// "den Namen": a masculine noun in -e adds -n in every case but the
// nominative singular, so its form looks like the plural; after "den" that
// no preposition governs it is the accusative singular ("Zadejte jméno"),
// the dative plural needing a preposition or a verb of giving; after "dem"
// it is the dative singular ("nach dem Namen").
void ApplyGermanWeakNoun(WordRuleState& state) {
  CPhrase& noun = state.phrases.GetAt(state.i);
  const std::string& word = noun.codes[0];
  if (IsReverseDirection() || !word_rules::BeginsUpper(word, 0) || word.size() < 4 || word.back() != 'n' ||
      noun.features.HasBits(kPluralNoun) == 0 || noun.features.HasBits(kSingularNoun) != 0 ||
      !SingularDeterminerBefore(state.phrases, state.i))
    return;
  const std::string lemma = word_rules::Lowered(word.substr(0, word.size() - 1));
  if (lemma.back() != 'e' || !IsMasculineNoun(lemma)) return;
  noun.features.ReplaceBits(feature::kNumberMask, feature::kSingular);
  noun.targetFeatures.RemoveAll();
  noun.targetFeatures.Add(kSingularNoun);
  // The lookup marked its senses as reached through a stripped ending,
  // which the generation reads as the plural.
  constexpr char kStrippedEnding = '\xF8';
  for (int k = 1; k < noun.GetItemCount(); ++k) std::erase(noun.items.GetAt(k).sourceText, kStrippedEnding);
}

// "die Fehler", "3 Fehler", "Fehler sind ...": a noun whose plural is spelled
// like its singular is read as the plural when its determiner, a number or
// its verb says so; the lexicon gives such a form the singular only.
void ApplyGermanZeroPlural(WordRuleState& state) {
  CPhraseArray& phrases = state.phrases;
  const int i = state.i;
  if (IsReverseDirection()) return;
  CPhrase& noun = phrases.GetAt(i);
  // A plural that is also a singular noun of its own ("keine Rechte"): after
  // a plural determiner the plural is the usual reading.
  if (noun.features.HasBits(kPluralNoun) != 0 && noun.features.HasBits(kSingularNoun) != 0 &&
      word_rules::BeginsUpper(noun.codes[0], 0) && PluralDeterminerBefore(phrases, i) &&
      IsPluralBesideNominalisedAdjective(word_rules::Lowered(noun.codes[0]))) {
    CFeatureSet plural;
    for (int n = 0; n < noun.features.GetCount(); ++n) {
      const uint32_t value = noun.features.GetAt(n);
      if ((value & kSingularNoun) != kSingularNoun) plural.Add(value);
    }
    noun.features = plural;
    noun.targetFeatures.RemoveAll();
    noun.targetFeatures.Add(kPluralNoun);
    return;
  }
  if (noun.features.GetCount() != 1 || (noun.features.GetAt(0) & ~feature::kCaseMask) != kSingularNoun) return;
  const std::string word = word_rules::Lowered(noun.codes[0]);
  if (!HasZeroPluralEnding(word) || !IsMasculineOrNeuterNoun(word)) return;
  if (!PluralDeterminerBefore(phrases, i) && !(FirstInClause(phrases, i) && PluralVerbFollows(phrases, i))) return;
  noun.features.ReplaceBits(feature::kNumberMask, feature::kPlural);
  // The Czech noun takes its number from the target features.
  if (noun.targetFeatures.GetCount() == 0) noun.targetFeatures.Add(feature::kNoun | feature::kPlural);
}
