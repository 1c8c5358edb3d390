#include <array>
#include <string>
#include <string_view>

#include "2-foundation/letters.h"
#include "2-foundation/morphology.h"
#include "2-foundation/string_helpers.h"
#include "4-translation/passes/driver/char_sets.h"
#include "4-translation/passes/english/czech_plural_nouns.h"
#include "4-translation/passes/lookup/engine_lookups.h"
#include "4-translation/passes/lookup/language_guard.h"
#include "4-translation/passes/lookup/word_compare.h"
#include "4-translation/passes/lookup/word_tests.h"
#include "4-translation/phrase/phrase.h"

namespace {

constexpr std::string_view kPunctuation = ".,;:!?()#$%^&*_+-=|\\{}[]\"<>/";
constexpr std::string_view kNumberChars = "0123456789+-.";
// Letters that begin a word (code page 1250), then the bytes 0xFF and 0xB8:
// the split test's characters without its digits and '$'.
constexpr std::string_view kWordLetters = kSplitWordChars.substr(11);

// The rank of each byte in an order of characters (1 for the first), 0
// for bytes outside it: a text is read once for the first of the order it
// holds, and a byte is told in or out of a set by one read.
using PreparationRanks = std::array<unsigned char, 256>;
constexpr PreparationRanks PreparationRanksOf(std::string_view order) {
  PreparationRanks ranks{};
  for (size_t i = 0; i < order.size(); ++i)
    ranks[static_cast<unsigned char>(order[i])] = static_cast<unsigned char>(i + 1);
  return ranks;
}

// The letter of ORDER (ranked by RANKS) that comes first in that order
// among the letters of TEXT; 0 when TEXT holds none of them.
char PreparationFirstOfOrderIn(std::string_view text, std::string_view order, const PreparationRanks& ranks) {
  unsigned best = 0;
  for (const char ch : text) {
    const unsigned rank = ranks[static_cast<unsigned char>(ch)];
    if (rank != 0 && (best == 0 || rank < best)) best = rank;
  }
  return best == 0 ? 0 : order[best - 1];
}

constexpr PreparationRanks kWordLetterRanks = PreparationRanksOf(kWordLetters);
constexpr PreparationRanks kNumberCharRanks = PreparationRanksOf(kNumberChars);

// The letters that make a name's class after a '#' ("#I", "#O", ...).
constexpr std::string_view kNameMarkerLetters = "IOHMKNSDPBTEC";

bool PreparationHasNameMarker(std::string_view clen) {
  for (size_t at = clen.find('#'); at != std::string_view::npos && at + 1 < clen.size();
       at = clen.find('#', at + 1)) {
    if (kNameMarkerLetters.find(clen[at + 1]) != std::string_view::npos) return true;
  }
  return false;
}

bool HasCharIn(std::string_view text, char ch) { return text.find(ch) != std::string_view::npos; }

// A word's first letter that the lexicon may know; the Russian "ч" (byte F7
// of code page 1251) is one, outside the split test's letters.
bool IsWordInitial(unsigned char initial, int russianFlag) {
  const unsigned char lower = ToLowerLetter(initial, russianFlag);
  return kWordLetterRanks[ToLowerLetter(initial, 0)] != 0 || (russianFlag != 0 && lower == 0xF7);
}

// A German word written all in capitals ("DATEI", "BEFEHL"): at least three
// letters, so that short abbreviations stay as written.
bool IsAllCapitalWord(std::string_view word, int flag) {
  if (word.size() < 3) return false;
  for (char ch : word) {
    if (!IsUpperLetter(static_cast<unsigned char>(ch), flag)) return false;
  }
  return true;
}

bool AllNumberChars(std::string_view text) {
  for (char ch : text) {
    if (kNumberCharRanks[static_cast<unsigned char>(ch)] == 0) return false;
  }
  return true;
}

void SetSingle(CFeatureSet& set, uint32_t value) {
  set.RemoveAll();
  set.Add(value);
}

// The first class letter of the table found in the classes decides.
void ApplyClassFeatures(CFeatureSet& set, std::string_view clen, bool english) {
  static constexpr std::string_view kOrder = "ABCHIJNOPQTUWYZ";
  static constexpr PreparationRanks kRanks = PreparationRanksOf(kOrder);
  const char letter = PreparationFirstOfOrderIn(clen, kOrder, kRanks);
  switch (letter) {
    case 'A':
    case 'Z':
      if (!set.HasBits(1)) SetSingle(set, 1);
      break;
    case 'B':
      if (!set.HasBits(2)) SetSingle(set, 2);
      break;
    case 'C': {
      uint32_t v = 0;
      if (HasCharIn(clen, '~')) {
        v = 0x800000;
      } else if (HasCharIn(clen, ';')) {
        v = 0x20000000;
      } else if (HasCharIn(clen, '\'')) {
        v = 0x8000000;
      } else if (HasCharIn(clen, ':')) {
        v = 0x2000000;
      }
      if (!set.HasBits(0x10) || v != 0) SetSingle(set, v + 0x10);
      break;
    }
    case 'J':
      SetSingle(set, 0x80);
      break;
    case 'N':
      SetSingle(set, 8);
      break;
    case 'P':
      SetSingle(set, 0x20);
      break;
    case 'U':
      if (!set.HasBits(4)) SetSingle(set, 4);
      break;
    default: {
      // Persons and names; for English the pronoun substitute gives them.
      static constexpr std::array<std::pair<char, uint32_t>, 6> kPersons = {
          {{'H', 0x20A01}, {'I', 0x24201}, {'O', 0x22201}, {'Q', 0x8201}, {'T', 0x20401}, {'W', 0x8401}}};
      if (english) break;
      if (letter == 'Y') SetSingle(set, 0x10201);
      for (const auto& [ch, value] : kPersons) {
        if (ch == letter) SetSingle(set, value);
      }
      break;
    }
  }
}

void ApplyNumber(CFeatureSet& set, int16_t number) {
  if (number == 2) {
    if (set.HasBits(0x400)) return;
    if (set.HasBits(0x200)) {
      set.ReplaceBits(0x200, 0x400);
    } else if (set.HasBits(1)) {
      set.ReplaceBits(1, 0x401);
    } else if (set.HasBits(2)) {
      set.ReplaceBits(2, 0x402);
    } else {
      SetSingle(set, 0x401);
    }
  } else if (number == 1) {
    if (set.HasBits(0x200)) return;
    if (set.HasBits(0x400)) {
      set.ReplaceBits(0x400, 0x200);
    } else if (set.HasBits(1)) {
      set.ReplaceBits(1, 0x201);
    } else if (set.HasBits(2)) {
      set.ReplaceBits(2, 0x202);
    } else {
      SetSingle(set, 0x201);
    }
  }
}

// Codes 1 onwards by falling similarity to code 0; equal values keep their order.
void SortCodesBySimilarity(std::array<std::string, CPhrase::kCodeCount>& codes,
                           std::array<int, CPhrase::kCodeCount>& codeScores, int count) {
  for (int k = 0; k < count; ++k) codeScores[k] = WordSimilarity(codes[0], codes[k]);
  for (int a = 1; a + 1 < count; ++a) {
    for (int b = a + 1; b < count; ++b) {
      if (codeScores[b] > codeScores[a]) {
        std::swap(codes[a], codes[b]);
        std::swap(codeScores[a], codeScores[b]);
      }
    }
  }
}

}  // namespace

