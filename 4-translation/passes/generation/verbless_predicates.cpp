#include "4-translation/passes/generation/verbless_predicates.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "2-foundation/letters.h"
#include "4-translation/passes/driver/language_guards.h"
#include "4-translation/passes/english/english_common.h"
#include "4-translation/passes/generation/czech_word_readings.h"
#include "4-translation/passes/generation/nominative_agreement.h"
#include "4-translation/phrase/phrase_array.h"

namespace {

template <size_t N>
bool InWordList(const std::array<std::string_view, N>& words, const std::string& word) {
  return std::find(words.begin(), words.end(), word) != words.end();
}

// Words that give the clause a verb of its own or open a dependent one: the
// negation after them belongs to that verb.
constexpr std::array<std::string_view, 29> kVerbWords = {
    "am",   "are",   "be",    "been",  "can",    "could", "did",    "do",    "does",  "had",
    "has",  "have",  "is",    "may",   "might",  "must",  "shall",  "should", "was",  "were",
    "will", "would", "if",    "that",  "which",  "who",   "when",   "whether", "why"};

// Marks that end the clause before the fragment ("Error: file not found").
constexpr std::array<std::string_view, 6> kClauseBreaks = {",", ";", ":", "(", "-", "\""};

// Prepositions: the subject's head noun stands before the first of them
// ("the size of the file").
constexpr std::array<std::string_view, 16> kSubjectPrepositions = {
    "about", "at",   "between", "by",   "for",  "from",   "in",    "into",
    "of",    "on",   "over",    "to",   "under", "with", "within", "without"};

// Participles that report an event rather than a state: "File not found"
// says it was not found ("nebyl nalezen"), "Format not supported" that it
// is not ("není podporován").
constexpr std::array<std::string_view, 6> kEvents = {"detected", "found",      "reached",
                                                     "received", "recognised", "recognized"};

// The nouns of the verbless clause that ends before "not" at i, before its
// first preposition, in the Czech order (a compound's head first: "Metoda
// komprese"); empty when the clause has a verb, or no noun stands right
// before "not".
std::vector<int> VerblessSubjectNouns(CPhraseArray& phrases, int i) {
  if (i < 1 || !ChosenIsNoun(phrases.GetAt(i - 1))) return {};
  int start = i;
  while (start > 0) {
    const CPhrase& before = phrases.GetAt(start - 1);
    const std::string word = english::Word(before);
    if (InWordList(kClauseBreaks, word)) break;
    if (InWordList(kVerbWords, word) || (ChosenHasClass(before, 'C') && !ChosenIsNoun(before, true))) return {};
    --start;
  }
  std::vector<int> nouns;
  for (int k = start; k < i; ++k) {
    const CPhrase& phrase = phrases.GetAt(k);
    if (InWordList(kSubjectPrepositions, english::Word(phrase))) break;
    if (ChosenIsNoun(phrase, true)) nouns.push_back(k);
  }
  return nouns;
}

// "není"/"nejsou", or for an event "nebyl" with the subject's ending.
std::string NegatedBeForm(const NominativeAgreement& agreement, bool event) {
  if (event) return agreement.ending == '-' ? std::string("nebyl") : "nebyl" + std::string(1, agreement.ending);
  return agreement.plural ? "nejsou" : "nen\xED";
}

// Phrase i gets the text in its chosen item.
void WriteChosen(CPhrase& phrase, const std::string& text) {
  const CTextItem item = phrase.items.GetAt(1);
  phrase.SetItem(1, text, item.score, item.record, item.sourceText, item.classes);
}

// The negated forms of "být" an existential "there is no" gives.
constexpr std::array<std::string_view, 12> kNegatedBe = {
    "nen\xED", "nejsou", "nebyl",  "nebyla", "nebylo", "nebyli",
    "nebyly", "nebude", "nebudou", "neexistuje", "neexistuj\xED", "neexistoval"};

// "žádný" in the nominative the subject's agreement asks for.
std::string ZadnyForm(const NominativeAgreement& agreement) {
  switch (agreement.ending) {
    case 'a':
      return "\x9E\xE1" "dn\xE1";
    case 'o':
    case 'y':
      return "\x9E\xE1" "dn\xE9";
    case 'i':
      return "\x9E\xE1" "dn\xED";
    default:
      return "\x9E\xE1" "dn\xFD";
  }
}

// The noun within two phrases after i (an adjective may stand between);
// -1 when there is none.
int NounAfter(CPhraseArray& phrases, int i) {
  for (int k = i + 1; k < phrases.GetSize() && k <= i + 2; ++k) {
    if (!english::HasVariants(phrases, k)) return -1;
    if (ChosenIsNoun(phrases.GetAt(k))) return k;
  }
  return -1;
}

// A Slovak adjective's nominative in the agreement asked for, from the
// masculine the dictionary gives: "-�" long, "-y" short after a long
// syllable (rhythmic rule). Slovak has one plural for every gender but the
// animate masculine ("podporovan�", "podporovan�"). Empty for any other
// word.
std::string SlovakAgreeingForm(const std::string& word, const NominativeAgreement& agreement) {
  if (word.size() < 3) return {};
  const unsigned char last = static_cast<unsigned char>(word.back());
  if (last != 0xFD && last != 'y') return {};
  const bool longForm = last == 0xFD;
  const std::string stem = word.substr(0, word.size() - 1);
  if (agreement.ending == 'i') return stem + (longForm ? "\xED" : "i");
  if (agreement.plural || agreement.ending == 'o') return stem + (longForm ? "\xE9" : "e");
  if (agreement.ending == 'a') return stem + (longForm ? "\xE1" : "a");
  return word;
}

// Slovak states such a message with "by�" and the long adjective:
// "Vo�ba nie je podporovan�", "S�bory nie s� dostupn�".
int InsertSlovakVerblessCopulas(CPhraseArray& phrases) {
  int changed = 0;
  for (int i = 1; i + 1 < phrases.GetSize(); ++i) {
    CPhrase& negation = phrases.GetAt(i);
    if (english::Word(negation) != "not" || negation.GetVariantCount() == 0 ||
        ChosenPhraseText(negation) != "nie")
      continue;
    int at = i + 1;
    const std::string adverb = english::Word(phrases.GetAt(at));
    if ((adverb.size() > 4 && english::EndsWith(adverb, "ly")) || adverb == "yet") ++at;
    if (!english::HasVariants(phrases, at)) continue;
    CPhrase& predicate = phrases.GetAt(at);
    const std::string word = ChosenPhraseText(predicate);
    if (word.empty() || word.find(' ') != std::string::npos || !ChosenHasClass(predicate, 'B')) continue;
    NominativeAgreement agreement;
    for (int noun : VerblessSubjectNouns(phrases, i)) {
      agreement = AgreementOfNoun(phrases.GetAt(noun));
      if (agreement.ending != 0) break;
    }
    if (agreement.ending == 0) continue;
    const std::string form = SlovakAgreeingForm(word, agreement);
    if (form.empty()) continue;
    // An event is told in the past: "Adres�r nebol n�jden�".
    const bool event = InWordList(kEvents, english::Word(predicate));
    const char* copula = !event                    ? (agreement.plural ? "nie s\xFA" : "nie je")
                         : agreement.plural        ? "neboli"
                         : agreement.ending == 'a' ? "nebola"
                         : agreement.ending == 'o' ? "nebolo"
                                                   : "nebol";
    WriteChosen(negation, copula);
    WriteChosen(predicate, form);
    changed = 1;
  }
  return changed;
}

}  // namespace

