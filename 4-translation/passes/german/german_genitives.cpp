#include "4-translation/passes/german/german_genitives.h"

#include <string>

#include "2-foundation/letters.h"
#include "4-translation/passes/german/german_phrase_codes.h"
#include "4-translation/phrase/phrase_array.h"

namespace {

constexpr int kGenitiveScore = 21000;
constexpr uint32_t kAdjectiveBit = 0x2;

// A noun of the sentence: capitalised and read as a noun by the lexicon,
// or found through an ending the lexicon does not list ("Tests").
bool IsCapitalisedNoun(const CPhrase& phrase) {
  return german::StartsCapitalised(phrase) &&
         (phrase.features.HasBits(german::kNounBit) != 0 || phrase.features.GetCount() == 0);
}

// The noun that ends the noun phrase from `from`, over at most three
// adjectives in small letters ("der neuen Datei"); -1 where none does.
int GenitiveNounAfter(CPhraseArray& phrases, int from) {
  for (int k = from; k < phrases.GetSize() && k < from + 4; ++k) {
    const CPhrase& phrase = phrases.GetAt(k);
    if (IsCapitalisedNoun(phrase)) return k;
    if (german::StartsCapitalised(phrase) || phrase.features.HasBits(kAdjectiveBit) == 0) return -1;
  }
  return -1;
}

// A capitalised word the lexicon reads as a noun but translated as a
// preposition, which names its case ("Wegen des Fehlers": "kvůli (3.p.)").
bool ReadAsPreposition(const CPhrase& phrase) {
  const CTextItem* first = phrase.VariantAt(0);
  return first != nullptr && first->classes.find_first_of("1234567") != std::string::npos;
}

// The articles that after a noun can only be genitives: "des", "eines" and
// "einer" (masculine and neuter, or feminine), and "der" (feminine or
// plural; its dative would need a preposition or a verb before it).
bool IsGenitiveArticle(const std::string& word) {
  return word == "des" || word == "der" || word == "eines" || word == "einer";
}

}  // namespace

void SayGermanGenitives(CPhraseArray& phrases) {
  for (int j = 0; j + 1 < phrases.GetSize(); ++j) {
    CPhrase& article = phrases.GetAt(j);
    const std::string word = german::LowerCode(article);
    if (article.fixed != 0 || !IsGenitiveArticle(word) || GenitiveNounAfter(phrases, j + 1) < 0) continue;
    if (j > 0 && IsCapitalisedNoun(phrases.GetAt(j - 1)) && !ReadAsPreposition(phrases.GetAt(j - 1))) {
      // The note is no word of its own; the noun phrase takes its case.
      article.SettleOn("(2.p.)", kGenitiveScore, "2");
    } else if (word == "einer" || word == "eines" || word == "des") {
      // After a preposition or a verb: the case comes from there.
      article.SettleOn(" ", kGenitiveScore, " ");
    }
  }
}
