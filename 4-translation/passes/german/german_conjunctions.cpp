#include "4-translation/passes/german/german_conjunctions.h"

#include <string>
#include <string_view>

#include "2-foundation/feature_set.h"
#include "2-foundation/letters.h"
#include "2-foundation/morphology.h"
#include "4-translation/passes/german/german_phrase_codes.h"
#include "4-translation/phrase/phrase_array.h"

namespace {

constexpr int kPassScore = 21000;

struct Conjunction {
  std::string_view german;
  const char* czech;   // code page 1250
  const char* slovak;  // code page 1250
};

// The conjunctions whose dictionary sense is another word class.
constexpr Conjunction kConjunctions[] = {
    {"da", "proto\x9E" "e", "lebo"},
    {"falls", "pokud", "ak"},
    {"indem", "t\xEDm, \x9E" "e", "t\xFDm, \x9E" "e"},
    {"nachdem", "pot\xE9, co", "potom, \xE8o"},
    {"seit", "od t\xE9 doby, co", "odvtedy, \xE8o"},
    {"seitdem", "od t\xE9 doby, co", "odvtedy, \xE8o"},
    {"sobald", "jakmile", "len \xE8o"},
    {"sofern", "pokud", "ak"},
    {"solange", "dokud", "k\xFDm"},
    {"w\xE4hrend", "zat\xEDmco", "zatia\xBE \xE8o"},
};

const Conjunction* ConjunctionOf(const CPhrase& phrase) {
  const std::string word = german::LowerCode(phrase);
  for (const Conjunction& c : kConjunctions)
    if (word == c.german) return &c;
  return nullptr;
}

// The clause from `from` ends in a verb: a word the German lexicon reads as
// a verb, or one an earlier pass settled as one (a moved auxiliary, a
// participle).
bool ClauseEndsInVerb(CPhraseArray& phrases, int from) {
  int end = from;
  while (end < phrases.GetSize() && !german::IsClauseMark(phrases.GetAt(end).codes[0])) ++end;
  if (end - from < 2) return false;
  for (int k = end - 1; k > from; --k) {
    CPhrase& last = phrases.GetAt(k);
    // Silent words (a moved "zu", "worden") stand at the end.
    if (last.GetVariantCount() > 0 && last.GetVariantText(0) == " ") continue;
    const std::string& code = last.codes[0];
    const bool small = !code.empty() && IsLowerLetter(static_cast<unsigned char>(code[0]), 0);
    return small && (last.features.HasBits(german::kVerbBit) != 0 || last.extra != 0);
  }
  return false;
}

// A comparative before "als" ("kleiner als", "mehr als", "ein anderer Wert
// als"): an adjective in "-er", or one of the comparatives of degree and
// manner that the lexicon reads as adverbs.
bool GermanComparativeBeforeAls(CPhraseArray& phrases, int c) {
  static constexpr std::string_view kDegreeWords[] = {"anders", "eher", "lieber", "mehr", "weniger"};
  for (int j = c - 1; j >= 0 && j >= c - 2; --j) {
    const CPhrase& before = phrases.GetAt(j);
    if (german::IsClauseMark(before.codes[0])) return false;
    const std::string word = german::LowerCode(before);
    for (std::string_view degree : kDegreeWords)
      if (word == degree) return true;
    if (word.size() > 4 && word.ends_with("er") && before.features.HasBits(feature::kAdjective) != 0)
      return true;
    // "ein anderer Wert als": over the noun of the comparative.
    if (!german::StartsCapitalised(before) || j == 0) return false;
  }
  return false;
}

// "als" compares after a comparative ("než"), opens a clause of time after
// a comma with its verb last ("když"), and otherwise names a role ("als
// Eingabe angeben": "jako vstup"), the commonest use in messages.
void SayGermanAls(CPhraseArray& phrases, int c) {
  CPhrase& word = phrases.GetAt(c);
  if (word.fixed != 0 || word.codes[0].size() != 3 || german::LowerCode(word) != "als") return;
  const bool slovak = g_bSlovakTarget != 0;
  const char* text = slovak ? "ako" : "jako";
  if (GermanComparativeBeforeAls(phrases, c))
    text = slovak ? "ne\xBE" : "ne\x9E";
  else if (c > 0 && phrases.GetAt(c - 1).codes[0] == "," && ClauseEndsInVerb(phrases, c + 1))
    text = slovak ? "ke\xEF" : "kdy\x9E";
  word.SettleOn(text, kPassScore, " ");
  word.ClearMarks();
  word.features.RemoveAll();
  word.features.Add(feature::kConjunction);
}

}  // namespace

void SayGermanConjunctions(CPhraseArray& phrases) {
  for (int c = 0; c + 2 < phrases.GetSize(); ++c) {
    SayGermanAls(phrases, c);
    if (c > 0 && phrases.GetAt(c - 1).codes[0] != ",") continue;
    CPhrase& word = phrases.GetAt(c);
    const Conjunction* conjunction = ConjunctionOf(word);
    if (conjunction == nullptr || word.fixed != 0 || !ClauseEndsInVerb(phrases, c + 1)) continue;
    word.SettleOn(g_bSlovakTarget != 0 ? conjunction->slovak : conjunction->czech, kPassScore, " ");
    word.ClearMarks();
    word.features.RemoveAll();
    word.features.Add(0x80);  // a conjunction now
  }
}
