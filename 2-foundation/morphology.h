#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

// The active translation pair and the morphology of its languages: a module
// of free functions over globals, set up when a pair is opened and used from
// the user-interface thread only. Results are 16-bit statuses, 1 success.

// ---- Pair and language globals -------------------------------------------

extern std::string g_szLangPair;       // the pair name given to InitMorphology
extern std::string g_szMorphDataFile;  // the packed morphology container
// The last two characters of g_szLangPair ("EN", "GR", ...); "" before set-up.
extern const char* g_pszLangCode;
extern int16_t g_nLangKind;  // 1 EN, 2 GR, 3 RU, 4 FR, 5 SP, 6 IT, 7 other
extern int16_t g_bSlovakTarget;
extern int16_t g_bSourceOnly;
extern int16_t g_bReverseDirection;

// Sub-file numbers per language kind: tables, lexicon, phrase rules.
extern const int16_t g_anMorphSubFiles[24];

// The source language's phrase rules, sorted; each points into `text`.
struct PhraseRuleList {
  std::vector<const char*> rules;
  int16_t count = 0;
  std::vector<char> text;
  // Rules the loader refused (CheckPhraseRule), each with its fault, for
  // the tools to show; they are not in `rules`.
  std::vector<std::string> dropped;
  // The rules came checked and sorted from the builder (its mark held).
  bool storedOrder = false;
  // The rules a key begins (first index, count), kept by the phrase-rule
  // pass: a text asks for the rules of the same words again and again.
  // Valid for `rules` as they stand; SortPhraseRules empties it.
  std::unordered_map<std::string, std::pair<uint32_t, uint32_t>> keyRanges;
};
extern PhraseRuleList g_PhraseRules;

// ---- Table sets ---------------------------------------------------------

// One language's ending table ("ending*tag" strings, each NUL-terminated),
// paradigm lists (two-byte codes, each list ended by a 0 byte) and the
// offset of every paradigm's list. Checked when loaded: every list ends
// inside the table and every code names a string of the ending table.
struct MorphTables {
  std::vector<char> endings;
  std::vector<unsigned char> paradigms;
  std::vector<uint16_t> paradigmIndex;

  bool HasEndings() const { return !endings.empty(); }
  int16_t ParadigmCount() const { return static_cast<int16_t>(paradigmIndex.size()); }
  // Calls fn(ending string) for each ending string of a paradigm, in order;
  // stops when fn returns false. A number outside the table calls nothing.
  template <typename Fn>
  void ForEachEnding(int paradigm, Fn&& fn) const;
};

// Set 1 is the source language, set 2 Czech.
extern MorphTables g_MorphTables[2];
// The set analysis uses: 1 or 2 while a lexicon is open, 0 when none is
// (the source set then serves).
extern int16_t g_nTableSet;
const MorphTables& CurrentTables();

// ---- Lexicon state ------------------------------------------------------

extern int16_t g_nLexiconMode;  // 0 none, 1 Czech, 2 source language
extern int16_t g_bLexiconOpen;
using LexiconKeyFn = uint32_t (*)(const char* text, int length);
extern LexiconKeyFn g_pfnLexiconKey;
// The look-up buffer (kLookupBufferSize bytes and a closing NUL) of the set-up
// pair; nullptr before InitMorphology.
char* MorphLookupBuffer();

// The letters of lexicon order; a lexicon key is a five-digit number of
// base kLexiconLetters + 1 (0 for a missing letter).
inline constexpr int kLexiconLetters = 72;
extern const unsigned char g_szLexiconAlphabet[kLexiconLetters + 1];
// Place of a byte in the lexicon alphabet, counted from 1; 0 outside it.
int LexiconRank(unsigned char ch);

// ---- Interfaces ---------------------------------------------------------

// pairName: a name or path whose last two characters give the source
// language code; dataPath: the packed container with every language's
// sub-files. On any failure everything loaded so far is freed again.
int16_t InitMorphology(std::string_view pairName, std::string_view dataPath, int16_t sourceOnly);
// Why the last InitMorphology or SelectLexicon failed: the part of the
// container and the check.
const std::string& MorphologyError();
int16_t FreeMorphology();
// 1 Czech, 2 the source language (swapped in reverse direction); any other
// value only closes the open lexicon.
int16_t SelectLexicon(int16_t mode);
int16_t GetLexiconMode();
// Reopens the lexicon a GetLexiconMode answer named. That answer counts
// the lexicons as stored, not swapped by the direction as SelectLexicon's
// argument is, so handing it back to SelectLexicon in reverse direction
// would open the other lexicon.
int16_t RestoreLexicon(int16_t savedMode);
void SetReverseDirection(int16_t reverse);
int16_t IsReverseDirection();

