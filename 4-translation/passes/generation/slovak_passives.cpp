#include "4-translation/passes/generation/slovak_passives.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "4-translation/passes/english/english_common.h"
#include "4-translation/passes/generation/nominative_agreement.h"
#include "4-translation/phrase/phrase_array.h"

namespace {

// The forms of "byť" a passive participle follows (code page 1250).
constexpr std::array<std::string_view, 14> kSlovakPassiveBeForms = {
    "je",     "s\xFA",  "bol",    "bola",   "bolo", "boli",    "nebol",
    "nebola", "nebolo", "neboli", "by\x9D", "bude", "bud\xFA", "nebude"};

// The index of the nearest word before i with a text, past an adverb in
// -ly ("is successfully read"), when it is a form of "byť"; -1 otherwise.
int SlovakPassiveBeBefore(const CPhraseArray& phrases, int i) {
  for (int k = i - 1; k >= 0; --k) {
    const CPhrase& before = phrases.GetAt(k);
    const std::string code = english::Word(before);
    if (code == "to") return -1;  // "is to read": an infinitive
    const std::string text = ChosenPhraseText(before);
    if (text.empty()) continue;
    if (code.size() > 4 && english::EndsWith(code, "ly") && text.find(' ') == std::string::npos) continue;
    const size_t blank = text.rfind(' ');
    const std::string last = blank == std::string::npos ? text : text.substr(blank + 1);
    return std::find(kSlovakPassiveBeForms.begin(), kSlovakPassiveBeForms.end(), last) !=
                   kSlovakPassiveBeForms.end()
               ? k
               : -1;
  }
  return -1;
}

// The past form an infinitive stands for after the form of "byť" at beAt,
// in the gender and number of that form or of the noun before it: Slovak
// nouns in -a are feminine, those in -o, -e and -ie neuter ("čítať" after
// "Kniha je": "čítala"); empty for no infinitive.
std::string SlovakPastForInfinitive(const CPhraseArray& phrases, int beAt, const std::string& word) {
  if (word.size() < 4 || !word.ends_with("\x9D")) return {};  // "ť"
  std::string stem = word.substr(0, word.size() - 1);
  if (stem.ends_with("ie")) stem.erase(stem.size() - 2, 1);  // "vidieť": "videl"
  const std::string be = ChosenPhraseText(phrases.GetAt(beAt));
  const std::string_view last(be.data() + (be.rfind(' ') == std::string::npos ? 0 : be.rfind(' ') + 1));
  if (last == "s\xFA" || last == "bud\xFA" || last.ends_with("boli")) return stem + "li";
  if (last.ends_with("bola")) return stem + "la";
  if (last.ends_with("bolo")) return stem + "lo";
  const std::string noun = beAt > 0 ? ChosenPhraseText(phrases.GetAt(beAt - 1)) : std::string();
  if (noun.ends_with("a")) return stem + "la";
  if (noun.ends_with("o") || noun.ends_with("e")) return stem + "lo";
  return stem + "l";
}

// The passive participle of a Slovak past form, in the gender and number
// the past said ("čítal": "čítaný", "poslala": "poslaná", "nastavili":
// "nastavené"); empty where the past gives no sure one.
std::string SlovakPassiveOfPast(const std::string& past) {
  std::string stem = past;
  std::string ending;
  if (stem.ends_with("li")) {
    ending = "\xE9";  // "é": the plural of things, the usual subject
    stem.resize(stem.size() - 2);
  } else if (stem.ends_with("la")) {
    ending = "\xE1";  // "á"
    stem.resize(stem.size() - 2);
  } else if (stem.ends_with("lo")) {
    ending = "\xE9";  // "é"
    stem.resize(stem.size() - 2);
  } else if (stem.ends_with("l")) {
    ending = "\xFD";  // "ý"
    stem.resize(stem.size() - 1);
  } else {
    return {};
  }
  if (stem.size() < 2) return {};
  const char last = stem.back();
  // One syllable ("bil", "kryl") and the verbs in -nuť take "-tý";
  // those whose present has "-me"/"-ne" too ("vzal", "začal", "prijal").
  if (last == 'u' || last == 'y' || (last == 'i' && stem.size() <= 3) || stem.ends_with("vza") ||
      stem.ends_with("\xE8\x61") || stem.ends_with("ja"))  // "ča"
    return stem + "t" + ending;
  if (last == 'a' || last == '\xE1') return stem + "n" + ending;  // "čítal": "čítaný"
  // "nastavil", "videl": "nastavený", "videný"; not "šiel" and its kin.
  if ((last == 'i' || last == 'e') && !stem.ends_with("ie"))
    return stem.substr(0, stem.size() - 1) + "en" + ending;
  return {};
}

}  // namespace

int MakeSlovakPassiveParticiples(CPhraseArray& phrases) {
  int changed = 0;
  for (int i = 1; i < phrases.GetSize(); ++i) {
    CPhrase& phrase = phrases.GetAt(i);
    const std::string word = ChosenPhraseText(phrase);
    if (word.size() < 3 || word.find(' ') != std::string::npos || word.back() == '\xFD') continue;
    if (!english::IsPastParticipleShape(english::Word(phrase))) continue;
    const int beAt = SlovakPassiveBeBefore(phrases, i);
    if (beAt < 0) continue;
    const std::string past = SlovakPastForInfinitive(phrases, beAt, word);
    const std::string passive = SlovakPassiveOfPast(past.empty() ? word : past);
    if (passive.empty()) continue;
    const CTextItem item = phrase.items.GetAt(1);
    phrase.SetItem(1, passive, item.score, item.record, item.sourceText, item.classes);
    changed = 1;
  }
  return changed;
}
