#include <algorithm>
#include <cstring>

#include "2-foundation/letters.h"
#include "2-foundation/morphology.h"
#include "2-foundation/packed_file.h"
#include "2-foundation/phrase_rule_store.h"
#include "2-foundation/sort_utils.h"

namespace {

// Tables and rules are read in pieces the reader's 16-bit length can take.
constexpr int kReadPiece = 32768;
// No language's phrase rules come near this; a larger size is a broken file.
constexpr int32_t kMaxPhraseRuleText = 64 * 1024 * 1024;

std::vector<char> g_pLookupBuffer;
std::string g_szMorphError;

bool Refuse(std::string why) {
  g_szMorphError = std::move(why);
  return false;
}

// Bytes the open sub-file's blocks can hold at most: a size a header claims
// beyond this cannot be read, so nothing is allocated for it.
int64_t SubFileCapacity() {
  int64_t bytes = 0;
  for (int b = 0; b < g_nPackedBlocks; ++b) bytes += int64_t{g_PackedBlocks[static_cast<size_t>(b)].nUnits} * g_nUnitSize;
  return bytes;
}

bool OpenSubFile(int16_t subFile, const char* what) {
  if (OpenPackedSubFile(g_szMorphDataFile, subFile)) return true;
  return Refuse(std::string(what) + " (sub-file " + std::to_string(subFile) + "): " + PackedReadError());
}

bool ReadWhole(int32_t position, size_t length, void* destination) {
  char* out = static_cast<char*>(destination);
  while (length > 0) {
    const int piece = static_cast<int>(std::min<size_t>(length, kReadPiece));
    uint16_t copied = 0;
    if (!ReadPackedData(position, static_cast<uint16_t>(piece), out, &copied) || copied != piece)
      return false;
    position += piece;
    out += piece;
    length -= piece;
  }
  return true;
}

uint16_t ReadUint16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

int32_t ReadInt32(const unsigned char* p) {
  return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
                              (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24));
}

// Every paradigm list must end inside its table and every code must name
// the start of an "ending*tag" string, so that look-ups never leave the
// tables whatever the file holds.
// The failed check, or nullptr when the tables are sound.
const char* TablesFault(const MorphTables& tables) {
  const std::vector<char>& endings = tables.endings;
  if (!endings.empty() && endings.back() != '\0') return "the ending table does not end with a NUL";
  // The paradigms share their endings: each ending is checked once.
  std::vector<unsigned char> endingSound(endings.size(), 0);
  for (uint16_t offset : tables.paradigmIndex) {
    size_t pos = offset;
    for (;;) {
      if (pos >= tables.paradigms.size()) return "a paradigm list runs past the paradigm table";
      if (tables.paradigms[pos] == 0) break;
      if (pos + 1 >= tables.paradigms.size() || tables.paradigms[pos + 1] == 0)
        return "a paradigm code has a zero byte";
      const size_t code =
          (tables.paradigms[pos] - 1) + 255 * static_cast<size_t>(tables.paradigms[pos + 1] - 1);
      if (code >= endings.size()) return "a paradigm code lies past the ending table";
      if (!endingSound[code]) {
        if (code > 0 && endings[code - 1] != '\0') return "a paradigm code points inside an ending";
        if (std::strchr(endings.data() + code, '*') == nullptr) return "an ending has no tag";
        endingSound[code] = 1;
      }
      pos += 2;
    }
  }
  return nullptr;
}

bool LoadTables(int16_t subFile, MorphTables& tables) {
  const std::string what = subFile == 0 ? "the Czech tables" : "the source language's tables";
  if (!OpenSubFile(subFile, what.c_str())) return false;
  unsigned char header[6] = {};
  bool ok = ReadWhole(0, sizeof header, header);
  if (!ok) Refuse(what + ": the header cannot be read");
  const int16_t count = static_cast<int16_t>(ReadUint16(header + 4));
  if (ok && count < 0) ok = Refuse(what + ": a negative paradigm count");
  if (ok && 6 + int64_t{ReadUint16(header)} + ReadUint16(header + 2) + 2 * int64_t{count} > SubFileCapacity())
    ok = Refuse(what + ": the header claims more bytes than the sub-file holds");
  if (ok) {
    tables.endings.assign(ReadUint16(header), '\0');
    tables.paradigms.assign(ReadUint16(header + 2), 0);
    {
      tables.paradigmIndex.assign(count, 0);
      std::vector<unsigned char> index(count * 2u);
      const int32_t endingsAt = 6;
      const int32_t paradigmsAt = endingsAt + static_cast<int32_t>(tables.endings.size());
      const int32_t indexAt = paradigmsAt + static_cast<int32_t>(tables.paradigms.size());
      ok = ReadWhole(endingsAt, tables.endings.size(), tables.endings.data()) &&
           ReadWhole(paradigmsAt, tables.paradigms.size(), tables.paradigms.data()) &&
           ReadWhole(indexAt, index.size(), index.data());
      if (!ok) Refuse(what + ": the tables end early");
      for (int i = 0; ok && i < count; ++i) tables.paradigmIndex[i] = ReadUint16(index.data() + 2 * i);
    }
  }
  ClosePackedFile();
  if (ok) {
    if (const char* fault = TablesFault(tables)) ok = Refuse(what + ": " + fault);
  }
  return ok;
}

