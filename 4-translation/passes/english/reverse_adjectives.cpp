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
// the noun it comes from.
using namespace english;

namespace reverse_clause {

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
  }
  return changed;
}

}  // namespace reverse_clause
