#include "6-cli/starter/slovak_genitive_plural.h"

#include <string_view>

namespace {

// Code page 1250.
constexpr std::string_view kShortVowels = "aeiouy\xE4";                   // a e i o u y ä
constexpr std::string_view kLongVowels = "\xE1\xE9\xED\xF3\xFA\xFD\xF4";  // á é í ó ú ý ô
constexpr std::string_view kAllVowels = "aeiouy\xE4\xE1\xE9\xED\xF3\xFA\xFD\xF4";

bool IsSlovakVowel(char c) { return kAllVowels.find(c) != std::string_view::npos; }

// The long counterpart of a short vowel: á, ie, í, ô, ú, ý, ia.
std::string Lengthened(char vowel) {
  switch (vowel) {
    case 'a':
      return "\xE1";
    case 'e':
      return "ie";
    case 'i':
      return "\xED";
    case 'o':
      return "\xF4";
    case 'u':
      return "\xFA";
    case 'y':
      return "\xFD";
    case '\xE4':
      return "ia";
    default:
      return std::string(1, vowel);
  }
}

// Whether the vowel at `at` belongs to a long syllable: a long vowel or a
// diphthong (ia, ie, iu, ô).
bool IsLongAt(const std::string& word, size_t at) {
  if (kLongVowels.find(word[at]) != std::string_view::npos) return true;
  if (at > 0 && word[at - 1] == 'i' && (word[at] == 'a' || word[at] == 'e' || word[at] == 'u')) return true;
  return at + 1 < word.size() && word[at] == 'i' &&
         (word[at + 1] == 'a' || word[at + 1] == 'e' || word[at + 1] == 'u');
}

// The index of the last vowel before `end`, or npos.
size_t LastVowel(const std::string& word, size_t end) {
  for (size_t k = end; k > 0; --k)
    if (IsSlovakVowel(word[k - 1])) return k - 1;
  return std::string::npos;
}

}  // namespace

std::vector<std::string> SlovakGenitivePluralCandidates(const std::string& lemma) {
  if (lemma.size() < 3 || (lemma.back() != 'a' && lemma.back() != 'o')) return {};
  const std::string stem = lemma.substr(0, lemma.size() - 1);
  const size_t vowel = LastVowel(stem, stem.size());
  if (vowel == std::string::npos) return {};
  const size_t before = LastVowel(stem, vowel > 0 && stem[vowel - 1] == 'i' ? vowel - 1 : vowel);
  const bool longBefore = before != std::string::npos && IsLongAt(stem, before);
  std::vector<std::string> candidates;
  const bool lengthens =
      !IsLongAt(stem, vowel) && !longBefore && kShortVowels.find(stem[vowel]) != std::string_view::npos;
  const std::string lengthened =
      lengthens ? stem.substr(0, vowel) + Lengthened(stem[vowel]) + stem.substr(vowel + 1) : std::string();
  const bool cluster = stem.size() >= 2 && !IsSlovakVowel(stem.back()) &&
                       !IsSlovakVowel(stem[stem.size() - 2]) && vowel + 2 < stem.size();
  // "st" and "zd" stay together (miest, hviezd); other clusters take a vowel.
  const bool splits = cluster && !stem.ends_with("st") && !stem.ends_with("zd");
  if (!splits && lengthens) candidates.push_back(lengthened);
  if (cluster) {
    // A vowel between the cluster's last two consonants: long after a
    // short syllable (kariet, dosiek), short after a long one (dávok).
    const std::string head = stem.substr(0, stem.size() - 1);
    const std::string last = stem.substr(stem.size() - 1);
    if (!IsLongAt(stem, vowel)) candidates.push_back(head + "ie" + last);
    candidates.push_back(head + "o" + last);
    candidates.push_back(head + "e" + last);
  }
  if (splits && lengthens) candidates.push_back(lengthened);
  candidates.push_back(stem);
  return candidates;
}
