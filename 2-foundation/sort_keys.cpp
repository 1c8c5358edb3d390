/*
 * Turns dictionary text into keys that sort byte by byte and back again, supplies the two-byte
 * marks of an alphabet scale, and transliterates or recodes text. KeyTableFor picks a constant
 * table from the language index and the flag, so a key must be decoded with the same pair it was
 * made with. FindSyllableMark joins the first two parts: it makes keys of both the word and the
 * scale and compares them. The scales and the Cyrillic code page map are function statics, built
 * on first use and constant afterwards.
 */
#include "2-foundation/sort_keys.h"

#include <array>
#include <cstring>

#include "2-foundation/czech_encoding.h"
#include "2-foundation/letter_tables.h"
#include "2-foundation/letters.h"
#include "2-foundation/morphology_helpers.h"

namespace {

constexpr unsigned char kFirstCode = 0x41;

// Each table's byte-to-code map, worked out when the program is compiled:
// code[b] is 'A' + the first position of b, or 0 when b is no letter of it.
struct KeyTable {
  const unsigned char* letters;
  int size;
  bool czechDigraph;
  std::array<unsigned char, 256> code;
};

// The array's last element is not counted as a letter: size is N - 1 and the fill starts at N - 2.
template <std::size_t N>
constexpr KeyTable BuildKeyTable(const unsigned char (&table)[N], bool czechDigraph) {
  KeyTable key{table, static_cast<int>(N - 1), czechDigraph, {}};
  // Filled from the end so that a byte listed twice keeps its first position, as the earlier entry
  // is written last.
  for (int i = static_cast<int>(N) - 2; i >= 0; --i)
    key.code[table[i]] = static_cast<unsigned char>(kFirstCode + i);
  // The digraph slots stand for "Ch" and "ch" only; the bytes themselves are
  // no letters.
  if (czechDigraph) key.code[0x01] = key.code[0x02] = 0;
  return key;
}

constexpr KeyTable kCzechKeys = BuildKeyTable(g_szAlphabetCzech, true);
constexpr KeyTable kGermanKeys = BuildKeyTable(g_szAlphabetGerman, false);
constexpr KeyTable kWesternKeys = BuildKeyTable(g_szAlphabetWestern, false);
constexpr KeyTable kCyrillicKeys = BuildKeyTable(g_szAlphabetCyrillic, false);
constexpr KeyTable kCentralKeys = BuildKeyTable(g_szAlphabetCentral, true);

// Both conditions are needed to tell an escape from other bytes. Because 0xFD is a letter, one in
// the text is written as its own code and not copied. The codes must also end below it, which
// limits an alphabet to 0xFD - 0x41 = 188 letters.
constexpr bool EscapeIsSafe(const KeyTable& table) {
  return table.code[kSortKeyEscape] != 0 && kSortKeyEscape >= kFirstCode + table.size;
}
static_assert(EscapeIsSafe(kCzechKeys) && EscapeIsSafe(kGermanKeys) && EscapeIsSafe(kWesternKeys) &&
              EscapeIsSafe(kCyrillicKeys) && EscapeIsSafe(kCentralKeys));

// nullptr for English text, which has no key.
const KeyTable* KeyTableFor(int langIndex, bool useLang) {
  // Without the flag the language index is ignored.
  if (!useLang) return &kCzechKeys;
  switch (langIndex) {
    case 2:
      return nullptr;
    case 3:
      return &kGermanKeys;
    case 4:
      return &kCyrillicKeys;
    case 1:
    case 5:
    case 6:
    case 7:
      return &kWesternKeys;
    default:
      // Indexes with no case of their own, such as 0 and 8, take the Czech table.
      return langIndex >= 9 && langIndex <= 14 ? &kCentralKeys : &kCzechKeys;
  }
}

// An alphabet of 40 letters owns the codes 0x41 to 0x68, whatever those bytes mean as plain text.
bool IsKeyTableCode(const KeyTable& table, unsigned char ch) {
  return ch >= kFirstCode && ch < kFirstCode + table.size;
}

// Searches the alphabet itself, because BuildKeyTable clears the code entries of the digraph slots
// 0x01 and 0x02.
int SlotPosition(const KeyTable& table, unsigned char slot) {
  const void* p = std::memchr(table.letters, slot, table.size);
  return p ? static_cast<int>(static_cast<const unsigned char*>(p) - table.letters) : -1;
}

// Puts the marks of two apostrophes first, then pairs each letter with each character of seconds:
// 7 + 34 * 7 = 245 marks for Czech. Each letter must be a single byte, as the readers step through
// the result two bytes at a time.
std::string BuildMarks(const char* const* letters, int letterCount, const char* seconds, int apostrophes,
                       const char* lastMark) {
  std::string marks;
  for (int i = 0; i < apostrophes; ++i) marks += "''";
  const size_t secondCount = std::strlen(seconds);
  for (int i = 0; i < letterCount; ++i) {
    for (size_t j = 0; j < secondCount; ++j) {
      marks += letters[i];
      marks += seconds[j];
    }
  }
  // The last pair gives way to lastMark, which must be two bytes long: in the Czech scale the
  // final "y" becomes "v".
  marks.replace(marks.size() - 2, 2, lastMark);
  return marks;
}

const std::string& ScaleMarks(int langIndex) {
  static const char* const kCzech[] = {
      "A",    "B", "C", "\xC8", "D", "\xCF", "E", "\xCC", "F", "G",    "H", "I", "J", "K", "L", "M", "N",
      "\xD2", "O", "P", "Q",    "R", "\xD8", "S", "\x8A", "T", "\x8D", "U", "V", "W", "X", "Y", "Z", "\x8E"};
  static const char* const kLatin[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
                                       "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"};
  static const std::string g_szScaleMarksCzech = BuildMarks(kCzech, 34, " aeiouy", 7, "\x8Ev");
  static const std::string g_szScaleMarksLatin = BuildMarks(kLatin, 26, " aeiouy", 7, "Zy");
  static const std::string g_szScaleMarksCyrillic = [] {
    // А Б В Г Д Е Ё Ж З И Й К Л М Н О П Р С Т У Ф Х Ц Ч Ш Щ Э Ю Я
    static const char* const kCyrillic[] = {"\xC0", "\xC1", "\xC2", "\xC3", "\xC4", "\xC5", "\xA8", "\xC6",
                                            "\xC7", "\xC8", "\xC9", "\xCA", "\xCB", "\xCC", "\xCD", "\xCE",
                                            "\xCF", "\xD0", "\xD1", "\xD2", "\xD3", "\xD4", "\xD5", "\xD6",
                                            "\xD7", "\xD8", "\xD9", "\xDD", "\xDE", "\xDF"};
    // а е ё и о у ы э ю я after a blank
    return BuildMarks(kCyrillic, 30, " \xE0\xE5\xB8\xE8\xEE\xF3\xFB\xFD\xFE\xFF", 11, "\xDF\xF9");
  }();
  // The scale follows the index alone, while the key table also depends on the flag.
  // FindSyllableMark without the flag therefore keys a Latin scale with the Czech table.
  if (langIndex == 0) return g_szScaleMarksCzech;
  if (langIndex == 4) return g_szScaleMarksCyrillic;
  return g_szScaleMarksLatin;
}

// Appends the text the key stands for.
void AppendKeyText(const KeyTable& table, std::string_view key, std::string& out) {
  out.reserve(out.size() + key.size() + 4);
  const size_t n = key.size();
  for (size_t i = 0; i < n; ++i) {
    const unsigned char ch = static_cast<unsigned char>(key[i]);
    // An escape with nothing after it is no pair; it falls through to the last branch and is
    // copied.
    if (ch == kSortKeyEscape && i + 1 < n) {
      out += key[++i];
    } else if (IsKeyTableCode(table, ch)) {
      const unsigned char letter = table.letters[ch - kFirstCode];
      if (table.czechDigraph && letter == 0x01)
        out += "Ch";
      else if (table.czechDigraph && letter == 0x02)
        out += "ch";
      else
        out += static_cast<char>(letter);
    } else {
      out += static_cast<char>(ch);
    }
  }
}

}  // namespace