inline constexpr int kMaxAnalyzedWord = 550;
inline constexpr int kLookupBufferSize = 4096;
// Writes one line "entry*tag*base,base\n" per lexicon line that produces
// the word into out (always NUL-terminated when capacity > 0). The word
// itself is not changed. Returns the number of lines written.
int16_t AnalyzeWord(std::string_view word, char* out, int capacity);
// Calls visit(line) for each analysis line of the word, without its
// newline, until one call answers true; answers whether one did.
template <typename Visit>
bool AnyAnalysisLine(std::string_view word, Visit visit) {
  std::array<char, 1024> buffer{};
  AnalyzeWord(word, buffer.data(), static_cast<int>(buffer.size()));
  std::string_view lines(buffer.data());
  while (!lines.empty()) {
    const size_t end = lines.find('\n');
    const std::string_view line = lines.substr(0, end);
    lines.remove_prefix(end == std::string_view::npos ? lines.size() : end + 1);
    if (visit(line)) return true;
  }
  return false;
}
// Whether a comma-separated list of base forms ("hrát,hrát se") names the lemma.
inline bool NamesBase(std::string_view bases, std::string_view lemma) {
  while (!bases.empty()) {
    const size_t comma = bases.find(',');
    if (bases.substr(0, comma) == lemma) return true;
    bases.remove_prefix(comma == std::string_view::npos ? bases.size() : comma + 1);
  }
  return false;
}
// Answers of AnalyzeWord are kept per lexicon, table set and word until the
// morphology is set up again or the packed data changes; an answer cut
// short by data that could not be read is not kept. Forgets them all.
void ForgetWordAnalyses();
// Switches keeping them (on by default); tests compare both ways.
void SetWordAnalysisMemoEnabled(bool enabled);
// How many answers are kept before the memo starts again; 0 restores the
// default. For tests of the bound.
void SetWordAnalysisMemoLimit(size_t words);
size_t KeptWordAnalyses();
int16_t GetStemLength(std::string_view word);

// Base-form tag patterns: '*'-separated, '+' matches any one character; a
// longer tag matches when its next character is '^', '#' or '$'.
int16_t TagMatchesPattern(std::string_view tag, std::string_view patterns);
// The same test over a fixed list, sorted once by the patterns' first
// characters: a tag is tried only against the patterns that can fit it.
class TagPatternSet {
 public:
  explicit TagPatternSet(std::string_view patterns);
  TagPatternSet(const TagPatternSet&) = delete;
  TagPatternSet& operator=(const TagPatternSet&) = delete;
  bool Matches(std::string_view tag) const;

 private:
  std::string patterns_;
  // Per first byte of a tag: the patterns that begin with it or with '+',
  // and for '^', '#' and '$' also an empty pattern.
  std::array<std::vector<std::string_view>, 256> byFirst_;
  bool hasEmpty_ = false;
};

uint32_t LexiconKey(const char* text, int length);
// -1, 0 or 1 by lexicon order of the first differing characters; the end of
// a text counts as a character outside the alphabet.
int CompareLexiconText(std::string_view a, std::string_view b);
int CompareLexiconTextExact(std::string_view a, std::string_view b);

// Case-insensitive order in which the first ':' ranks above everything and
// the first '.' just below it, so that a longer pattern sorts first.
int ComparePhraseRules(const char* a, const char* b);
int16_t SortPhraseRules();
// The same order for any list of rules (the builder stores it).
void SortPhraseRuleTexts(std::vector<const char*>& rules);
// The search over the sorted rules: the key against a rule over the shorter
// of their lengths, in the order of ComparePhraseRules, so that a key that
// holds '.' ("mr. ") finds its rules too. 0 when one begins the other.
int ComparePhraseRuleKey(const char* key, const char* rule);
// A rule holds a ':' and, after its token ':', a result whose elements can
// be applied: '+' alone, no '+' after the second element with codes, no '+'
// without an element with codes, closed quotes. On a fault, false with the
// reason.
bool CheckPhraseRule(std::string_view rule, std::string* problem);
// Splits a phrase rule at its blanks; a quoted text stays in its token.
// `closed` (when given) says whether every quote was closed.
std::vector<std::string_view> SplitPhraseRule(std::string_view rule, bool* closed = nullptr);
// The same into `tokens`, replacing what it held: a caller that splits rule
// after rule keeps one vector's room.
void SplitPhraseRule(std::string_view rule, std::vector<std::string_view>& tokens, bool* closed = nullptr);

template <typename Fn>
void MorphTables::ForEachEnding(int paradigm, Fn&& fn) const {
  if (paradigm < 0 || paradigm >= static_cast<int>(paradigmIndex.size())) return;
  for (size_t pos = paradigmIndex[paradigm]; pos + 1 < paradigms.size() && paradigms[pos] != 0; pos += 2) {
    if (paradigms[pos + 1] == 0) return;
    const size_t offset = (paradigms[pos] - 1) + 255 * static_cast<size_t>(paradigms[pos + 1] - 1);
    if (offset >= endings.size()) return;
    const char* start = endings.data() + offset;
    const void* end = std::memchr(start, 0, endings.size() - offset);
    if (end == nullptr) return;
    if (!fn(std::string_view(start, static_cast<const char*>(end) - start))) return;
  }
}
