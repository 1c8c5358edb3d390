#include <array>
#include <string_view>
#include <vector>

#include "2-foundation/letters.h"
#include "4-translation/passes/english/english_common.h"
#include "4-translation/passes/english/reverse_clause.h"
#include "4-translation/passes/english/reverse_clause_words.h"
#include "4-translation/passes/lookup/engine_lookups.h"
#include "4-translation/phrase/phrase_array.h"

// Czech makes an adjective of a noun where English puts the noun itself
// before another ("konfigurační soubor": configuration file, "souborový
// systém": file system). An adjective the dictionary lacks is read through
// the noun it comes from, or one of Latin stock through its regular English
// counterpart ("regulární": regular).
namespace reverse_clause {

using english::CutTrim;
using english::EndsWith;
using english::HasVariants;
using english::Word;

namespace {

// The adjective's case endings, longest first within each declension.
constexpr std::array<std::string_view, 10> kHardEndings = {"\xE9ho",
                                                           "\xE9mu",
                                                           "\xFD"
                                                           "ch",
                                                           "\xFDmi",
                                                           "\xFDm",
                                                           "\xE9m",
                                                           "ou",
                                                           "\xFD",
                                                           "\xE1",
                                                           "\xE9"};
constexpr std::array<std::string_view, 6> kSoftEndings = {"\xEDho",
                                                          "\xEDmu",
                                                          "\xED"
                                                          "ch",
                                                          "\xEDmi",
                                                          "\xEDm",
                                                          "\xED"};

// The nouns an adjective may come from, most likely first.
std::vector<std::string> SourceNouns(const std::string& word) {
  std::vector<std::string> nouns;
  for (std::string_view ending : kHardEndings) {
    if (!EndsWith(word, ending)) continue;
    const std::string body = word.substr(0, word.size() - ending.size());
    if (EndsWith(body, "ov") && body.size() > 4) {
      // "souborový": soubor, "chybový": chyba, "klávesnicový": klávesnice.
      const std::string stem = body.substr(0, body.size() - 2);
      for (std::string_view tail : {"", "a", "e", "o"}) nouns.push_back(stem + std::string(tail));
    } else if (EndsWith(body, "ick") && body.size() > 5) {
      // "grafický": grafika.
      nouns.push_back(body.substr(0, body.size() - 3) + "ika");
    }
    break;
  }
  for (std::string_view ending : kSoftEndings) {
    if (!EndsWith(word, ending)) continue;
    const std::string body = word.substr(0, word.size() - ending.size());
    // "konfigurační": konfigurace.
    if (EndsWith(body, "a\xE8n") && body.size() > 5) nouns.push_back(body.substr(0, body.size() - 3) + "ace");
    break;
  }
  return nouns;
}

// The adjective's stem with its ending cut off; empty for no adjective form.
std::string AdjectiveBody(const std::string& word) {
  for (std::string_view ending : kHardEndings)
    if (EndsWith(word, ending)) return word.substr(0, word.size() - ending.size()) + "\xFD";
  for (std::string_view ending : kSoftEndings)
    if (EndsWith(word, ending)) return word.substr(0, word.size() - ending.size()) + "\xED";
  return {};
}

// Czech writes a Latin stem by its sound ("regulární", "dynamický",
// "fyzický", "efektivní"); English keeps the Latin spelling. The spellings
// the Czech one may stand for, each letter's English choices in turn; a
// consonant near the start may be doubled ("komerční": commercial).
std::vector<std::string> LatinSpellings(const std::string& stem) {
  std::vector<std::string> out = {""};
  for (size_t k = 0; k < stem.size(); ++k) {
    const char c = stem[k];
    std::vector<std::string> choices;
    switch (static_cast<unsigned char>(c)) {
      case 0xE1: choices = {"a"}; break;
      case 0xE9: choices = {"e"}; break;
      case 0xED: choices = {"i"}; break;
      case 0xF3: choices = {"o"}; break;
      case 0xFA:
      case 0xF9: choices = {"u"}; break;
      case 0xFD: choices = {"y"}; break;
      case 'k': choices = {"c", "k"}; break;
      case 'z': choices = {"s", "z"}; break;
      case 'f': choices = {"f", "ph"}; break;
      case 't': choices = {"t", "th"}; break;
      case 'i': choices = {"i", "y"}; break;
      case 'y': choices = {"y", "i"}; break;
      default:
        // Any other Czech letter has no Latin spelling.
        if (static_cast<unsigned char>(c) >= 0x80 || !IsLowerLetter(static_cast<unsigned char>(c), 0)) return {};
        choices = {std::string(1, c)};
    }
    const bool doubling = k > 0 && k < 4 && std::string_view("cflmnprst").find(choices[0][0]) != std::string_view::npos;
    if (doubling) choices.push_back(choices[0] + choices[0]);
    std::vector<std::string> next;
    for (const std::string& head : out)
      for (const std::string& choice : choices)
        if (next.size() < 256) next.push_back(head + choice);
    out = std::move(next);
  }
  return out;
}

// An adjective of Latin stock the dictionary lacks, by its regular English
// counterpart: -ický -ic or -ical, -ální -al, -ární -ar or -ary, -ivní -ive,
// -bilní -ble, -ilní -ile, -ózní -ous, -entní -ent, -antní -ant. Only a
// word the English lexicon knows is taken.
std::string LatinAdjective(const std::string& word) {
  struct Suffix {
    std::string_view czech;
    std::array<std::string_view, 2> english;
  };
  static constexpr std::array<Suffix, 9> kSuffixes = {{{"ick\xFD", {"ic", "ical"}},
                                                      {"\xE1ln\xED", {"al", ""}},
                                                      {"\xE1rn\xED", {"ar", "ary"}},
                                                      {"ivn\xED", {"ive", ""}},
                                                      {"biln\xED", {"ble", ""}},
                                                      {"iln\xED", {"ile", ""}},
                                                      {"\xF3zn\xED", {"ous", ""}},
                                                      {"entn\xED", {"ent", ""}},
                                                      {"antn\xED", {"ant", ""}}}};
  const std::string body = AdjectiveBody(word);
  for (const Suffix& suffix : kSuffixes) {
    if (!EndsWith(body, suffix.czech) || body.size() < suffix.czech.size() + 3) continue;
    const std::string stem = body.substr(0, body.size() - suffix.czech.size());
    for (const std::string& spelling : LatinSpellings(stem))
      for (std::string_view ending : suffix.english) {
        if (ending.empty()) continue;
        const std::string candidate = spelling + std::string(ending);
        if (!AnalyseEnglish(candidate).empty()) return candidate;
      }
    break;
  }
  return {};
}

}  // namespace

int TranslateNounAdjectives(CPhraseArray& phrases) {
  WordServices* services = GetWordServices(phrases.owner);
  if (services == nullptr) return 0;
  int changed = 0;
  for (int i = 0; i < phrases.GetSize(); ++i) {
    CPhrase& phrase = phrases.GetAt(i);
    const std::string& code = phrase.codes[0];
    // A word in capitals is an abbreviation or a name, never an adjective.
    if (!HasVariants(phrases, i) || phrase.untranslated == 0 || code.size() < 6 ||
        !IsLowerLetter(static_cast<unsigned char>(code[1]), 0))
      continue;
    for (const std::string& noun : SourceNouns(Word(phrase))) {
      s_EntryLookup entry;
      services->LookupFirstEntry(noun, entry);
      if (Lower(entry.source) != noun) continue;
      std::string english = CutTrim(entry.target);
      if (english.empty()) continue;
      // A noun before a noun is singular ("configuration file").
      if (english.find(' ') == std::string::npos && EndsWith(english, "ions")) english.pop_back();
      SetText(phrase, english);
      phrase.untranslated = 0;
      changed = 1;
      break;
    }
    if (phrase.untranslated == 0) continue;
    const std::string latin = LatinAdjective(Lower(Word(phrase)));
    if (latin.empty()) continue;
    SetText(phrase, latin);
    phrase.untranslated = 0;
    changed = 1;
  }
  return changed;
}

}  // namespace reverse_clause