void MakeSortKey(int langIndex, std::string& text, bool useLang) {
  const KeyTable* table = KeyTableFor(langIndex, useLang);
  if (table == nullptr) return;
  std::string key;
  key.reserve(text.size());
  const size_t n = text.size();
  for (size_t i = 0; i < n; ++i) {
    const unsigned char ch = static_cast<unsigned char>(text[i]);
    // Tested before the single letters, or the "C" would get a code of its own. The "h" must be
    // small, so "CH" stays two letters.
    if (table->czechDigraph && (ch == 'C' || ch == 'c') && i + 1 < n && text[i + 1] == 'h') {
      key += static_cast<char>(kFirstCode + SlotPosition(*table, ch == 'C' ? 0x01 : 0x02));
      ++i;
    } else if (table->code[ch] != 0) {
      key += static_cast<char>(table->code[ch]);
    } else {
      // In an alphabet of more than 26 letters, a "[" (0x5B, or 0x41 + 26) that is no letter is
      // written as 0xFD 0x5B. Without the escape it would be decoded as the 27th letter.
      if (IsKeyTableCode(*table, ch)) key += static_cast<char>(kSortKeyEscape);
      key += static_cast<char>(ch);
    }
  }
  text.swap(key);
}

void SortKeyToText(int langIndex, std::string& text, bool useLang) {
  const KeyTable* table = KeyTableFor(langIndex, useLang);
  if (table == nullptr) return;
  // Decoded in place: each byte or escaped pair gives one byte, so the
  // writing never overtakes the reading. Only a "Ch" or "ch" slot gives two;
  // from the first of them on, the rest goes through a copy.
  const size_t n = text.size();
  size_t written = 0;
  for (size_t i = 0; i < n; ++i) {
    const unsigned char ch = static_cast<unsigned char>(text[i]);
    if (ch == kSortKeyEscape && i + 1 < n) {
      text[written++] = text[++i];
    } else if (IsKeyTableCode(*table, ch)) {
      const unsigned char letter = table->letters[ch - kFirstCode];
      if (table->czechDigraph && (letter == 0x01 || letter == 0x02)) {
        // Decoded into a string of its own first, since it is read from the bytes that the resize
        // below cuts off.
        std::string rest;
        AppendKeyText(*table, std::string_view(text).substr(i), rest);
        text.resize(written);
        text += rest;
        return;
      }
      text[written++] = static_cast<char>(letter);
    } else {
      text[written++] = static_cast<char>(ch);
    }
  }
  text.resize(written);
}

