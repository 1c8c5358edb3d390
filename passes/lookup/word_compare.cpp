/*
 * Compares source words with dictionary headwords, giving -1, 0 or 1. CompareHeadwords is the
 * base: byte order, with two spellings folded together for German and Russian sources. The
 * case-blind and loose comparisons try the stricter test first and relax it only when that fails.
 * The apostrophe test applies the same comparison to the headword that the engine's services
 * deliver.
 */
#include "passes/lookup/word_compare.h"

#include <algorithm>

#include "foundation/letters.h"
#include "foundation/morphology.h"
#include "foundation/string_helpers.h"
#include "passes/lookup/engine_lookups.h"
#include "passes/lookup/language_guard.h"
#include "passes/sentence_driver.h"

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
    // The searched text must not be empty, or i would never advance here. Matches are taken from
    // the left without overlap, so folding "ss" in "sss" replaces the first two letters and keeps
    // the third.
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

// strncmp over the first n bytes, a text ending counting as NUL.
int CompareLeading(std::string_view a, std::string_view b, size_t n) {
  return ByteCompare(a.substr(0, std::min(n, a.size())), b.substr(0, std::min(n, b.size())));
}

std::string Lowered(std::string_view text) {
  std::string copy(text);
  MakeLowerCase(copy);
  return copy;
}

}  // namespace

int CompareHeadwords(const std::string& a, const std::string& b) {
  const int r = ByteCompare(a, b);
  if (r == 0 || IsReverseDirection()) return r;
  if (IsSourceLanguage("GR")) {
    constexpr std::string_view kSharpS = "\xDF";
    if (a.find(kSharpS) != std::string::npos) return CompareFolded(a, b, kSharpS, "ss");
    // Both texts are folded the same way, so "dass" against "da\xDF" becomes "da\xDF" twice and
    // gives 0. Where the texts still differ, the sign is that of the folded spellings.
    if (a.find("ss") != std::string::npos) return CompareFolded(a, b, "ss", kSharpS);
    return r;
  }
  if (IsSourceLanguage("RU")) {
    constexpr std::string_view kYo = "\xB8";
    constexpr std::string_view kYe = "\xE5";
    if (a.find(kYo) != std::string::npos) return CompareFolded(a, b, kYo, kYe);
    if (a.find(kYe) != std::string::npos) return CompareFolded(a, b, kYe, kYo);
  }
  return r;
}

int CompareWordsNoCase(const std::string& a, const std::string& b, int n, int prefix) {
  if (prefix) {
    // With a negative n only the length of a counts, so "cat" matches "cats", but "cats" does not
    // match "cat".
    const size_t length = n < 0 ? a.size() : static_cast<size_t>(n);
    if (CompareLeading(a, b, length) == 0) return 0;
    return CompareLeading(Lowered(a), Lowered(b), length);
  }
  if (CompareHeadwords(a, b) == 0) return 0;
  return CompareHeadwords(Lowered(a), Lowered(b));
}

int CommonPrefixLengthNoCase(const std::string& a, const std::string& b) {
  const std::string x = Lowered(a);
  const std::string y = Lowered(b);
  const size_t limit = std::min(x.size(), y.size());
  size_t count = 0;
  while (count < limit && x[count] == y[count]) ++count;
  return static_cast<int>(count);
}

int CompareWordsLoose(const std::string& a, const std::string& b, int exact) {
  if (exact ? CompareHeadwords(a, b) == 0 : CompareWordsNoCase(a, b, -1, 0) == 0) return 0;
  std::string x(a);
  std::string y(b);
  TrimRightPunctuation(x, 2);
  TrimRightPunctuation(y, 2);
  return CompareHeadwords(x, y);
}

int HasSeparableApostropheS(CTrnEngine* engine, const std::string& word) {
  if (!IsSourceLanguage("EN")) return 0;
  // Three bytes are the least that leave a letter before the "'s".
  if (word.size() < 3 || word.compare(word.size() - 2, 2, "'s") != 0) return 0;
  WordServices* services = GetWordServices(engine);
  if (services == nullptr) return 0;
  s_EntryLookup found;
  services->LookupFirstEntry(word, found);
  // The look-up may stop at a later headword, so finding something proves nothing; only a headword
  // equal to the whole word keeps the "'s" attached.
  return CompareHeadwords(word, found.source) != 0 ? 1 : 0;
}
