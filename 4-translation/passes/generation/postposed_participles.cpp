#include "4-translation/passes/generation/postposed_participles.h"

#include <array>
#include <string>
#include <string_view>

#include "4-translation/passes/driver/language_guards.h"
#include "4-translation/passes/english/english_common.h"
#include "4-translation/passes/generation/nominative_agreement.h"
#include "4-translation/phrase/phrase_array.h"

namespace {

// Prepositions that open the participle's own phrase ("to" does not: it
// may mark an infinitive, "designed to be used").
constexpr std::array<std::string_view, 11> kParticiplePrepositions = {
    "as", "at", "by", "for", "from", "in", "into", "on", "under", "with", "within"};

bool OpensParticiplePhrase(const std::string& word) {
  for (std::string_view preposition : kParticiplePrepositions) {
    if (word == preposition) return true;
  }
  return false;
}

}  // namespace

int AgreePostposedParticiples(CPhraseArray& phrases) {
  if (IsReverseDirection() || g_bSlovakTarget || !IsSourceLanguage("EN")) return 0;
  int changed = 0;
  for (int i = 1; i + 1 < phrases.GetSize(); ++i) {
    CPhrase& participle = phrases.GetAt(i);
    if (!english::IsPastParticipleShape(english::Word(participle)) || ChosenHasClass(participle, 'C')) continue;
    if (!OpensParticiplePhrase(english::Word(phrases.GetAt(i + 1)))) continue;
    // A noun of its own word ("It is" read as one unit is none).
    const CPhrase& noun = phrases.GetAt(i - 1);
    if (noun.codes[0].find(' ') != std::string::npos || !ChosenIsNoun(noun)) continue;
    const std::string word = ChosenPhraseText(participle);
    // One long masculine form; another form was agreed already.
    if (word.size() < 5 || word.find(' ') != std::string::npos || static_cast<unsigned char>(word.back()) != 0xFD)
      continue;
    const NominativeAgreement agreement = AgreementOfNoun(noun);
    if (agreement.ending == 0 || agreement.ending == '-') continue;
    if (WriteAgreeingLongForm(participle, word, agreement)) changed = 1;
  }
  return changed;
}