int GetSyllableMarkCount(int langIndex) { return static_cast<int>(ScaleMarks(langIndex).size() / 2); }

void GetSyllableMark(int markIndex, int langIndex, std::string& out) {
  const std::string& marks = ScaleMarks(langIndex);
  const int count = static_cast<int>(marks.size() / 2);
  const int i = markIndex < 0 ? 0 : (markIndex >= count ? count - 1 : markIndex);
  out.assign(marks, 2 * i, 2);
}

// Only the first two bytes of the word count, and both sides are lowered first. When there is no
// key table, MakeSortKey changes nothing and the plain bytes are compared.
int FindSyllableMark(int langIndex, std::string_view word, bool useLang) {
  if (word.empty()) return 0;
  std::string w(word.substr(0, 2));
  // The blank lets a one-letter word equal the mark made of that letter and a blank.
  if (w.size() < 2) w += ' ';
  MakeLowerCase(w);
  MakeSortKey(langIndex, w, useLang);
  std::string scale = ScaleMarks(langIndex);
  MakeLowerCase(scale);
  // Keyed in one go and then read in steps of two, so each mark has to stay two bytes long: a "Ch"
  // pair or an escape in the scale would shift the marks after it.
  MakeSortKey(langIndex, scale, useLang);
  const int count = GetSyllableMarkCount(langIndex);
  const std::string_view keys(scale);
  for (int i = 0; i < count && 2 * static_cast<size_t>(i) < keys.size(); ++i) {
    // The bytes compare as unsigned. Under a digraph table a word starting with "ch" has a
    // one-byte key, which sorts below a pair that begins with the same code. Of equal marks, such
    // as the leading apostrophes, the first is found.
    if (std::string_view(w).compare(keys.substr(2 * i, 2)) <= 0) return i;
  }
  return count;
}

void TransliterateWord(std::string& word, bool cyrillic) {
  if (cyrillic)
    TransliterateCyrillic(word, true);
  else
    StripAccents(word);
}

void TransliterateWord(std::string& word) { TransliterateWord(word, false); }

void OemToAnsiText(bool cyrillic, std::string& text) {
  if (!cyrillic) {
    ConvertCp852ToCp1250(text);
    return;
  }
  // А..Е Ё Ж..е ё ж..я in code page 1251 and in code page 866.
  static const std::array<unsigned char, 256> kOemToAnsi = [] {
    std::array<unsigned char, 256> map{};
    // Bytes without a pair below, the ASCII range among them, map to themselves.
    for (int b = 0; b < 256; ++b) map[b] = static_cast<unsigned char>(b);
    // Room for the pairs added below: 6 + 1 + 32 + 1 + 10 + 16 = 66.
    unsigned char ansi[66];
    unsigned char oem[66];
    int k = 0;
    auto add = [&](int a, int o) {
      ansi[k] = static_cast<unsigned char>(a);
      oem[k++] = static_cast<unsigned char>(o);
    };
    for (int i = 0; i < 6; ++i) add(0xC0 + i, 0x80 + i);
    add(0xA8, 0xF0);
    for (int i = 0; i < 32; ++i) add(0xC6 + i, 0x86 + i);  // Ж..Я, а..е
    add(0xB8, 0xF1);
    for (int i = 0; i < 10; ++i) add(0xE6 + i, 0xA6 + i);  // ж..п
    for (int i = 0; i < 16; ++i) add(0xF0 + i, 0xE0 + i);  // р..я
    for (int i = 0; i < k; ++i) map[oem[i]] = ansi[i];
    return map;
  }();
  // Must run once per text: 0xE0 becomes 0xF0, which a second pass would turn into 0xA8.
  for (char& c : text) c = static_cast<char>(kOemToAnsi[static_cast<unsigned char>(c)]);
}