bool LoadPhraseRules(int16_t subFile) {
  if (!OpenSubFile(subFile, "the phrase rules")) return false;
  unsigned char header[6] = {};
  bool ok = ReadWhole(0, sizeof header, header);
  if (!ok) Refuse("the phrase rules: the header cannot be read");
  const int16_t count = static_cast<int16_t>(ReadUint16(header));
  const int32_t size = ReadInt32(header + 2);
  if (ok && count > 0) {
    ok = size > 0 && size <= kMaxPhraseRuleText;
    if (!ok) Refuse("the phrase rules: a text size of " + std::to_string(size) + " bytes");
    const int64_t markAt = 6 + 4 * int64_t{count} + size;
    if (ok && markAt > SubFileCapacity())
      ok = Refuse("the phrase rules: the header claims more bytes than the sub-file holds");
    std::vector<unsigned char> offsets;
    if (ok) {
      offsets.resize(4u * count);
      g_PhraseRules.text.assign(static_cast<size_t>(size) + 1, '\0');  // a NUL closes the last rule
      ok = ReadWhole(6, offsets.size(), offsets.data()) &&
           ReadWhole(6 + static_cast<int32_t>(offsets.size()), static_cast<size_t>(size),
                     g_PhraseRules.text.data());
    }
    if (!ok && g_szMorphError.empty()) Refuse("the phrase rules end early");
    // The builder's mark spares checking and sorting every rule at each
    // open; without it, or when it does not fit the bytes, both are done.
    unsigned char mark[kStoredRuleMarkBytes] = {};
    const bool stored = ok && markAt + int64_t{sizeof mark} <= SubFileCapacity() &&
                        ReadWhole(static_cast<int32_t>(markAt), sizeof mark, mark) &&
                        HoldsStoredRuleMark(header, offsets.data(), offsets.size(), g_PhraseRules.text.data(),
                                            static_cast<size_t>(size), mark);
    if (ok) g_PhraseRules.rules.reserve(static_cast<size_t>(count));
    for (int i = 0; ok && i < count; ++i) {
      const int32_t offset = ReadInt32(offsets.data() + 4 * i);
      ok = offset >= 0 && offset < size;
      if (!ok) {
        Refuse("the phrase rules: rule " + std::to_string(i) + " starts outside the text");
        break;
      }
      const char* rule = g_PhraseRules.text.data() + offset;
      std::string problem;
      if (stored || CheckPhraseRule(rule, &problem)) {
        g_PhraseRules.rules.push_back(rule);
      } else {
        g_PhraseRules.dropped.push_back(std::string(rule) + ": " + problem);
      }
    }
    if (ok) {
      g_PhraseRules.count = static_cast<int16_t>(g_PhraseRules.rules.size());
      g_PhraseRules.storedOrder = stored;
      if (!stored) SortPhraseRules();
    }
  } else if (ok && count < 0) {
    ok = Refuse("the phrase rules: a negative rule count");
  }
  ClosePackedFile();
  return ok;
}

int16_t LangKindOf(const char* code) {
  static const char* const kCodes[] = {"EN", "GR", "RU", "FR", "SP", "IT"};
  for (int16_t k = 0; k < 6; ++k) {
    const char* c = kCodes[k];
    if (code[0] != '\0' && (code[0] & 0xDF) == c[0] && (code[1] & 0xDF) == c[1] && code[2] == '\0')
      return static_cast<int16_t>(k + 1);
  }
  return 7;
}

void CloseLexicon() {
  if (g_bLexiconOpen) ClosePackedFile();
  g_pfnLexiconKey = nullptr;
  g_bLexiconOpen = 0;
  g_nTableSet = 0;
  g_nLexiconMode = 0;
}

unsigned char FoldRuleChar(unsigned char ch) { return static_cast<unsigned char>(ToLowerLetter(ch, 0)); }

