// Italian nouns whose spelling is the same in both numbers ("il file", "i
// file"; "la citt\xE0", "le citt\xE0"): the word before them says the number.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "2-foundation/feature_set.h"
#include "4-translation/passes/romance/romance_passes.h"
#include "4-translation/passes/wordrules/word_helpers.h"
#include "4-translation/phrase/phrase_array.h"

namespace romance {

namespace {

bool IsInvariableNumberWord(const std::string& word, std::initializer_list<std::string_view> list) {
  for (std::string_view entry : list)
    if (word == entry) return true;
  return false;
}

// Articles, prepositions joined with them, determiners and numerals that
// stand only before a plural noun.
bool IsItalianPluralDeterminer(const std::string& word) {
  if (IsInvariableNumberWord(
          word,
          {"i",      "gli",    "le",     "dei",      "degli",    "delle",   "nei",      "negli",    "nelle",
           "ai",     "agli",   "alle",   "dai",      "dagli",    "dalle",   "sui",      "sugli",    "sulle",
           "coi",    "questi", "queste", "quei",     "quegli",   "quelle",  "alcuni",   "alcune",   "tutti",
           "tutte",  "molti",  "molte",  "pochi",    "poche",    "diversi", "diverse",  "vari",     "varie",
           "altri",  "altre",  "tanti",  "tante",    "parecchi", "due",     "tre",      "quattro",  "cinque",
           "sette",  "otto",   "nove",   "dieci",    "cento",    "mille",   "entrambi", "entrambe", "ambedue",
           "miei",   "mie",    "tuoi",   "tue",      "suoi",     "sue",     "nostri",   "nostre",   "vostri",
           "vostre", "certi",  "certe",  "numerosi", "numerose"}))
    return true;
  // A number written in digits, other than one.
  if (word.empty() || word == "1" || word.find_first_not_of("0123456789") != std::string::npos) return false;
  return true;
}

// The lexicon reads the word as a noun of no number or a singular one too
// ("file": a loan word and the plural of "fila"; "citt\xE0").
bool ReadsAsNonPluralNoun(const CPhrase& phrase) {
  const CFeatureSet& readings = phrase.features;
  for (int n = 0; n < readings.GetCount(); ++n) {
    const uint32_t v = readings.GetAt(n);
    if ((v & feature::kNoun) != 0 && (v & feature::kPlural) == 0) return true;
  }
  return false;
}

bool HasUnsetNounSenseFirst(const CPhrase& phrase) {
  return phrase.fixed == 0 && phrase.targetFeatures.GetCount() == 0 && phrase.items.GetSize() > 1 &&
         phrase.items.GetAt(1).classes.find('A') != std::string::npos;
}

bool HasAdjectiveSenseFirst(const CPhrase& phrase) {
  return phrase.items.GetSize() > 1 && phrase.items.GetAt(1).classes.find('B') != std::string::npos;
}

// A noun of several words ("mots de passe", "mises \xE0 jour") has no
// analysis to say its number; its entry's marks say the plural: "\xF8",
// which the dictionary reader hands on raised to "\xD8" with the marks.
bool IsMarkedPluralEntry(const CPhrase& phrase) {
  if (phrase.fixed != 0 || phrase.targetFeatures.GetCount() != 0 || phrase.items.GetSize() < 2 ||
      phrase.codes[0].find(' ') == std::string::npos)
    return false;
  const auto& first = phrase.items.GetAt(1);
  return first.classes.find('A') != std::string::npos &&
         first.sourceText.find_first_of("\xF8\xD8") != std::string::npos;
}

}  // namespace

void GiveMarkedEntriesTheirNumber(CPhraseArray& phrases) {
  for (int i = 0; i < phrases.GetSize(); ++i) {
    CPhrase& noun = phrases.GetAt(i);
    if (noun.IsPunctuation() == 0 && IsMarkedPluralEntry(noun))
      noun.targetFeatures.Add(feature::kNoun | feature::kPlural);
  }
}

void GiveInvariableNounsTheirNumber(CPhraseArray& phrases, Language language) {
  if (language != Language::kItalian) return;
  for (int i = 1; i < phrases.GetSize(); ++i) {
    CPhrase& noun = phrases.GetAt(i);
    if (noun.IsPunctuation() != 0 || !HasUnsetNounSenseFirst(noun) || !ReadsAsNonPluralNoun(noun)) continue;
    // One adjective may stand between ("i vecchi file").
    int k = i - 1;
    if (k > 0 && !IsItalianPluralDeterminer(word_rules::Lowered(phrases.GetAt(k).codes[0])) &&
        HasAdjectiveSenseFirst(phrases.GetAt(k)))
      --k;
    const CPhrase& determiner = phrases.GetAt(k);
    if (determiner.IsPunctuation() != 0 ||
        !IsItalianPluralDeterminer(word_rules::Lowered(determiner.codes[0])))
      continue;
    // The number of a name such as "FILE2" is no count.
    if (k > 0 && determiner.spaceBefore.empty()) continue;
    noun.targetFeatures.Add(feature::kNoun | feature::kPlural);
  }
}

}  // namespace romance
