#include "4-translation/passes/lookup/word_compare.h"

#include <algorithm>

#include "2-foundation/letters.h"
#include "2-foundation/morphology.h"
#include "2-foundation/string_helpers.h"
#include "4-translation/passes/lookup/engine_lookups.h"
#include "4-translation/passes/lookup/language_guard.h"
#include "4-translation/passes/sentence_driver.h"

namespace {

int Sign(int value) { return value < 0 ? -1 : (value > 0 ? 1 : 0); }

int ByteCompare(std::string_view a, std::string_view b) {
  // string_view compares as unsigned bytes through char_traits<char>.
  return Sign(a.compare(b));
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    if (text.compare(i, from.size(), from) == 0) {
      out.append(to);
      i += from.size();
    } else {
      out.push_back(text[i++]);
    }
  }
  text.swap(out);
}

int CompareFolded(std::string_view a, std::string_view b, std::string_view from, std::string_view to) {
  std::string x(a);
  std::string y(b);
  ReplaceAll(x, from, to);
  ReplaceAll(y, from, to);
  return ByteCompare(x, y);
}

// Sign of the byte comparison of the two texts lowered with the selected
// case pair, without lowering a copy (the bytes compare unsigned, and a
// text that is a prefix of the other is the lesser).
int CompareLowered(std::string_view a, std::string_view b) {
  const unsigned char* lower = SelectedLowerCaseMap();
  const size_t common = std::min(a.size(), b.size());
  for (size_t i = 0; i < common; ++i) {
    if (a[i] == b[i]) continue;
    const unsigned char x = lower[static_cast<unsigned char>(a[i])];
    const unsigned char y = lower[static_cast<unsigned char>(b[i])];
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

std::string LoweredWord(std::string_view text) {
  std::string copy(text);
  MakeLowerCase(copy);
  return copy;
}

// German and Russian headwords fold spelling variants in the forward
// direction only.
bool FoldsSpellingVariants() {
  return !IsReverseDirection() && (IsSourceLanguage("GR") || IsSourceLanguage("RU"));
}

}  // namespace

std::string_view TrimmedRightPunctuation(std::string_view text, size_t minimum) {
  while (text.size() > minimum && IsPunctuationChar(static_cast<unsigned char>(text.back())))
    text.remove_suffix(1);
  return text;
}

int CompareHeadwords(std::string_view a, std::string_view b) {
  const int r = ByteCompare(a, b);
  if (r == 0 || IsReverseDirection()) return r;
  if (IsSourceLanguage("GR")) {
    constexpr std::string_view kSharpS = "\xDF";
    if (a.find(kSharpS) != std::string_view::npos) return CompareFolded(a, b, kSharpS, "ss");
    if (a.find("ss") != std::string_view::npos) return CompareFolded(a, b, "ss", kSharpS);
    return r;
  }
  if (IsSourceLanguage("RU")) {
    constexpr std::string_view kYo = "\xB8";
    constexpr std::string_view kYe = "\xE5";
    if (a.find(kYo) != std::string_view::npos) return CompareFolded(a, b, kYo, kYe);
    if (a.find(kYe) != std::string_view::npos) return CompareFolded(a, b, kYe, kYo);
  }
  return r;
}

int CompareWordsNoCase(std::string_view a, std::string_view b, int n, int prefix) {
  if (prefix) {
    // Bytes equal as written are equal lowered too, so one lowered pass
    // over the leading n bytes answers both tests.
    const size_t length = n < 0 ? a.size() : static_cast<size_t>(n);
    return CompareLowered(a.substr(0, std::min(length, a.size())), b.substr(0, std::min(length, b.size())));
  }
  // Texts equal once lowered are equal whatever the spelling folds; the
  // language is asked only about texts that differ.
  const int r = CompareLowered(a, b);
  if (r == 0 || !FoldsSpellingVariants()) return r;
  if (CompareHeadwords(a, b) == 0) return 0;
  return CompareHeadwords(LoweredWord(a), LoweredWord(b));
}

int CommonPrefixLengthNoCase(std::string_view a, std::string_view b) {
  const unsigned char* lower = SelectedLowerCaseMap();
  const size_t limit = std::min(a.size(), b.size());
  size_t count = 0;
  while (count < limit && (a[count] == b[count] || lower[static_cast<unsigned char>(a[count])] ==
                                                       lower[static_cast<unsigned char>(b[count])]))
    ++count;
  return static_cast<int>(count);
}

int CompareWordsLoose(std::string_view a, std::string_view b, int exact) {
  if (exact ? CompareHeadwords(a, b) == 0 : CompareWordsNoCase(a, b, -1, 0) == 0) return 0;
  return CompareHeadwords(TrimmedRightPunctuation(a, 2), TrimmedRightPunctuation(b, 2));
}

int HasSeparableApostropheS(CTrnEngine* engine, const std::string& word) {
  if (!IsSourceLanguage("EN")) return 0;
  if (word.size() < 3 || word.compare(word.size() - 2, 2, "'s") != 0) return 0;
  WordServices* services = GetWordServices(engine);
  if (services == nullptr) return 0;
  s_EntryLookup found;
  services->LookupFirstEntry(word, found);
  return CompareHeadwords(word, found.source) != 0 ? 1 : 0;
}