// Capitals say nothing of a German word's case: the capitalised noun is
// looked up first, then the small-letter word, each with its lemmas; the
// word as written stays code 0 and keeps its capitals in the translation.
void CPhrase::AddCaseFoldedCodes(int first) {
  const int flag = SourceLetterFlag();
  std::string lower = codes[0];
  ToLowerLetters(lower.data(), flag);
  std::string capitalised = lower;
  capitalised[0] = codes[0][0];
  for (const std::string& form : {capitalised, lower}) {
    int free = GetCodeCount();
    bool known = false;
    for (int c = 0; c < free; ++c) known = known || codes[c] == form;
    if (known || free >= kCodeCount) continue;
    codes[free] = form;
    if (free + 1 < kCodeCount) AddLemmas(free, first);
  }
}

// The old spelling wrote "ß" where the current one writes "ss" after a
// short vowel ("muß", "daß", "läßt"): the dictionary and the
// morphology list the current spelling, so it follows the word as written.
void CPhrase::AddReformedSpelling(int first) {
  if (codes[0].find('\xDF') == std::string::npos) return;
  std::string current;
  for (char c : codes[0]) current += c == '\xDF' ? std::string("ss") : std::string(1, c);
  const int free = GetCodeCount();
  for (int c = 0; c < free; ++c)
    if (codes[c] == current) return;
  if (free >= kCodeCount) return;
  codes[free] = current;
  if (free + 1 < kCodeCount) AddLemmas(free, first);
}

