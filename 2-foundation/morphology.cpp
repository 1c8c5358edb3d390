/*
 * Holds the shared state of the open language pair and the text routines that work with the
 * lexicon and the endings. LexiconRank gives the letter order on which LexiconKey, the comparisons
 * and the search in GetStemLength all depend, so the data they meet must be sorted by that same
 * order. Tags are matched either directly by TagMatchesPattern or through TagPatternSet, which
 * sorts the patterns by first byte beforehand. CurrentTables follows g_nTableSet, so the table set
 * has to be chosen and loaded before stems are measured.
 */
#include "2-foundation/morphology.h"

#include <algorithm>
#include <array>
#include <cstddef>

std::string g_szLangPair;
std::string g_szMorphDataFile;
const char* g_pszLangCode = "";
int16_t g_nLangKind = 0;
int16_t g_bSlovakTarget = 0;
int16_t g_bSourceOnly = 0;
int16_t g_bReverseDirection = 0;

// Kind k uses sub-files 3k, 3k + 1, 3k + 2; kind 7 shares the Czech ones.
const int16_t g_anMorphSubFiles[24] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9, 10, 11,
                                       12, 13, 14, 15, 16, 17, 18, 19, 20, 0, 1,  2};

PhraseRuleList g_PhraseRules;
MorphTables g_MorphTables[2];
int16_t g_nTableSet = 0;
int16_t g_nLexiconMode = 0;
int16_t g_bLexiconOpen = 0;
LexiconKeyFn g_pfnLexiconKey = nullptr;

// The Central European lower-case letters, then µ ß ÿ ¸ and ÷: in code page
// 1251 the last three are я, ё and ч, so that every Russian lower-case
// letter has its place (without ч no word beginning with it could be found
// by its key).
const unsigned char g_szLexiconAlphabet[kLexiconLetters + 1] = {
    0x2D, 0x61, 0xE1, 0xE2, 0xE3, 0xE4, 0xB9, 0x62, 0x63, 0xE8, 0xE6, 0xE7, 0x64, 0xEF, 0xF0,
    0x65, 0xE9, 0xEC, 0xEA, 0xEB, 0x66, 0x67, 0x68, 0x69, 0xED, 0xEE, 0x6A, 0x6B, 0x6C, 0xE5,
    0xBE, 0xB3, 0x6D, 0x6E, 0xF2, 0xF1, 0x6F, 0xF3, 0xF4, 0xF5, 0xF6, 0x70, 0x71, 0x72, 0xE0,
    0xF8, 0x73, 0x9C, 0x9A, 0xBA, 0x74, 0x9D, 0xFE, 0x75, 0xFA, 0xF9, 0xFB, 0xFC, 0x76, 0x77,
    0x78, 0x79, 0xFD, 0x7A, 0x9F, 0x9E, 0xBF, 0xB5, 0xDF, 0xFF, 0xB8, 0xF7, 0x00};

namespace {

// Ranks start at 1 and 0 is left for bytes outside the alphabet: '-' is 1, 'a' is 2, 'b' is 8.
// Capitals are not listed and rank 0, so words must be lowered before they are ranked.
const std::array<unsigned char, 256> kLexiconRanks = [] {
  std::array<unsigned char, 256> ranks{};
  for (int i = kLexiconLetters - 1; i >= 0; --i) ranks[g_szLexiconAlphabet[i]] = static_cast<unsigned char>(i + 1);
  return ranks;
}();

}  // namespace

int LexiconRank(unsigned char ch) { return kLexiconRanks[ch]; }

// Only the value 2 selects the second set; every other value means the first.
const MorphTables& CurrentTables() { return g_MorphTables[g_nTableSet == 2 ? 1 : 0]; }

int16_t GetLexiconMode() { return g_nLexiconMode; }

void SetReverseDirection(int16_t reverse) { g_bReverseDirection = reverse; }

int16_t IsReverseDirection() { return g_bReverseDirection; }

// The word is looked for after the first newline. The key is 0 when the text ends before one is
// found, and also when no letter follows it.
uint32_t LexiconKey(const char* text, int length) {
  int i = 0;
  while (i < length && text[i] != '\n') {
    if (text[i] == '\0') return 0;
    ++i;
  }
  if (i >= length) return 0;
  while (i < length && text[i] != '\0' && LexiconRank(static_cast<unsigned char>(text[i])) == 0) ++i;
  uint32_t key = 0;
  // The first five letters become digits of a number in base kLexiconLetters + 1, so comparing
  // keys compares those letters by rank. With the 72 letters listed above the base is 73, and a
  // word "ab" gives the digits 2, 8, 0, 0, 0, which is 59908618. The largest key is just under 73
  // to the fifth, about 2.07 billion, and fits 32 bits.
  for (int taken = 0; taken < 5; ++taken) {
    int rank = 0;
    if (i < length) rank = LexiconRank(static_cast<unsigned char>(text[i]));
    if (rank != 0)
      ++i;
    else
      i = length;  // the run of letters has ended: the rest are zero digits
    key = key * (kLexiconLetters + 1) + static_cast<uint32_t>(rank);
  }
  return key;
}