int ChooseExistentialZadny(CPhraseArray& phrases) {
  if (IsReverseDirection() || g_bSlovakTarget || !IsSourceLanguage("EN")) return 0;
  int changed = 0;
  bool there = false;
  for (int i = 0; i + 1 < phrases.GetSize(); ++i) {
    CPhrase& phrase = phrases.GetAt(i);
    const std::string word = english::Word(phrase);
    if (word == "there") there = true;
    if (word != "no" || !there || phrase.GetVariantCount() == 0 || !ChosenPhraseText(phrase).empty()) continue;
    // The negated "být" right before: "there is no" -> "není žádný".
    int be = i - 1;
    while (be >= 0 && ChosenPhraseText(phrases.GetAt(be)).empty()) --be;
    if (be < 0) continue;
    std::string beText = ChosenPhraseText(phrases.GetAt(be));
    MakeLowerCase(beText);
    if (!InWordList(kNegatedBe, beText)) continue;
    const int noun = NounAfter(phrases, i);
    if (noun < 0) continue;
    // A plural names things that are not there ("Nejsou žádné soubory"); a
    // singular is often a mass noun, which Czech states without "žádný"
    // ("Není chléb").
    const NominativeAgreement agreement = AgreementOfNoun(phrases.GetAt(noun));
    if (agreement.ending == 0 || !agreement.plural) continue;
    WriteChosen(phrase, ZadnyForm(agreement));
    changed = 1;
  }
  return changed;
}

int InsertVerblessCopulas(CPhraseArray& phrases) {
  if (IsReverseDirection() || !IsSourceLanguage("EN")) return 0;
  if (g_bSlovakTarget) return InsertSlovakVerblessCopulas(phrases);
  int changed = 0;
  for (int i = 1; i + 1 < phrases.GetSize(); ++i) {
    CPhrase& negation = phrases.GetAt(i);
    if (english::Word(negation) != "not" || negation.GetVariantCount() == 0) continue;
    const std::string ne = ChosenPhraseText(negation);
    if (!ne.empty() && ne != "ne") continue;
    // One adverb may stand between ("not correctly encoded").
    int at = i + 1;
    const std::string adverb = english::Word(phrases.GetAt(at));
    if ((adverb.size() > 4 && english::EndsWith(adverb, "ly")) || adverb == "yet") ++at;
    if (!english::HasVariants(phrases, at)) continue;
    CPhrase& predicate = phrases.GetAt(at);
    const std::string english = english::Word(predicate);
    std::string word = ChosenPhraseText(predicate);
    if (word.empty() || word.find(' ') != std::string::npos) continue;
    // Either "ne" joined the adjective already, or the dictionary gave the
    // participle as a past form ("ne našel"), which the short-participle
    // step rebuilds after the form of "být".
    const bool joined = ne.empty() && word.size() > 4 && word.starts_with("ne") &&
                        (ReadsAsCzechAdjective(word.substr(2)) || ReadsAsCzechAdjective(word));
    // "ne" before an adverb stays apart from the adjective after it.
    const bool apart = ne == "ne" && at == i + 2 && ReadsAsCzechAdjective(word);
    CzechVerbReading reading;
    const bool pastForm =
        ne == "ne" && english::IsPastParticipleShape(english) && ReadCzechVerbForm(word, reading);
    if (!joined && !pastForm && !apart) continue;
    // The first noun in the nominative is the subject; a genitive after it
    // ("Zařízení zvuku") has none.
    NominativeAgreement agreement;
    for (int noun : VerblessSubjectNouns(phrases, i)) {
      agreement = AgreementOfNoun(phrases.GetAt(noun));
      if (agreement.ending != 0) break;
    }
    if (agreement.ending == 0) continue;
    WriteChosen(negation, NegatedBeForm(agreement, InWordList(kEvents, english)));
    if (joined || apart) WriteChosen(predicate, AgreeingLongForm(joined ? word.substr(2) : word, agreement));
    changed = 1;
  }
  return changed;
}
