/*
 * Answers letter and case questions about single bytes by indexing 256-entry tables that the
 * compiler fills from the alphabet strings, so a test or case change costs one lookup per byte.
 * Two families of tables stand side by side: alphabets, chosen on each call through LangTable, and
 * case pairs, chosen by pair number or through the process-wide g_selectedPair. SelectCaseAlphabet
 * has to run before the functions that use the selected pair, or they answer from the default one.
 * LowerLangInitial and IsVowelChar belong to that group too, although the first also takes a
 * language index. The functions at the end turn pair names and codes into language numbers and
 * work without the tables.
 */
#include "2-foundation/letters.h"

#include <array>
#include <atomic>
#include <cstdint>

#include "2-foundation/letter_tables.h"
#include "2-foundation/string_table.h"

namespace {

// Bits rather than plain values, because one byte can carry two of them: a true capital has kUpper
// and kCapital, while a symbol lying between the two halves of an alphabet has kCapital alone.
enum : std::uint8_t { kUpper = 1, kLower = 2, kCapital = 4 };

// Everything one alphabet says about each byte, worked out once when the
// program is compiled: letter class and the case partner.
struct AlphabetMaps {
  std::array<std::uint8_t, 256> cls{};
  std::array<unsigned char, 256> upper{};
  std::array<unsigned char, 256> lower{};
};

// The size counts the closing NUL of the string, and i + 1 < size leaves it out of the search.
// When a byte occurs twice the first place wins, which the pairing in BuildAlphabet relies on.
constexpr int FirstPosition(const unsigned char* table, std::size_t size, unsigned char ch) {
  for (std::size_t i = 0; i + 1 < size; ++i)
    if (table[i] == ch) return static_cast<int>(i);
  return -1;
}

constexpr bool IsChMarker(unsigned char ch) { return ch == 0x01 || ch == 0x02; }

// The capitals run from firstCap to lastCap, the lower-case letters from
// firstLow to lastLow. Lower-case letters in noCapital (ß, ÿ) have no capital
// in the table: they are skipped when the halves are paired, so that the
// letters after them keep their true partners; ß upper-cases to S.
template <std::size_t N>
constexpr AlphabetMaps BuildAlphabet(const unsigned char (&table)[N], unsigned char firstCap,
                                     unsigned char lastCap, unsigned char firstLow, unsigned char lastLow,
                                     const unsigned char* noCapital) {
  AlphabetMaps maps;
  // Every byte starts as its own partner, so digits, symbols and letters without a counterpart
  // pass through a case change untouched.
  for (int b = 0; b < 256; ++b) maps.upper[b] = maps.lower[b] = static_cast<unsigned char>(b);
  // The halves are bounded by places in the table, not by byte values: accented letters stand
  // among the plain ones in the table, though their codes are far from 'A'..'Z'.
  const int capFrom = FirstPosition(table, N, firstCap);
  const int capTo = FirstPosition(table, N, lastCap);
  const int lowFrom = FirstPosition(table, N, firstLow);
  const int lowTo = FirstPosition(table, N, lastLow);
  for (int b = 1; b < 256; ++b) {
    const unsigned char ch = static_cast<unsigned char>(b);
    const int p = FirstPosition(table, N, ch);
    if (p < 0 || IsChMarker(ch)) continue;
    if (p >= capFrom && p <= capTo) maps.cls[b] |= kUpper;
    if (p >= lowFrom && p <= lowTo) maps.cls[b] |= kLower;
    // The upper bound is lowFrom, not capTo, so whatever the table holds between the last capital
    // and the first small letter counts here but gets no kUpper.
    if (p >= capFrom && p < lowFrom) maps.cls[b] |= kCapital;
  }
  auto skipped = [noCapital](unsigned char ch) {
    for (const unsigned char* s = noCapital; *s; ++s)
      if (*s == ch) return true;
    return false;
  };
  int low = lowFrom;
  // Two positions move in step through the halves. At a letter listed in noCapital only low moves
  // on, so cap waits and is then paired with the next small letter.
  for (int cap = capFrom; cap <= capTo; ++cap, ++low) {
    while (low <= lowTo && skipped(table[low])) ++low;
    // Once the small letters run out, the remaining capitals keep themselves as partner.
    if (low > lowTo) break;
    const unsigned char capital = table[cap];
    const unsigned char small = table[low];
    // The loop header still advances both positions, so a marker uses up its place in each half
    // and the letters behind it stay aligned.
    if (IsChMarker(capital) || IsChMarker(small)) continue;
    // Only a letter's first occurrence gives its partner.
    if (FirstPosition(table, N, capital) == cap) maps.lower[capital] = small;
    if (FirstPosition(table, N, small) == low) maps.upper[small] = capital;
  }
  // ß was skipped in the pairing, so its capital is set by hand. The change goes one way: no other
  // byte lowers to ß, and upper-casing a text and lowering it again does not bring it back.
  if (skipped(0xDF) && (maps.cls[0xDF] & kLower)) maps.upper[0xDF] = 'S';
  return maps;
}

// Zero-terminated lists for the noCapital argument; kNone is just the terminator, so the search in
// it ends at once.
constexpr unsigned char kNone[] = {0};
constexpr unsigned char kSharpS[] = {0xDF, 0};
constexpr unsigned char kSharpSAndYDiaeresis[] = {0xDF, 0xFF, 0};

constexpr AlphabetMaps kCzech = BuildAlphabet(g_szAlphabetCzech, 'A', 0x8E, 'a', 0x9E, kNone);
constexpr AlphabetMaps kGerman = BuildAlphabet(g_szAlphabetGerman, 'A', 0x8E, 'a', 0x9E, kSharpS);
constexpr AlphabetMaps kWestern =
    BuildAlphabet(g_szAlphabetWestern, 'A', 'Z', 'a', 'z', kSharpSAndYDiaeresis);
// In this alphabet 0xDF and 0xFF are the ordinary letters Я and я, so nothing may be skipped as in
// the German and Western tables.
constexpr AlphabetMaps kCyrillic = BuildAlphabet(g_szAlphabetCyrillic, 0xC0, 0xDF, 0xE0, 0xFF, kNone);
constexpr AlphabetMaps kCentral = BuildAlphabet(g_szAlphabetCentral, 'A', 0xAF, 'a', 0xBF, kNone);

// English letters are plain ASCII.
constexpr AlphabetMaps BuildAscii() {
  AlphabetMaps maps;
  for (int b = 0; b < 256; ++b) maps.upper[b] = maps.lower[b] = static_cast<unsigned char>(b);
  for (int b = 'A'; b <= 'Z'; ++b) {
    // ASCII keeps the two cases 32 apart: 'A' is 65 and 'a' is 97.
    maps.cls[b] = kUpper | kCapital;
    maps.cls[b + 32] = kLower;
    maps.lower[b] = static_cast<unsigned char>(b + 32);
    maps.upper[b + 32] = static_cast<unsigned char>(b);
  }
  return maps;
}
constexpr AlphabetMaps kAscii = BuildAscii();

// The flag is looked at before the index. Indexes 0 and 8 have no case of their own: they reach
// the default, fail the test for 9 and above and so get the Czech table, as do negative and too
// large ones.
const AlphabetMaps& LangTable(int index, bool useLang) {
  if (!useLang) return kCzech;
  switch (index) {
    case 1:
    case kLangItalian:
    case kLangFrench:
    case kLangSpanish:
      return kWestern;
    case kLangEnglish:
      return kAscii;
    case kLangGerman:
      return kGerman;
    case kLangRussian:
      return kCyrillic;
    default:
      return index >= 9 && index < kLanguageCount ? kCentral : kCzech;
  }
}

// A case pair: two strings whose entries correspond by position.
struct CasePairMaps {
  std::array<bool, 256> isUpper{};
  std::array<bool, 256> isLower{};
  std::array<unsigned char, 256> upper{};
  std::array<unsigned char, 256> lower{};
};

// Both strings share the length N, so a pair of unequal length does not compile. The closing NUL
// is left out, which keeps byte 0 out of both classes.
template <std::size_t N>
constexpr CasePairMaps BuildCasePair(const unsigned char (&lowerStr)[N], const unsigned char (&upperStr)[N]) {
  CasePairMaps maps;
  std::array<bool, 256> upperSet{}, lowerSet{};
  for (int b = 0; b < 256; ++b) maps.upper[b] = maps.lower[b] = static_cast<unsigned char>(b);
  for (std::size_t i = 0; i + 1 < N; ++i) {
    const unsigned char small = lowerStr[i];
    const unsigned char capital = upperStr[i];
    maps.isLower[small] = true;
    maps.isUpper[capital] = true;
    // If a letter stands in its string more than once, the first place decides its partner; later
    // places still mark their bytes as upper or lower.
    if (!upperSet[small]) maps.upper[small] = capital, upperSet[small] = true;
    if (!lowerSet[capital]) maps.lower[capital] = small, lowerSet[capital] = true;
  }
  return maps;
}

constexpr CasePairMaps kLetters = BuildCasePair(g_szLowerLetters, g_szUpperLetters);
constexpr CasePairMaps kLetters2 = BuildCasePair(g_szLowerLetters2, g_szUpperLetters2);
constexpr CasePairMaps kDefaultPair = BuildCasePair(g_szLowerDefault, g_szUpperDefault);
constexpr CasePairMaps kRussianPair = BuildCasePair(g_szLowerRussian, g_szUpperRussian);

constexpr std::array<bool, 256> BuildVowels() {
  std::array<bool, 256> vowels{};
  for (const unsigned char* v = g_szVowels; *v; ++v) vowels[*v] = true;
  return vowels;
}
constexpr std::array<bool, 256> kVowels = BuildVowels();

// An atomic pointer lets a reader on another thread see one pair or the other, never a mixture.
// Relaxed order is enough because the tables behind it are constants and no other data is
// published with it.
std::atomic<const CasePairMaps*> g_selectedPair{&kDefaultPair};

const CasePairMaps& Selected() { return *g_selectedPair.load(std::memory_order_relaxed); }
const CasePairMaps& Pair(int pair) { return pair == 0 ? kLetters : kLetters2; }

// For a text of 5 bytes, n = 3 gives 3, while n = -1 and n = 9 both give 5.
std::size_t ClampCount(const std::string& text, int n) {
  return n < 0 || static_cast<std::size_t>(n) > text.size() ? text.size() : static_cast<std::size_t>(n);
}

// The cast to unsigned char matters where plain char is signed: byte 0xE1 would otherwise become a
// negative index. The buffer must end in NUL, as nothing else stops the loop.
void MapInPlace(char* buffer, const std::array<unsigned char, 256>& map) {
  for (; *buffer; ++buffer) *buffer = static_cast<char>(map[static_cast<unsigned char>(*buffer)]);
}

}  // namespace

