/*
 * Answers questions about Czech nouns by parsing the text lines AnalyzeWord writes for a word. The
 * genitive query reads a stem and paradigm number from a line and attaches the ending of the
 * wanted case; the gender queries share one scan of the same text and differ in the callback or
 * number tag they pass. The head noun search splits a phrase and puts its words to the gender
 * query. The lexicon mode is global state, so it is switched to 1 around an analysis and then put
 * back.
 */
#include "4-translation/passes/wordrules/czech_nouns.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "2-foundation/morphology.h"
#include "2-foundation/morphology_helpers.h"

std::string CzechGenitive(const std::string& noun, bool plural) {
  if (noun.empty() || noun.find_first_of(" ()-") != std::string::npos) return {};
  const int16_t mode = GetLexiconMode();
  SelectLexicon(1);
  std::array<char, 1024> buffer{};
  AnalyzeWord(noun, buffer.data(), static_cast<int>(buffer.size()));
  std::string result;
  const std::string_view lines(buffer.data());
  size_t start = 0;
  // Stops at the first line that yields a form. `start` moves on before any check, so a `continue`
  // goes to the next line, and no path leaves the loop without reaching RestoreLexicon.
  while (result.empty() && start < lines.size()) {
    size_t end = lines.find('\n', start);
    if (end == std::string_view::npos) end = lines.size();
    const std::string_view line = lines.substr(start, end - start);
    start = end + 1;
    // "soubor29*S1sw*soubor,soubory": stem and paradigm, tag, lemmas. A
    // stored word ("jazyk*S1sw*jazy170*S1sw*jazyk,jazyky") puts its form and
    // tag first, then its stem and paradigm, the lemma's tag and the lemmas.
    std::string_view entry = line;
    // In "soubor29*S1sw" the first digit (6) comes before the first star (8); in "jazyk*S1sw" it
    // comes after (7 against 5), which marks a stored word.
    if (entry.find_first_of("0123456789") > entry.find('*')) {
      const size_t storedStem = entry.find('*', entry.find('*') + 1);
      if (storedStem == std::string_view::npos || entry.substr(0, entry.find('*')) != noun) continue;
      entry = entry.substr(storedStem + 1);
    }
    const size_t tagStart = entry.find('*');
    if (tagStart == std::string_view::npos) continue;
    const size_t tagEnd = entry.find('*', tagStart + 1);
    if (tagEnd == std::string_view::npos || tagEnd - tagStart - 1 != 4) continue;
    const std::string_view tag = entry.substr(tagStart + 1, 4);
    const std::string_view lemmas = entry.substr(tagEnd + 1);
    if (tag.substr(0, 3) != "S1s" || lemmas.substr(0, lemmas.find(',')) != noun) continue;
    const std::string_view head = entry.substr(0, tagStart);
    const size_t digits = head.find_first_of("0123456789");
    // A stem must remain before the digits, and at most four digits may follow it, so the number
    // stays within int16_t.
    if (digits == std::string_view::npos || digits == 0 || head.size() - digits > 4 ||
        head.find_first_not_of("0123456789", digits) != std::string_view::npos)
      continue;
    const int paradigm = std::stoi(std::string(head.substr(digits)));
    char ending[32];
    // The gender letter is carried over from the nominative tag: "S1sw" asks for "S2sw", or "S2pw"
    // in the plural.
    const std::string wanted = std::string(plural ? "S2p" : "S2s") + tag[3];
    if (GetParadigmEnding(static_cast<int16_t>(paradigm), wanted, ending, sizeof ending) != 0)
      result = std::string(head.substr(0, digits)) + ending;
  }
  RestoreLexicon(mode);
  return result;
}

namespace {

// Calls take(gender) for each nominative noun reading of the lemma itself
// in the number `numberTag` says ("*S1s", "*S1p"), in the lexicon's order,
// until it answers true.
template <class Take>
void ForEachNounGender(const std::string& noun, Take take, std::string_view numberTag = "*S1s") {
  if (noun.empty()) return;
  const int16_t mode = GetLexiconMode();
  SelectLexicon(1);
  std::array<char, 1024> buffer{};
  AnalyzeWord(noun, buffer.data(), static_cast<int>(buffer.size()));
  // The text is already in the local buffer, so the callback runs in the caller's own lexicon
  // mode.
  RestoreLexicon(mode);
  // "soubor29*S1sw*soubor,soubory": the tag's last letter is the gender.
  const std::string_view lines(buffer.data());
  // The offsets below rely on a four-character `numberTag`. For a stored
  // "jazyk*S1sw*jazy170*S1sw*jazyk,jazyky" the first hit is followed by "jazy170..." and fails the
  // lemma test; the second gives "jazyk".
  for (size_t at = lines.find(numberTag); at != std::string_view::npos; at = lines.find(numberTag, at + 1)) {
    if (at + 5 >= lines.size() || lines[at + 5] != '*') continue;
    const std::string_view lemmas = lines.substr(at + 6);
    if (lemmas.substr(0, lemmas.find_first_of(",\n")) != noun) continue;
    CzechGender gender = CzechGender::kInanimate;
    switch (lines[at + 4]) {
      case 'm':
        gender = CzechGender::kAnimate;
        break;
      case 'w':
        gender = CzechGender::kInanimate;
        break;
      case 'f':
        gender = CzechGender::kFeminine;
        break;
      case 'n':
        gender = CzechGender::kNeuter;
        break;
      default:
        continue;
    }
    if (take(gender)) return;
  }
}

}  // namespace

// The first reading wins, and `gender` is left untouched when there is none.
bool CzechNounGender(const std::string& noun, CzechGender& gender) {
  bool found = false;
  ForEachNounGender(noun, [&](CzechGender g) {
    gender = g;
    found = true;
    return true;
  });
  return found;
}

bool CzechPluralOnlyNounGender(const std::string& noun, CzechGender& gender) {
  bool found = false;
  ForEachNounGender(
      noun,
      [&](CzechGender g) {
        gender = g;
        found = true;
        return true;
      },
      "*S1p");
  return found;
}

bool CzechNounHasGender(const std::string& noun, CzechGender gender) {
  bool found = false;
  ForEachNounGender(noun, [&](CzechGender g) {
    // A mismatch answers false, so the scan goes on to later readings.
    found = g == gender;
    return found;
  });
  return found;
}

namespace {

// Ends like the nominative of an adjective: "-ý", "-á", "-é", "-í".
bool HasCzechAdjectiveEnding(const std::string& word) {
  if (word.size() < 3) return false;
  // Plain char may be signed, and a negative value would never equal these codes.
  const auto last = static_cast<unsigned char>(word.back());
  return last == 0xFD || last == 0xE1 || last == 0xE9 || last == 0xED;
}

}  // namespace

std::string CzechHeadNoun(const std::string& phrase) {
  std::vector<std::string> words;
  for (size_t from = 0; from < phrase.size();) {
    const size_t end = std::min(phrase.find(' ', from), phrase.size());
    if (end > from) words.push_back(phrase.substr(from, end - from));
    from = end + 1;
  }
  CzechGender gender = CzechGender::kInanimate;
  for (size_t k = 0; k < words.size(); ++k) {
    if (!CzechNounGender(words[k], gender)) continue;
    // An adjective the lexicon also lists as a noun ("instalační") before
    // a noun is that noun's attribute.
    if (k + 1 < words.size() && HasCzechAdjectiveEnding(words[k]) && CzechNounGender(words[k + 1], gender))
      continue;
    return words[k];
  }
  return words.empty() ? std::string() : words[0];
}
