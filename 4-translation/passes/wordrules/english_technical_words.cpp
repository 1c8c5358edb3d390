#include "4-translation/passes/wordrules/english_technical_words.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "4-translation/passes/lookup/engine_lookups.h"
#include "4-translation/passes/lookup/word_compare.h"

namespace {

bool IsSmallAscii(char ch) { return ch >= 'a' && ch <= 'z'; }

bool IsVowelAt(std::string_view w, size_t i) {
  const char ch = w[i];
  if (std::string_view("aeiou").find(ch) != std::string_view::npos) return true;
  return ch == 'y' && i > 0;  // "yes": an initial y is a consonant
}

// The consonant groups an English word can begin with (besides a single
// consonant).
constexpr std::array<std::string_view, 52> kOnsets = {
    "bl", "br",  "ch", "chl", "chr", "cl", "cr",  "cz",   "dr",   "dw",   "fl",   "fr",  "gh",
    "gl", "gn",  "gr", "kh",  "kl",  "kn", "kr",  "ll",   "mn",   "ph",   "phl",  "phr", "pl",
    "pn", "pr",  "ps", "pt",  "rh",  "sc", "sch", "schl", "schm", "schn", "schr", "scl", "scr",
    "sh", "shr", "sk", "sl",  "sm",  "sn", "sp",  "sph",  "spl",  "spr",  "sq",   "st",  "str"};
constexpr std::array<std::string_view, 7> kMoreOnsets = {"sv", "sw", "th", "thr", "tr", "tw", "wh"};

bool IsEnglishOnset(std::string_view group) {
  if (group.size() <= 1) return true;
  const auto same = [group](std::string_view o) { return o == group; };
  return std::any_of(kOnsets.begin(), kOnsets.end(), same) ||
         std::any_of(kMoreOnsets.begin(), kMoreOnsets.end(), same) || group == "wr" || group == "ts";
}

// The consonants that may stand before the word's last consonant when that
// one is among these: "lamb", "arc", "hand", "wolf", "long", "milk", "girl",
// "film", "help", "blitz". A consonant after another one that no English
// word ends in ("printf", "ioctl", "getftp", "ncursesw") marks a token.
bool IsEnglishEnding(std::string_view w) {
  if (w.size() < 2) return true;
  const char last = w.back();
  const char before = w[w.size() - 2];
  if (IsVowelAt(w, w.size() - 2) || before == 'w') return true;  // "owl", "crowd"
  struct Rule {
    char last;
    std::string_view before;
  };
  constexpr Rule kRules[] = {{'b', "bmlr"}, {'c', "lnr"},   {'d', "dlnr"}, {'f', "flr"},  {'g', "gnr"},
                             {'j', ""},     {'k', "clnrs"}, {'l', "lr"},   {'m', "hlrs"}, {'p', "lmprs"},
                             {'q', ""},     {'r', "r"},     {'v', ""},     {'w', ""},     {'z', "ltz"}};
  for (const Rule& rule : kRules) {
    if (rule.last == last) return rule.before.find(before) != std::string_view::npos;
  }
  return true;
}

// Spelling English never makes: no vowel, a consonant group at the start
// that no English word begins with, or an ending none ends with.
bool HasTokenSpelling(std::string_view w) {
  size_t firstVowel = 0;
  while (firstVowel < w.size() && !IsVowelAt(w, firstVowel)) ++firstVowel;
  if (firstVowel == w.size()) return true;
  return !IsEnglishOnset(w.substr(0, firstVowel)) || !IsEnglishEnding(w);
}

// Beginnings that make English words of other words ("undiverted",
// "preseeded", "sublicense"): a word made with one is English, not a token.
// Only those of three letters or more: a part is never shorter.
constexpr std::array<std::string_view, 16> kPrefixes = {"anti",  "auto",  "counter", "dis",  "inter", "mis",
                                                        "multi", "non",   "out",     "over", "pre",   "semi",
                                                        "sub",   "super", "under",   "self"};

bool IsHeadword(WordServices& services, const std::string& word) {
  s_EntryLookup entry;
  services.LookupFirstEntry(word, entry);
  return CompareHeadwords(entry.source, word) == 0;
}

// Two dictionary words of at least three letters written as one, the second
// perhaps in the plural: "keymap", "changelog", "bootroms".
bool IsJoinedWords(WordServices& services, const std::string& w) {
  constexpr size_t kPart = 3;
  if (w.size() < 2 * kPart) return false;
  for (size_t cut = kPart; cut + kPart <= w.size(); ++cut) {
    const std::string left = w.substr(0, cut);
    if (std::find(kPrefixes.begin(), kPrefixes.end(), left) != kPrefixes.end()) continue;
    std::string right = w.substr(cut);
    if (!IsHeadword(services, left)) continue;
    if (IsHeadword(services, right)) return true;
    if (right.size() > kPart && right.back() == 's') {
      right.pop_back();
      if (IsHeadword(services, right)) return true;
    }
  }
  return false;
}

}  // namespace

bool IsEnglishTechnicalToken(const std::string& word, WordServices* services) {
  if (word.size() < 2 || !std::all_of(word.begin(), word.end(), IsSmallAscii)) return false;
  if (HasTokenSpelling(word)) return true;
  return services != nullptr && IsJoinedWords(*services, word);
}