bool IsLangUpper(int index, unsigned char ch, bool useLang) {
  return LangTable(index, useLang).cls[ch] & kUpper;
}

bool IsLangLower(int index, unsigned char ch, bool useLang) {
  return LangTable(index, useLang).cls[ch] & kLower;
}

bool IsLangCapital(int index, unsigned char ch, bool useLang) {
  const AlphabetMaps& table =
      (useLang && (index == 1 || index == kLangEnglish)) ? kCzech : LangTable(index, useLang);
  return table.cls[ch] & kCapital;
}

bool IsLangWordChar(int index, unsigned char ch, bool useLang) {
  if ((ch >= '0' && ch <= '9') || ch == '-') return true;
  // This changes the answer only for indexes 1 and 2 with the flag set, which LangTable would send
  // to the Western and ASCII tables.
  const bool czech = index == 0 || index == 1 || index == kLangEnglish || index == kLangSlovak;
  const AlphabetMaps& table = czech ? kCzech : LangTable(index, useLang);
  return table.cls[ch] & (kUpper | kLower);
}

// One byte always maps to one byte, so the length of the text stays as it was and n counts bytes.
void MakeLangUpper(int index, std::string& text, int n, bool useLang) {
  const AlphabetMaps& table = LangTable(index, useLang);
  const std::size_t count = ClampCount(text, n);
  for (std::size_t i = 0; i < count; ++i)
    text[i] = static_cast<char>(table.upper[static_cast<unsigned char>(text[i])]);
}