// A rule's character as the rules sort: case folded, but the rule's first
// ':' ranks as FF and its first '.' as FE.
unsigned char RuleSortChar(char ch, bool& colonSeen, bool& dotSeen) {
  if (ch == ':' && !colonSeen) {
    colonSeen = true;
    return 0xFF;
  }
  if (ch == '.' && !dotSeen) {
    dotSeen = true;
    return 0xFE;
  }
  return FoldRuleChar(static_cast<unsigned char>(ch));
}

}  // namespace

const std::string& MorphologyError() { return g_szMorphError; }

char* MorphLookupBuffer() { return g_pLookupBuffer.empty() ? nullptr : g_pLookupBuffer.data(); }

int16_t InitMorphology(std::string_view pairName, std::string_view dataPath, int16_t sourceOnly) {
  FreeMorphology();
  g_szMorphError.clear();
  g_bSourceOnly = sourceOnly;
  g_szLangPair.assign(pairName);
  g_szMorphDataFile.assign(dataPath);
  g_pszLangCode = g_szLangPair.c_str() + (g_szLangPair.size() >= 2 ? g_szLangPair.size() - 2 : 0);
  g_nLangKind = LangKindOf(g_pszLangCode);
  const size_t pathLength = g_szMorphDataFile.size();
  g_bSlovakTarget = pathLength >= 2 && (g_szMorphDataFile[pathLength - 2] & 0xDF) == 'S' &&
                    (g_szMorphDataFile[pathLength - 1] & 0xDF) == 'K';
  g_pLookupBuffer.assign(kLookupBufferSize + 1, '\0');

  const int kind = g_nLangKind;
  bool ok = LoadTables(g_anMorphSubFiles[kind * 3], g_MorphTables[0]);
  if (ok && !sourceOnly) {
    ok = LoadPhraseRules(g_anMorphSubFiles[kind * 3 + 2]) && LoadTables(0, g_MorphTables[1]);
  }
  if (!ok) {
    // Leave nothing half set: the pair is as if never opened.
    FreeMorphology();
    return 0;
  }
  g_nLexiconMode = 0;
  return 1;
}

int16_t FreeMorphology() {
  CloseLexicon();
  ForgetWordAnalyses();
  for (MorphTables& tables : g_MorphTables) tables = MorphTables();
  g_PhraseRules = PhraseRuleList();
  std::vector<char>().swap(g_pLookupBuffer);
  g_szLangPair.clear();
  g_szMorphDataFile.clear();
  g_pszLangCode = "";
  g_nLangKind = 0;
  g_bSlovakTarget = 0;
  g_bSourceOnly = 0;
  return 1;
}

int16_t SelectLexicon(int16_t mode) {
  if (g_bReverseDirection) {
    if (mode == 1)
      mode = 2;
    else if (mode == 2)
      mode = 1;
  }
  if (mode == g_nLexiconMode) return 1;
  CloseLexicon();
  if (mode != 1 && mode != 2) return 1;
  if (g_szMorphDataFile.empty()) return 0;
  const int16_t subFile = mode == 2 ? g_anMorphSubFiles[g_nLangKind * 3 + 1] : 1;
  if (!OpenSubFile(subFile, mode == 2 ? "the source language's lexicon" : "the Czech lexicon")) return 0;
  g_nTableSet = mode == 2 ? 1 : 2;
  g_pfnLexiconKey = LexiconKey;
  g_bLexiconOpen = 1;
  g_nLexiconMode = mode;
  return 1;
}

int16_t RestoreLexicon(int16_t savedMode) {
  // SelectLexicon swaps again what is swapped here.
  if (g_bReverseDirection && (savedMode == 1 || savedMode == 2))
    savedMode = static_cast<int16_t>(3 - savedMode);
  return SelectLexicon(savedMode);
}

int ComparePhraseRules(const char* a, const char* b) {
  bool colonA = false, dotA = false, colonB = false, dotB = false;
  for (;; ++a, ++b) {
    const unsigned char ca = RuleSortChar(*a, colonA, dotA);
    const unsigned char cb = RuleSortChar(*b, colonB, dotB);
    if (ca != cb) return ca < cb ? -1 : 1;
    if (*a == '\0') return 0;
  }
}

int ComparePhraseRuleKey(const char* key, const char* rule) {
  bool colonA = false, dotA = false, colonB = false, dotB = false;
  for (;; ++key, ++rule) {
    if (*key == '\0' || *rule == '\0') return 0;
    const unsigned char ca = RuleSortChar(*key, colonA, dotA);
    const unsigned char cb = RuleSortChar(*rule, colonB, dotB);
    if (ca != cb) return ca < cb ? -1 : 1;
  }
}

std::vector<std::string_view> SplitPhraseRule(std::string_view rule, bool* closed) {
  std::vector<std::string_view> tokens;
  SplitPhraseRule(rule, tokens, closed);
  return tokens;
}