// Only the first difference counts, and both the end of a text and an unlisted byte rank 0.
// Different texts can therefore compare equal: "ab" and "ab1" give 0.
int CompareLexiconText(std::string_view a, std::string_view b) {
  const size_t n = std::min(a.size(), b.size());
  size_t i = 0;
  while (i < n && a[i] == b[i]) ++i;
  if (i == a.size() && i == b.size()) return 0;
  const int ra = i < a.size() ? LexiconRank(static_cast<unsigned char>(a[i])) : 0;
  const int rb = i < b.size() ? LexiconRank(static_cast<unsigned char>(b[i])) : 0;
  return ra < rb ? -1 : (ra > rb ? 1 : 0);
}

int CompareLexiconTextExact(std::string_view a, std::string_view b) {
  const int result = CompareLexiconText(a, b);
  if (result != 0) return result;
  // Bytes decide only where the ranks tie, so 0 is left for texts that are identical.
  const int bytes = a.compare(b);  // std::char_traits<char> compares as unsigned char
  return bytes < 0 ? -1 : (bytes > 0 ? 1 : 0);
}

// Patterns are separated by '*', and '+' stands for any one character. The tag counts as ended at
// '^', '#' or '$', so "ab^x" matches "a+" while "abc" does not.
int16_t TagMatchesPattern(std::string_view tag, std::string_view patterns) {
  size_t p = 0;
  for (;;) {
    // Walk the pattern while it fits the tag, then skip what is left of it.
    size_t i = 0;
    while (p < patterns.size() && patterns[p] != '*' && i < tag.size() &&
           (patterns[p] == '+' || patterns[p] == tag[i])) {
      ++p;
      ++i;
    }
    if (p == patterns.size() || patterns[p] == '*') {
      if (i == tag.size() || tag[i] == '^' || tag[i] == '#' || tag[i] == '$') return 1;
    } else {
      while (p < patterns.size() && patterns[p] != '*') ++p;
    }
    if (p == patterns.size()) return 0;
    ++p;
  }
}

TagPatternSet::TagPatternSet(std::string_view patterns) : patterns_(patterns) {
  // The lists keep views into the member copy, not into the caller's text, so patterns_ must stay
  // unchanged as long as they are used.
  const std::string_view all(patterns_);
  size_t start = 0;
  for (;;) {
    const size_t end = std::min(all.find('*', start), all.size());
    const std::string_view pattern = all.substr(start, end - start);
    if (pattern.empty()) {
      // An empty pattern has no first byte to be filed under. It fits an empty tag, noted in
      // hasEmpty_, and a tag that begins with an end mark, hence the three lists.
      hasEmpty_ = true;
      for (const unsigned char mark : {'^', '#', '$'}) byFirst_[mark].push_back(pattern);
    } else if (pattern[0] == '+') {
      // A leading '+' fits every first byte, so the pattern goes into all the lists and Matches
      // needs to look at just one.
      for (auto& list : byFirst_) list.push_back(pattern);
    } else {
      byFirst_[static_cast<unsigned char>(pattern[0])].push_back(pattern);
    }
    // A '*' at the very end leads to one more round, which files an empty pattern, as
    // TagMatchesPattern would see it.
    if (end == all.size()) break;
    start = end + 1;
  }
}

bool TagPatternSet::Matches(std::string_view tag) const {
  if (tag.empty()) return hasEmpty_;
  for (const std::string_view pattern : byFirst_[static_cast<unsigned char>(tag[0])]) {
    if (tag.size() < pattern.size()) continue;
    size_t i = 0;
    while (i < pattern.size() && (pattern[i] == '+' || pattern[i] == tag[i])) ++i;
    if (i < pattern.size()) continue;
    if (i == tag.size() || tag[i] == '^' || tag[i] == '#' || tag[i] == '$') return true;
  }
  return false;
}

int16_t GetStemLength(std::string_view word) {
  const MorphTables& tables = CurrentTables();
  // Without endings the stem is estimated: 10 bytes give 6, and 5 bytes give 3. A word under 3
  // bytes also gets 3, more than its own length.
  if (!tables.HasEndings()) return static_cast<int16_t>(std::max(static_cast<int>(word.size()) - 4, 3));
  const int length = static_cast<int>(std::min(word.find('*'), word.size()));
  if (length <= 1) return static_cast<int16_t>(length);

  // Binary search for the longest ending of the word: the table is sorted
  // by its endings read backwards.
  const char* table = tables.endings.data();
  size_t lo = 0;
  size_t hi = tables.endings.size();
  int best = length;
  for (;;) {
    const size_t mid = (lo + hi) / 2;
    size_t star = mid;
    while (star < hi && table[star] != '*') ++star;
    if (star >= hi) break;
    int i = length - 1;
    std::ptrdiff_t q = static_cast<std::ptrdiff_t>(star) - 1;
    // Compares backwards from the last byte of both. Stopping at i = 1 always leaves the word its
    // first byte as stem.
    while (i >= 1 && q >= 0 && table[q] != '\0' && word[i] == table[q]) {
      --i;
      --q;
    }
    // The shortest stem of all probes is kept: if the last two bytes of a six-byte word match, i
    // stops at 3 and the stem is 4.
    best = std::min(best, i + 1);
    // A range of one byte would give the same middle again, so the search has to stop there.
    if (best < 2 || hi - lo <= 1) break;
    // When the word matched the whole ending, longer endings with the same tail come later in the
    // table, so the search goes right.
    const bool endingDone = q < 0 || table[q] == '\0';
    if (!endingDone && LexiconRank(static_cast<unsigned char>(word[i])) <
                           LexiconRank(static_cast<unsigned char>(table[q]))) {
      hi = mid;
    } else {
      lo = mid;
    }
  }
  return static_cast<int16_t>(std::max(best, 1));
}