void MakeLangLower(int index, std::string& text, int n, bool useLang) {
  const AlphabetMaps& table = LangTable(index, useLang);
  const std::size_t count = ClampCount(text, n);
  for (std::size_t i = 0; i < count; ++i)
    text[i] = static_cast<char>(table.lower[static_cast<unsigned char>(text[i])]);
}

bool LowerLangInitial(int index, std::string& text, bool useLang) {
  if (text.empty() || !IsUpperChar(static_cast<unsigned char>(text[0]))) return false;
  text[0] = static_cast<char>(ToLowerChar(static_cast<unsigned char>(text[0])));
  // The test comes after the first letter was lowered, hence the small 'c'. With the flag clear
  // "CHATA" becomes "chATA"; with it set, only the first letter changes and the result is "cHATA".
  if ((index == kLangCzech || index == kLangSlovak) && !useLang && text.size() >= 2 && text[0] == 'c' &&
      text[1] == 'H')
    text[1] = 'h';
  return true;
}

bool IsUpperLetter(unsigned char ch, int pair) { return Pair(pair).isUpper[ch]; }
bool IsLowerLetter(unsigned char ch, int pair) { return Pair(pair).isLower[ch]; }
unsigned char ToUpperLetter(unsigned char ch, int pair) { return Pair(pair).upper[ch]; }
unsigned char ToLowerLetter(unsigned char ch, int pair) { return Pair(pair).lower[ch]; }
void ToUpperLetters(char* buffer, int pair) { MapInPlace(buffer, Pair(pair).upper); }
void ToLowerLetters(char* buffer, int pair) { MapInPlace(buffer, Pair(pair).lower); }