void SplitPhraseRule(std::string_view rule, std::vector<std::string_view>& tokens, bool* closed) {
  tokens.clear();
  if (closed != nullptr) *closed = true;
  size_t i = 0;
  while (i < rule.size()) {
    if (rule[i] == ' ') {
      ++i;
      continue;
    }
    const size_t start = i;
    bool quoted = false;
    while (i < rule.size() && (quoted || rule[i] != ' ')) {
      if (rule[i] == '"') quoted = !quoted;
      ++i;
    }
    if (quoted && closed != nullptr) *closed = false;
    tokens.push_back(rule.substr(start, i - start));
  }
}

namespace {

// An element carries codes when letters follow its '.', '-', '*' or
// closing quote, or when it is codes alone.
bool HasCodes(std::string_view element) {
  if (element.empty() || element == "+") return false;
  size_t at = 0;
  if (element[0] == '"') {
    at = element.find('"', 1);
    at = at == std::string_view::npos ? element.size() : at + 1;
    if (at < element.size() && element[at] == '-') ++at;
  } else if (element[0] == '.' || element[0] == '-' || element[0] == '*') {
    at = 1;
  }
  return at < element.size();
}

}  // namespace

bool CheckPhraseRule(std::string_view rule, std::string* problem) {
  auto fail = [problem](const char* why) {
    if (problem != nullptr) *problem = why;
    return false;
  };
  if (rule.find(':') == std::string_view::npos) return fail("no ':'");
  // A blank inside quotes joins its token, so every quote but the last
  // closes within its token: the rule is closed when its quotes pair up.
  if (std::count(rule.begin(), rule.end(), '"') % 2 != 0) return fail("a quote is not closed");
  // The tokens are read in place, not listed: every rule is checked each
  // time a pair opens. Without the token ':' the rule never matches;
  // nothing of it is applied.
  bool afterColon = false;
  int withCodes = 0;
  int merges = 0;
  for (size_t i = 0; i < rule.size();) {
    if (rule[i] == ' ') {
      ++i;
      continue;
    }
    const size_t start = i;
    for (bool quoted = false; i < rule.size() && (quoted || rule[i] != ' '); ++i)
      if (rule[i] == '"') quoted = !quoted;
    const std::string_view element = rule.substr(start, i - start);
    if (!afterColon) {
      afterColon = element == ":";
      continue;
    }
    if (element[0] == '+') {
      if (element.size() != 1) return fail("'+' with characters after it");
      if (withCodes >= 2) return fail("'+' after the second element with codes");
      ++merges;
    } else if (HasCodes(element)) {
      ++withCodes;
    }
  }
  if (merges > 0 && withCodes == 0) return fail("'+' without an element with codes");
  return true;
}

namespace {

// A rule as ComparePhraseRules sees it: each character folded, the first
// ':' and '.' raised above every letter, and the closing NUL (which no other
// character folds to) kept, so that comparing two keys byte by byte up to the
// shorter one's NUL answers as ComparePhraseRules does.
struct FoldedRule {
  const char* rule;
  const unsigned char* key;
  size_t size;  // the key's bytes with its NUL
};

int CompareFoldedRules(const void* a, const void* b) {
  const auto& x = *static_cast<const FoldedRule*>(a);
  const auto& y = *static_cast<const FoldedRule*>(b);
  const int c = std::memcmp(x.key, y.key, std::min(x.size, y.size));
  return c < 0 ? -1 : c > 0 ? 1 : 0;
}

}  // namespace

void SortPhraseRuleTexts(std::vector<const char*>& rules) {
  // Folded once per rule rather than twice per comparison; the same sort
  // meets the same answers, so the order is the one ComparePhraseRules gives.
  std::vector<unsigned char> keys;
  std::vector<size_t> starts;
  starts.reserve(rules.size() + 1);
  for (const char* rule : rules) {
    starts.push_back(keys.size());
    bool colon = false, dot = false;
    for (const char* c = rule;; ++c) {
      keys.push_back(RuleSortChar(*c, colon, dot));
      if (*c == '\0') break;
    }
  }
  starts.push_back(keys.size());
  std::vector<FoldedRule> items(rules.size());
  for (size_t i = 0; i < rules.size(); ++i)
    items[i] = FoldedRule{rules[i], keys.data() + starts[i], starts[i + 1] - starts[i]};
  QuickSortIterative(items.data(), static_cast<std::ptrdiff_t>(items.size()), sizeof(FoldedRule),
                     CompareFoldedRules);
  for (size_t i = 0; i < items.size(); ++i) rules[i] = items[i].rule;
}

int16_t SortPhraseRules() {
  g_PhraseRules.keyRanges.clear();
  SortPhraseRuleTexts(g_PhraseRules.rules);
  return 1;
}
