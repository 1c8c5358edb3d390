#include <string>
#include <string_view>
#include <vector>

#include "2-foundation/feature_set.h"
#include "2-foundation/string_helpers.h"
#include "4-translation/passes/driver/sentence_state.h"
#include "4-translation/passes/lookup/engine_lookups.h"
#include "4-translation/passes/lookup/language_guard.h"
#include "4-translation/passes/lookup/word_compare.h"
#include "4-translation/passes/wordrules/german_noun_ahead.h"
#include "4-translation/passes/wordrules/word_helpers.h"
#include "4-translation/passes/wordrules/word_rules.h"
#include "4-translation/phrase/phrase_array.h"

namespace {

// Determiners and quantities take endings as adjectives do, but have
// senses of their own ("keine": žádný, "viele": mnoho).
const char* const kDeterminerStems[] = {"all",   "dein",  "dies", "ein",   "einig",  "eur",  "ihr",
                                        "jed",   "jen",   "kein", "manch", "mehrer", "mein", "sein",
                                        "solch", "unser", "viel", "welch", "wenig",  nullptr};

// A Czech adjective of one word in its dictionary form: "-ý", "-í" (code
// page 1250). The dictionary's adjective class also holds adverbs and
// phrases ("dobře", "v první řadě").
bool IsCzechAdjective(const std::string& text) {
  if (text.size() < 3 || text.find(' ') != std::string::npos) return false;
  const unsigned char last = static_cast<unsigned char>(text.back());
  return last == 0xFD || last == 0xED;
}

// The adjective senses of `lemma` the dictionary gives.
std::vector<s_EntryLookup> AdjectiveSenses(WordServices* services, const std::string& lemma) {
  std::vector<s_EntryLookup> senses;
  s_EntryLookup entry;
  services->LookupFirstEntry(lemma, entry);
  for (int n = 0; n < g_nVariantLimit && CompareHeadwords(entry.source, lemma) == 0; ++n) {
    if (entry.clen.find('B') != std::string::npos && IsCzechAdjective(entry.target)) senses.push_back(entry);
    services->LookupNextEntry(entry);
  }
  return senses;
}

}  // namespace

// "lange Optionen", "die langen Zeilen": a word with an adjective's ending
// before its noun, which the lexicon reads as an adjective or an adverb, is
// that adjective even where the dictionary's first sense of
// the form is an adverb or a verb spelled alike ("lange": dlouho, "langen":
// stačit). It takes its lemma's adjective senses, declined with its noun.
void ApplyGermanAttributiveAdjective(WordRuleState& state) {
  CPhraseArray& phrases = state.phrases;
  const int i = state.i;
  CPhrase& phrase = phrases.GetAt(i);
  if (state.services == nullptr || IsReverseDirection() || phrase.GetVariantCount() == 0) return;
  // A form the lexicon reads only as an adverb ("lange") counts; a verb
  // form without an adjective reading ("öffnen") does not.
  if (phrase.features.HasBits(feature::kAdjective) == 0 && phrase.features.HasBits(feature::kVerb) != 0)
    return;
  const std::string& code = phrase.codes[0];
  if (word_rules::BeginsUpper(code, 0) && i > 0 && phrases.GetAt(i - 1).IsPunctuation() == 0) return;
  const CTextItem* first = phrase.VariantAt(0);
  if (first == nullptr || IsCzechAdjective(first->text) || !word_rules::GermanNounFollows(phrases, i)) return;
  const std::string word = word_rules::Lowered(code);
  for (std::string_view ending : {"en", "em", "er", "es", "e"}) {
    if (word.size() < ending.size() + 3 || !word.ends_with(ending)) continue;
    const std::string lemma = word.substr(0, word.size() - ending.size());
    if (FindInList(lemma, kDeterminerStems) >= 0) return;
    const std::vector<s_EntryLookup> senses = AdjectiveSenses(state.services, lemma);
    if (senses.empty()) continue;
    phrase.DeleteVariants();
    for (size_t n = 0; n < senses.size(); ++n)
      phrase.AddVariant(senses[n].target, 5000 - static_cast<int>(n), senses[n].record, senses[n].type,
                        senses[n].clen);
    phrase.ClearMarks();
    phrase.features.RemoveAll();
    phrase.features.Add(feature::kAdjective);
    phrase.targetFeatures.RemoveAll();
    return;
  }
}

// "nicht vertrauenswürdige Pakete": a declined adjective before its noun.
bool IsGermanAttributiveAdjective(CPhraseArray& phrases, int i) {
  const CPhrase& phrase = phrases.GetAt(i);
  if (phrase.features.HasBits(feature::kAdjective) == 0) return false;
  const std::string word = word_rules::Lowered(phrase.codes[0]);
  bool declined = false;
  for (std::string_view ending : {"en", "em", "er", "es", "e"})
    declined = declined || (word.size() > ending.size() + 2 && word.ends_with(ending));
  return declined && !word_rules::BeginsUpper(phrase.codes[0], 0) &&
         word_rules::GermanNounFollows(phrases, i);
}

// "nicht vertrauenswürdige Pakete", "eine nicht leere Datei": Czech writes
// the negation into the adjective ("nedůvěryhodné balíky", "neprázdný
// soubor"); the verb of the clause stays as it is.
void ApplyGermanNegatedAdjective(WordRuleState& state) {
  CPhraseArray& phrases = state.phrases;
  const int i = state.i;
  if (IsReverseDirection() || i == 0 || phrases.GetAt(i).GetVariantCount() == 0) return;
  CPhrase& nicht = phrases.GetAt(i - 1);
  if (nicht.codes[0].size() != 5 || word_rules::Lowered(nicht.codes[0]) != "nicht" ||
      nicht.GetVariantCount() == 0 || nicht.GetVariantText(0) == " " ||
      !IsGermanAttributiveAdjective(phrases, i))
    return;
  CPhrase& phrase = phrases.GetAt(i);
  bool negated = false;
  for (int n = 0; n < phrase.GetVariantCount(); ++n) {
    std::string& text = phrase.GetVariantText(n);
    if (!IsCzechAdjective(text) || text.starts_with("ne")) continue;
    text.insert(0, "ne");
    negated = true;
  }
  if (negated) nicht.SettleOn(" ", 21000, " ");
}
