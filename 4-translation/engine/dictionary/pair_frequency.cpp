#include "4-translation/engine/dictionary/pair_frequency.h"

#include <string_view>

#include "4-translation/engine/corrections/correct.h"
#include "4-translation/engine/corrections/correct_tw.h"
#include "2-foundation/string_helpers.h"

namespace {

constexpr int kMaxPairWords = 4;

// The base forms of the words of a text, joined with single blanks; the
// reflexive "se" or "si" that ends a text of two or more words goes first.
std::string BaseForms(const std::string& text, const CCorrect& corTable, bool reflexiveFirst) {
  const int words = CountWords(text);
  std::string joined;
  std::string reflexive;
  std::string word;
  for (int i = 1; i <= words; ++i) {
    GetNthWord(text, i, word);
    std::string base = LookupBaseForm(word, corTable);
    TrimRight(base);
    if (base.empty()) continue;
    if (reflexiveFirst && words >= 2 && i == words && (base == "se" || base == "si")) {
      reflexive = std::move(base);
      continue;
    }
    if (!joined.empty()) joined += ' ';
    joined += base;
  }
  if (!reflexive.empty()) joined = joined.empty() ? reflexive : reflexive + " " + joined;
  return joined;
}

}  // namespace

std::string LookupBaseForm(const std::string& word, const CCorrect& corTable) {
  std::string key = word;
  TrimRight(key);
  key += ' ';
  std::string orig, transl, gram, rod;
  // Only the word's own entry: a longer key that merely begins with the
  // word belongs to a phrase.
  if (corTable.Seek(key, orig, transl, gram, rod) != 1) return word;
  TrimRight(transl);
  const std::size_t slash = transl.find('/');
  if (slash != std::string::npos) transl.resize(slash);
  const std::size_t star = transl.size() > 1 ? transl.find('*', 1) : std::string::npos;
  if (transl.empty() || star == std::string::npos) return word;
  return transl.substr(0, star);
}

int GetPairFrequency(const CCorrect& corTable, const CCorrectTW& frequencyTable, const std::string& first,
                     const std::string& second, std::string* outKey) {
  if (outKey != nullptr) outKey->clear();
  if (!corTable.IsTableOpen() || !frequencyTable.IsOpen()) return kPairNotFound;
  std::string left = BaseForms(first, corTable, false);
  if (CountWords(first) + CountWords(second) > kMaxPairWords) return kPairTooLong;
  std::string right = BaseForms(second, corTable, true);
  TrimRight(left);
  TrimRight(right);
  const std::string key = left + " " + right + " ";
  std::string angl;
  int count = 0;
  // An exact hit only: the key ends in a blank, and the table's text must
  // be the pair itself, not a longer phrase that begins with it.
  if (frequencyTable.Seek(key, angl, count) != 1 || angl != std::string_view(key).substr(0, key.size() - 1))
    return kPairNotFound;
  if (outKey != nullptr) *outKey = angl;
  return count;
}