void SelectCaseAlphabet(int index) {
  g_selectedPair.store(index == kLangRussian ? &kRussianPair : &kDefaultPair, std::memory_order_relaxed);
}

bool IsUpperChar(unsigned char ch) { return Selected().isUpper[ch]; }
bool IsLowerChar(unsigned char ch) { return Selected().isLower[ch]; }
unsigned char ToUpperChar(unsigned char ch) { return Selected().upper[ch]; }
unsigned char ToLowerChar(unsigned char ch) { return Selected().lower[ch]; }
void StrToUpper(char* buffer) { MapInPlace(buffer, Selected().upper); }
void StrToLower(char* buffer) { MapInPlace(buffer, Selected().lower); }

void MakeUpperCase(std::string& text) {
  // The map is fetched once for the whole text, so a SelectCaseAlphabet on another thread cannot
  // split one text between two pairs.
  const auto& map = Selected().upper;
  for (char& c : text) c = static_cast<char>(map[static_cast<unsigned char>(c)]);
}

void MakeLowerCase(std::string& text) {
  const auto& map = Selected().lower;
  for (char& c : text) c = static_cast<char>(map[static_cast<unsigned char>(c)]);
}

// The pointer stays valid for the life of the program, but it keeps showing the pair that was
// selected when it was fetched.
const unsigned char* SelectedLowerCaseMap() { return Selected().lower.data(); }

// n limits the lowering, not the result: "ABCD" with n = 2 returns "abCD". The buffer must be
// NUL-terminated, since it is copied up to its end.
std::string LowerLeadingChars(bool lower, char* buffer, int n) {
  if (lower) {
    const auto& map = Selected().lower;
    for (int i = 0; i < n && buffer[i]; ++i)
      buffer[i] = static_cast<char>(map[static_cast<unsigned char>(buffer[i])]);
  }
  return buffer;
}

// The vowel table is asked about the lowered letter, so the answer for a capital depends on the
// selected pair knowing its small form.
bool IsVowelChar(unsigned char ch) { return kVowels[ToLowerChar(ch)]; }

int GetLanguageIndex(std::string_view pairName) {
  for (int i = 0; i < kLanguageCount; ++i) {
    const std::string name = LoadResourceString(2000 + i);
    if (!name.empty() && name == pairName) return i;
  }
  // A name stored under another interface language ("English EN" where
  // the table says "Anglicky EN") is known by its code.
  const size_t blank = pairName.rfind(' ');
  // Exactly two characters must follow the last blank: "English EN" has 10 characters with the
  // blank at 7, and 10 - 7 is 3.
  if (blank != std::string_view::npos && pairName.size() - blank == 3) {
    // The code keeps its leading blank, " EN", so a longer word that merely ends in the same two
    // letters does not match.
    const std::string_view code = pairName.substr(blank);
    for (int i = 0; i < kLanguageCount; ++i) {
      const std::string name = LoadResourceString(2000 + i);
      if (name.size() > code.size() && name.compare(name.size() - code.size(), code.size(), code) == 0) return i;
    }
  }
  return kLangEnglish;
}

// These numbers are not the ones GetLanguageNumber returns: number 4 gives 'I' here, while that
// function gives 4 for the letter F.
char GetLanguageLetter(int number) {
  static constexpr char kLetters[] = "ANRIFSK";
  return number >= 1 && number <= 7 ? kLetters[number - 1] : '\x01';
}

int GetLanguageNumber(std::string_view code) {
  // The length is checked first because the 'S' case reads the second character.
  if (code.size() < 2) return -1;
  switch (code[0]) {
    case 'A':
    case 'E':
    case 'a':
      return 2;
    case 'G':
    case 'N':
    case 'n':
      return 3;
    case 'F':
    case 'f':
      return 4;
    case 'S':
    case 's':
      return code[1] == 'k' || code[1] == 'K' ? 8 : 5;
    case 'I':
    case 'i':
      return 6;
    case 'R':
    case 'r':
      return 7;
    default:
      return -1;
  }
}