void CPhrase::PrepareForParse(int first, int plain, int mode) {
  const bool english = IsSourceLanguage("EN");
  const int flag = SourceLetterFlag();
  WordServices* services = GetWordServices(owner);

  s_EntryLookup entry;
  entry.type = " ";
  entry.clen = " ";
  if (services != nullptr) services->LookupFirstEntry(codes[0], entry);
  std::string clen = entry.clen;
  if (mode == 0) {
    if (CompareHeadwords(codes[0], entry.source) != 0) clen = " ";
    AddVariant(codes[0], 20000, 0, entry.type, clen);
  } else if (parseInfo.tags.empty() || parseInfo.tags[0].find(">N") == std::string::npos) {
    clen.clear();
    if (GetVariantCount() > 0) {
      const CTextItem item = items.GetAt(1);
      clen = item.classes;
      SetItem(1, item.text, item.score, item.record, item.sourceText, clen);
    }
    features.RemoveAll();
  }

  // Punctuation and numbers are frozen as written.
  if ((codes[0].size() == 1 && HasCharIn(kPunctuation, codes[0][0])) || AllNumberChars(codes[0])) piece = 0;
  if (piece == 0) {
    fixed = 1;
    return;
  }

  int16_t number = 0;
  const unsigned char initial = static_cast<unsigned char>(codes[0][0]);
  if (IsWordInitial(initial, flag) && initial != '-' && plain) {
    pendingCode.clear();
    std::string lower = codes[0];
    MakeLowerCase(lower);
    if (lower.size() > 1 && lower.back() == '.') lower.pop_back();
    auto substitute = [this](const std::string& text) {
      pendingCode = codes[0];
      ClearCodes();
      codes[0] = text;
    };
    if (lower == "mr" || lower == "miss" || lower == "mrs") {
      substitute(codes[0]);
    } else {
      std::string text;
      bool substituted = false;
      if (services != nullptr && services->LookupNumberList(1, codes[0], text, number) && !text.empty()) {
        substitute(text);
        kind = 4;
        substituted = true;
      } else {
        std::string bare = codes[0];
        TrimRightPunctuation(bare, 2);
        // Only its first byte is read: the analysis writes its own end.
        std::array<char, 1024> analysis;
        analysis[0] = '\0';
        AnalyzeWord(bare, analysis.data(), static_cast<int>(analysis.size()));
        text.clear();
        if (analysis[0] == '\0' && services != nullptr && services->LookupEndingList(1, codes[0], text) &&
            !text.empty()) {
          substitute(text);
          kind = 4;
          substituted = true;
        }
      }
      if (!substituted) {
        kind = static_cast<int16_t>(kind | 8);
        if ((kind & 1) != 0 && PreparationHasNameMarker(clen)) kind = 2;
      }
      AddLemmas(0, first);
      // A German or Russian word in capitals ("ФАЙЛОМ", a placeholder in a
      // command's help) is read through its small letters too.
      if ((IsSourceLanguage("GR") || IsSourceLanguage("RU")) && pendingCode.empty() &&
          IsAllCapitalWord(codes[0], flag))
        AddCaseFoldedCodes(first);
      if (IsSourceLanguage("GR") && pendingCode.empty()) AddReformedSpelling(first);
    }
    if (!pendingCode.empty()) {
      const std::string word = pendingCode;
      ClearCodes();
      codes[0] = word;
    }
    if (english) {
      pendingCode.clear();
      // The first of the letters, in this order, that the classes hold.
      static constexpr std::string_view kPronounLetters = "HIOQTW";
      static constexpr PreparationRanks kPronounRanks = PreparationRanksOf(kPronounLetters);
      static constexpr const char* kPronouns[] = {"he", "it", "she", "I", "they", "we"};
      if (const char letter = PreparationFirstOfOrderIn(clen, kPronounLetters, kPronounRanks); letter != 0) {
        substitute(kPronouns[kPronounLetters.find(letter)]);
        AddLemmas(0, first);
      }
    }
  }

  if (IsSourceLanguage("GR") && EqualsNoCase(codes[0], "nicht")) features.Add(0x100);

  if (!codes[0].empty() && IsUpperLetter(static_cast<unsigned char>(codes[0][0]), flag)) {
    std::string lower = codes[0];
    ToLowerLetters(lower.data(), flag);
    for (int k = 1; k < kCodeCount; ++k) {
      if (codes[k].empty()) {
        codes[k] = lower;
        break;
      }
      if (CompareHeadwords(codes[k], lower) == 0) break;
    }
  }

  SortCodesBySimilarity(codes, codeScores, GetCodeCount());

  if (!clen.empty()) ApplyClassFeatures(features, clen, english);
  // "information", "news": singular in English, plural in the Czech sentence.
  if (english && !g_bReverseDirection && IsPluralInCzech(codes[0])) number = 2;
  ApplyNumber(features, number);
}
