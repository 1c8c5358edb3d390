#include "4-translation/passes/german/german_reflexives.h"

#include <string>
#include <string_view>

#include "4-translation/passes/german/german_phrase_codes.h"
#include "4-translation/phrase/phrase_array.h"

namespace {

// A word the rules made silent ("hat" of the perfect, a dropped subject
// pronoun, a separable particle).
bool IsSilentReflexiveNeighbour(CPhrase& phrase) {
  return phrase.GetVariantCount() > 0 && phrase.GetVariantText(0) == " ";
}

// The reflexive "sich" the pronoun pass gave the Czech clitic.
bool IsGermanReflexiveClitic(CPhrase& phrase) {
  if (phrase.codes[0].size() != 4 || german::LowerCode(phrase) != "sich" || phrase.GetVariantCount() == 0)
    return false;
  const std::string& text = phrase.GetVariantText(0);
  return text == "se" || text == "si";
}

// A noun subject right before its verb ("Die Datei befindet sich"). A
// pronoun subject is left alone: the later passes drop it by its place
// beside the verb.
bool IsNounBeforeReflexiveVerb(const CPhrase& phrase) {
  static constexpr std::string_view kPronouns[] = {"du", "er", "es", "ich", "ihr", "man", "sie", "wir"};
  if (phrase.features.HasBits(german::kNounBit) == 0 || !german::StartsCapitalised(phrase)) return false;
  const std::string word = german::LowerCode(phrase);
  for (std::string_view pronoun : kPronouns)
    if (word == pronoun) return false;
  return !german::IsClauseMark(phrase.codes[0]);
}

}  // namespace

void PlaceGermanReflexivesSecond(CPhraseArray& phrases) {
  for (int s = 2; s < phrases.GetSize(); ++s) {
    CPhrase& reflexive = phrases.GetAt(s);
    if (!IsGermanReflexiveClitic(reflexive)) continue;
    int verb = s - 1;
    while (verb >= 0 && IsSilentReflexiveNeighbour(phrases.GetAt(verb))) --verb;
    if (verb < 1 || phrases.GetAt(verb).features.HasBits(german::kVerbBit) == 0) continue;
    int before = verb - 1;
    while (before >= 0 && IsSilentReflexiveNeighbour(phrases.GetAt(before))) --before;
    if (before < 0) continue;
    if (!IsNounBeforeReflexiveVerb(phrases.GetAt(before))) continue;
    phrases.MovePhrase(s, verb);
  }
}
