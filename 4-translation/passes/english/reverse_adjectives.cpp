#include <algorithm>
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
// counterpart ("regulární": regular); a comparative through its positive
// ("pružnější": more flexible), an active participle through its verb
// ("běžící": running), one of a loanword through the word ("unixový": unix).
namespace reverse_clause {

using english::CutTrim;
using english::EndsWith;
using english::HasVariants;
using english::StartsWith;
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

// The English sense of a Czech adjective the dictionary holds, or of one
// of Latin stock; empty when neither.
std::string AdjectiveSense(WordServices& services, const std::string& adjective) {
  s_EntryLookup entry;
  services.LookupFirstEntry(adjective, entry);
  if (Lower(entry.source) == adjective) {
    const std::string english = CutTrim(entry.target);
    if (!english.empty()) return english;
  }
  return LatinAdjective(adjective);
}

// A comparative or superlative the dictionary lacks ("pružnější",
// "nejpokročilejší"): "more" or "most" before its positive's sense.
std::string GradedAdjective(WordServices& services, const std::string& word) {
  for (std::string_view ending : kSoftEndings) {
    if (!EndsWith(word, ending)) continue;
    std::string stem = word.substr(0, word.size() - ending.size());
    if (!EndsWith(stem, "\xECj\x9A") && !EndsWith(stem, "ej\x9A")) return {};
    stem.resize(stem.size() - 3);
    const bool superlative = StartsWith(stem, "nej");
    if (superlative) stem.erase(0, 3);
    if (stem.size() < 3) return {};
    for (std::string_view positive : {"\xFD", "\xED"}) {
      const std::string english = AdjectiveSense(services, stem + std::string(positive));
      // A sense of several words is a phrase of its own ("real income").
      if (!english.empty() && english.find(' ') == std::string::npos)
        return (superlative ? "most " : "more ") + english;
    }
    return {};
  }
  return {};
}

// The infinitives an active participle's stem may come from: "znač(ící)"
// značit, značet, značět; "pracuj(ící)" pracovat; "dělaj(ící)" dělat.
std::vector<std::string> ParticipleInfinitives(const std::string& stem) {
  if (EndsWith(stem, "uj")) return {stem.substr(0, stem.size() - 2) + "ovat"};
  if (EndsWith(stem, "aj")) return {stem.substr(0, stem.size() - 1) + "t"};
  return {stem + "it", stem + "et", stem + "\xECt"};
}

// An active participle the dictionary lacks ("značící", "běžícího"): the
// -ing form of its verb's first sense ("indicating", "running").
std::string ActiveParticiple(WordServices& services, const std::string& word) {
  for (std::string_view ending : kSoftEndings) {
    if (!EndsWith(word, ending)) continue;
    const std::string body = word.substr(0, word.size() - ending.size());
    if (!EndsWith(body,
                  "\xED"
                  "c") ||
        body.size() < 5)
      return {};
    for (const std::string& infinitive : ParticipleInfinitives(body.substr(0, body.size() - 2))) {
      s_EntryLookup entry;
      services.LookupFirstEntry(infinitive, entry);
      if (Lower(entry.source) != infinitive) continue;
      std::string verb = CutTrim(entry.target);
      if (StartsWith(verb, "to ")) verb.erase(0, 3);
      const std::string ing = IngForm(FirstWordOf(verb));
      if (!ing.empty()) return ing + verb.substr(FirstWordOf(verb).size());
    }
    return {};
  }
  return {};
}

// An adjective of a loanword the dictionary lacks ("unixový", "32bitový",
// "hardwarový"): English puts the word itself before the noun, with the
// final "e" Czech drops where the English lexicon has it.
std::string LoanwordAdjective(const std::string& word) {
  for (std::string_view ending : kHardEndings) {
    if (!EndsWith(word, ending)) continue;
    const std::string body = word.substr(0, word.size() - ending.size());
    if (!EndsWith(body, "ov") || body.size() < 5) return {};
    const std::string stem = body.substr(0, body.size() - 2);
    const bool plain = std::all_of(stem.begin(), stem.end(), [](char ch) {
      return (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9');
    });
    if (!plain || !std::any_of(stem.begin(), stem.end(), [](char ch) { return ch >= 'a' && ch <= 'z'; }))
      return {};
    // "32bit": 32-bit.
    const size_t digits = stem.find_first_not_of("0123456789");
    if (digits > 0 && digits != std::string::npos) return stem.substr(0, digits) + "-" + stem.substr(digits);
    if (!AnalyseEnglish(stem + "e").empty()) return stem + "e";
    return stem;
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
        IsUpperLetter(static_cast<unsigned char>(code[1]), 0))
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
    const std::string word = Lower(Word(phrase));
    std::string english = LatinAdjective(word);
    if (english.empty()) english = GradedAdjective(*services, word);
    if (english.empty()) english = ActiveParticiple(*services, word);
    if (english.empty()) english = LoanwordAdjective(word);
    if (english.empty()) continue;
    SetText(phrase, english);
    phrase.untranslated = 0;
    changed = 1;
  }
  return changed;
}

}  // namespace reverse_clause
