#include "4-translation/passes/generation/nominative_agreement.h"

#include <algorithm>
#include <string>

#include "2-foundation/letters.h"
#include "4-translation/passes/english/czech_plural_nouns.h"
#include "4-translation/passes/english/english_common.h"
#include "4-translation/passes/generation/czech_word_readings.h"
#include "4-translation/phrase/phrase.h"

namespace {

// An English plural noun ("files", "packages"), not "address" or "status".
bool LooksPlural(const std::string& word) {
  return word.size() > 3 && word.back() == 's' && !english::EndsWith(word, "ss") && !english::EndsWith(word, "us") &&
         !english::EndsWith(word, "is");
}

// The plural agreement of a soft noun whose nominative plural is its
// singular, for an English plural given as the dictionary's base form:
// feminine "-e"/"-\xEC" ("aktualizace") and neuter "-\xED" ("nastaven\xED").
NominativeAgreement SameFormPluralAgreement(const std::string& word) {
  if (word.size() < 4) return {};
  const unsigned char last = static_cast<unsigned char>(word.back());
  if (last == 'e' || last == 0xEC) return {'y', true};
  if (last == 0xED) return {'a', true};
  return {};
}

}  // namespace

std::string ChosenPhraseText(const CPhrase& phrase) {
  return phrase.GetVariantCount() == 0 ? std::string() : english::CutTrim(phrase.items.GetAt(1).text);
}

bool ChosenHasClass(const CPhrase& phrase, char wordClass) {
  return phrase.GetVariantCount() > 0 && phrase.items.GetAt(1).classes.find(wordClass) != std::string::npos;
}

bool ChosenIsNoun(const CPhrase& phrase, bool overVerbClass) {
  if (ChosenHasClass(phrase, 'A')) return true;
  if (ChosenHasClass(phrase, 'B') || (!overVerbClass && ChosenHasClass(phrase, 'C')) || ChosenHasClass(phrase, 'P'))
    return false;
  std::string text = ChosenPhraseText(phrase);
  const size_t blank = text.rfind(' ');
  if (blank != std::string::npos) text.erase(0, blank + 1);
  MakeLowerCase(text);
  return !text.empty() && ReadsAsCzechNoun(text);
}

NominativeAgreement AgreementOfNoun(const CPhrase& noun) {
  const std::string text = ChosenPhraseText(noun);
  const std::string sourceNoun = english::Word(noun);
  const bool plural = LooksPlural(sourceNoun) || IsPluralInCzech(sourceNoun);
  size_t from = 0;
  while (from < text.size()) {
    const size_t end = std::min(text.find(' ', from), text.size());
    std::string word = text.substr(from, end - from);
    from = end + 1;
    MakeLowerCase(word);
    if (word.empty() || (ReadsAsCzechAdjective(word) && !ReadsAsCzechNoun(word))) continue;
    const char singular = CzechNominativeSingularGender(word);
    const char plurals = CzechNominativePluralGender(word);
    if (plurals != 0 && (plural || singular == 0))
      return {plurals == 'm' ? 'i' : (plurals == 'n' ? 'a' : 'y'), true};
    if (plural && (singular == 0 || singular == 'f' || singular == 'n')) {
      const NominativeAgreement same = SameFormPluralAgreement(word);
      if (same.ending != 0) return same;
    }
    if (singular != 0) return {singular == 'f' ? 'a' : (singular == 'n' ? 'o' : '-'), false};
    return {};
  }
  return {};
}

std::string AgreeingLongForm(const std::string& word, const NominativeAgreement& agreement) {
  // A stem of two letters at least ("malý", "nový").
  if (word.size() < 3) return word;
  std::string stem = word.substr(0, word.size() - 1);
  // An attribute's case agreement before this pass ("nezn\xE1m\xE9ho") goes
  // back to the nominative.
  if (word.size() > 4 && (english::EndsWith(word, "\xE9ho") || english::EndsWith(word, "\xE9mu"))) {
    stem = word.substr(0, word.size() - 3);
    if (agreement.ending == '-') return stem + "\xFD";
  } else if (agreement.plural && static_cast<unsigned char>(word.back()) == 0xE1) {
    // A feminine singular made before the verb took its plural ("informace
    // jsou \x9Apatn\xE1"): the same stem.
  } else if (agreement.plural && agreement.ending == 'a' && static_cast<unsigned char>(word.back()) == 0xE9) {
    // The plural of another gender where the subject is neuter ("data jsou
    // spr\xE1vn\xE1"): the same stem.
  } else if (static_cast<unsigned char>(word.back()) != 0xFD) {
    return word;
  }
  switch (agreement.ending) {
    case 'a':
      return stem + "\xE1";  // á: feminine singular, neuter plural
    case 'o':
    case 'y':
      return stem + "\xE9";  // é
    case 'i': {
      // The animate plural softens the last consonant: "-k\xFD" -> "-c\xED",
      // "-ch\xFD" -> "-\x9A\xED", "-h\xFD" -> "-z\xED", "-r\xFD" -> "-\xF8\xED".
      const std::string base = stem.substr(0, stem.size() - 1);
      if (english::EndsWith(stem, "ch")) return stem.substr(0, stem.size() - 2) + "\x9A\xED";
      if (stem.back() == 'k') return base + "c\xED";
      if (stem.back() == 'h') return base + "z\xED";
      if (stem.back() == 'r') return base + "\xF8\xED";
      return stem + "\xED";  // í
    }
    default:
      return stem + "\xFD";
  }
}


bool WriteAgreeingLongForm(CPhrase& phrase, const std::string& word, const NominativeAgreement& agreement) {
  const std::string agreeing = AgreeingLongForm(word, agreement);
  if (agreeing == word || phrase.GetVariantCount() == 0) return false;
  const CTextItem item = phrase.items.GetAt(1);
  phrase.SetItem(1, agreeing, item.score, item.record, item.sourceText, item.classes);
  return true;
}
