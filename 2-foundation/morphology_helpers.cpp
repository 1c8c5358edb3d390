/*
 * Converts words between code page letters and answers questions about stems, endings and gender
 * tags from the paradigm tables. The letter functions build a new string byte by byte and swap it
 * into the caller's word, since one byte may become two. The paradigm functions walk
 * CurrentTables() through ForEachEnding, whose callback returns true to go on and false to stop,
 * and split each string at its '*'. Their answers therefore depend on the lexicon selected last:
 * the same paradigm number can mean other endings after SelectLexicon. NormalizeForeignWord
 * depends on the language code set by InitMorphology.
 */
#include "2-foundation/morphology_helpers.h"

#include <array>
#include <cstring>

#include "2-foundation/letters.h"
#include "2-foundation/morphology.h"

namespace {

// Views into the table's own bytes, valid only while the tables stay loaded. A string without '*'
// is all ending.
std::string_view EndingOf(std::string_view endingString) {
  return endingString.substr(0, std::min(endingString.find('*'), endingString.size()));
}

// Splits at the first '*' only, so a later one stays in the tag. Without any '*' the tag is empty
// and fits only an empty tag.
std::string_view TagOf(std::string_view endingString) {
  const size_t star = endingString.find('*');
  return star == std::string_view::npos ? std::string_view() : endingString.substr(star + 1);
}

// Plain letter of each accented letter of code page 1250; 0 for others.
const std::array<char, 256> kPlainLetters = [] {
  std::array<char, 256> plain{};
  const struct {
    const char* accented;
    char letter;
  } groups[] = {
      {"\xE1\xE2\xE3\xE4\xB9", 'a'},
      {"\xE8\xE6\xE7", 'c'},
      {"\xEF\xF0", 'd'},
      {"\xE9\xEC\xEA\xEB", 'e'},
      {"\xED\xEE", 'i'},
      {"\xE5\xBE\xB3", 'l'},
      {"\xF2\xF1", 'n'},
      {"\xF3\xF4\xF5\xF6", 'o'},
      {"\xE0\xF8", 'r'},
      {"\x9C\x9A\xBA", 's'},
      {"\x9D\xFE", 't'},
      {"\xFA\xF9\xFB\xFC", 'u'},
      {"\xFD", 'y'},
      {"\x9F\x9E\xBF", 'z'},
      {"\xC1\xC2\xC3\xC4\xA5", 'A'},
      {"\xC8\xC6\xC7", 'C'},
      {"\xCF\xD0", 'D'},
      {"\xC9\xCC\xCA\xCB", 'E'},
      {"\xCD\xCE", 'I'},
      {"\xC5\xBC\xA3", 'L'},
      {"\xD2\xD1", 'N'},
      {"\xD3\xD4\xD5\xD6", 'O'},
      {"\xC0\xD8", 'R'},
      {"\x8C\x8A\xAA", 'S'},
      {"\x8D\xDE", 'T'},
      {"\xDA\xD9\xDB\xDC", 'U'},
      {"\xDD", 'Y'},
      {"\x8F\x8E\xAF", 'Z'},
  };
  // The cast matters: where char is signed, bytes from 80 hex up would be negative indexes.
  for (const auto& group : groups)
    for (const char* p = group.accented; *p != '\0'; ++p)
      plain[static_cast<unsigned char>(*p)] = group.letter;
  return plain;
}();

// Czech Latin text for each Cyrillic byte of code page 1251 that is
// written with one letter; nullptr for bytes handled apart or kept.
const std::array<const char*, 256> kCyrillicLetters = [] {
  std::array<const char*, 256> letters{};
  // А Б В Г Д Е Ж З И Й К Л М Н О П Р С Т У Ф (C0..D4), then Ц Ч Ш (D6..D8),
  // Ы (DB), Э (DD); lower case 20 hex above.
  static const char* const kCapitals[] = {"A", "B", "V", "G", "D", "E", "\x8E", "Z", "I", "J", "K",
                                          "L", "M", "N", "O", "P", "R", "S",    "T", "U", "F"};
  static const char* const kSmall[] = {"a", "b", "v", "g", "d", "e", "\x9E", "z", "i", "j", "k",
                                       "l", "m", "n", "o", "p", "r", "s",    "t", "u", "f"};
  // The last step, i = 20, fills D4 and F4 with "F" and "f". The table stops there because D5, the
  // next capital, gives two letters and is chosen by case in kCapitalPairs.
  for (int i = 0; i < 21; ++i) {
    letters[0xC0 + i] = kCapitals[i];
    letters[0xE0 + i] = kSmall[i];
  }
  letters[0xD6] = "C";
  letters[0xD7] = "\xC8";
  letters[0xD8] = "\x8A";
  letters[0xDB] = "Y";
  letters[0xDD] = "E";
  letters[0xF6] = "c";
  letters[0xF7] = "\xE8";
  letters[0xF8] = "\x9A";
  letters[0xFB] = "y";
  letters[0xFD] = "e";
  // Small letters that give two letters need no choice of case, so they sit in this table, unlike
  // their capitals.
  letters[0xB8] = "jo";
  letters[0xF5] = "ch";
  letters[0xF9] = "\x9A\xE8";
  letters[0xFE] = "ju";
  letters[0xFF] = "ja";
  letters[0xDA] = letters[0xDC] = letters[0xFA] = letters[0xFC] = "";  // hard and soft signs
  return letters;
}();

// The two letters of Х Щ Ю Я Ё, as capital pair and title-case pair.
struct CapitalPair {
  unsigned char letter;
  const char* capitals;
  const char* title;
};
constexpr CapitalPair kCapitalPairs[] = {{0xD5, "CH", "Ch"},
                                         {0xD9, "\x8A\xC8", "\x8A\xE8"},
                                         {0xDE, "JU", "Ju"},
                                         {0xDF, "JA", "Ja"},
                                         {0xA8, "JO", "Jo"}};

bool IsCapital(unsigned char ch) { return IsUpperLetter(ch, 0) != 0; }

}  // namespace

// Capitals with two letters are tried first, as their form depends on a neighbour; other bytes go
// through kCyrillicLetters. Neighbours are read from the untouched input, not from the output.
void TransliterateCyrillic(std::string& word, bool allCapitalPairs) {
  std::string out;
  out.reserve(word.size() + 8);
  const size_t n = word.size();
  for (size_t i = 0; i < n; ++i) {
    const unsigned char ch = static_cast<unsigned char>(word[i]);
    const CapitalPair* pair = nullptr;
    for (const CapitalPair& candidate : kCapitalPairs)
      if (candidate.letter == ch) pair = &candidate;
    if (pair != nullptr) {
      bool title = false;
      if (!allCapitalPairs) {
        const bool hasNext = i + 1 < n;
        if (hasNext) {
          // D5 before a small letter gives "Ch", before a capital "CH".
          title = !IsCapital(static_cast<unsigned char>(word[i + 1]));
        } else if (ch != 0xA8 && n > 1) {
          // The last letter takes its case from the one before; n > 1 keeps i - 1 inside the word.
          // A one-letter word, and A8 at the end, stay in capitals.
          title = !IsCapital(static_cast<unsigned char>(word[i - 1]));
        }
      }
      out += title ? pair->title : pair->capitals;
      continue;
    }
    // A null entry keeps the byte, so digits, punctuation and Latin letters pass through.
    const char* latin = kCyrillicLetters[ch];
    if (latin != nullptr)
      out += latin;
    else
      out += static_cast<char>(ch);
  }
  word.swap(out);
}

void StripAccents(std::string& word) {
  std::string out;
  out.reserve(word.size() + 2);
  for (const char c : word) {
    const unsigned char ch = static_cast<unsigned char>(c);
    // Handled apart because kPlainLetters holds a single character per byte.
    if (ch == 0xDF)
      out += "ss";
    else if (kPlainLetters[ch] != 0)
      out += kPlainLetters[ch];
    else
      out += c;
  }
  word.swap(out);
}

void WestEuropeanToCzechLetters(std::string& word) {
  // Code page 1252 letters whose byte is another letter in code page 1250.
  static constexpr struct {
    unsigned char byte;
    const char* plain;
  } kDiffering[] = {
      {0x8C, "OE"}, {0x9C, "oe"}, {0x9F, "Y"}, {0xC0, "A"}, {0xC3, "A"}, {0xC5, "A"}, {0xC6, "AE"},
      {0xC8, "E"},  {0xCA, "E"},  {0xCC, "I"}, {0xCF, "I"}, {0xD0, "D"}, {0xD1, "N"}, {0xD2, "O"},
      {0xD5, "O"},  {0xD8, "O"},  {0xD9, "U"}, {0xDB, "U"}, {0xDE, "TH"}, {0xE0, "a"}, {0xE3, "a"},
      {0xE5, "a"},  {0xE6, "ae"}, {0xE8, "e"}, {0xEA, "e"}, {0xEC, "i"}, {0xEF, "i"}, {0xF0, "d"},
      {0xF1, "n"},  {0xF2, "o"},  {0xF5, "o"}, {0xF8, "o"}, {0xF9, "u"}, {0xFB, "u"}, {0xFE, "th"},
      {0xFF, "y"}};
  std::string out;
  out.reserve(word.size() + 2);
  for (const char c : word) {
    const char* plain = nullptr;
    for (const auto& letter : kDiffering)
      if (letter.byte == static_cast<unsigned char>(c)) plain = letter.plain;
    if (plain != nullptr)
      out += plain;
    else
      out += c;
  }
  word.swap(out);
}

void NormalizeForeignWord(std::string& word) {
  const char* code = g_pszLangCode;
  const auto is = [code](const char* name) {
    // OR with 20 hex folds ASCII case, so the name must be given in lower case. The tests stop at
    // the first mismatch, so a code shorter than two characters is not read past its NUL.
    return code[0] != '\0' && (code[0] | 0x20) == name[0] && (code[1] | 0x20) == name[1] && code[2] == '\0';
  };
  if (is("ru")) {
    // Returns before StripAccents, which would turn the carons just written (9E, 8A) into plain z
    // and S.
    TransliterateCyrillic(word, false);
    return;
  }
  // Must come before StripAccents: byte C8 is an accented E in code page 1252 but a C with caron
  // in 1250, so the other order would give "C" instead of "E".
  if (is("fr") || is("sp") || is("it")) WestEuropeanToCzechLetters(word);
  StripAccents(word);
}

int16_t HaveSameStem(std::string_view a, std::string_view b) {
  size_t common = 0;
  while (common < a.size() && common < b.size() && a[common] == b[common]) ++common;
  if (common < static_cast<size_t>(GetStemLength(a)) || common < static_cast<size_t>(GetStemLength(b)))
    return 0;
  // In this mode a blank at or after the point where the words part also separates them: "abc" and
  // "abc de" share three characters, but the blank at index 3 gives 0.
  if (GetLexiconMode() == 1 && g_bSourceOnly) {
    if (a.find(' ', common) != std::string_view::npos || b.find(' ', common) != std::string_view::npos)
      return 0;
  }
  return 1;
}

int16_t GetParadigmEnding(int16_t paradigm, std::string_view tag, char* output, int capacity) {
  if (capacity > 0) output[0] = '\0';
  int16_t found = 0;
  CurrentTables().ForEachEnding(paradigm, [&](std::string_view endingString) {
    const std::string_view ending = EndingOf(endingString);
    // An ending that does not fit is passed over like one with the wrong tag, and the search goes
    // on. Three characters need a capacity of 4; with capacity 0 nothing fits and output is not
    // touched.
    if (!GenderTagsCompatible(TagOf(endingString), tag) || static_cast<int>(ending.size()) >= capacity)
      return true;
    std::memcpy(output, ending.data(), ending.size());
    output[ending.size()] = '\0';
    found = 1;
    return false;
  });
  return found;
}

// Endings are copied, so the result outlives a change of tables. Equal endings under different
// compatible tags are each kept.
std::vector<std::string> GetParadigmEndings(int16_t paradigm, std::string_view tag) {
  std::vector<std::string> endings;
  CurrentTables().ForEachEnding(paradigm, [&](std::string_view endingString) {
    if (GenderTagsCompatible(TagOf(endingString), tag)) endings.emplace_back(EndingOf(endingString));
    return true;
  });
  return endings;
}

int16_t GenderTagsCompatible(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return 0;
  // The relation is symmetric: 'm' lists 'y' and 'y' lists 'm', so the order of the arguments does
  // not matter. A change to one row needs the matching change in the other.
  static const struct {
    char letter;
    const char* compatible;
  } kGenders[] = {{'m', "yxzu"},   {'w', "yxu"},     {'f', "x"},    {'n', "xyu"},
                  {'y', "mwnxzu"}, {'x', "mwfnyzu"}, {'z', "muyx"}, {'u', "mwnyxz"}};
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i] == b[i]) continue;
    const char* compatible = nullptr;
    for (const auto& gender : kGenders)
      if (gender.letter == a[i]) compatible = gender.compatible;
    // Each differing position must hold a listed pair: "Am1" fits "Ay1" but not "Af1", and '1'
    // against '2' fails because digits have no row. The NUL test is needed because strchr would
    // find the list's own terminator.
    if (compatible == nullptr || b[i] == '\0' || std::strchr(compatible, b[i]) == nullptr) return 0;
  }
  return 1;
}

int16_t IsParadigmForm(std::string_view stem, int16_t paradigm, std::string_view word) {
  // A word shorter than the stem fails here too, since substr then yields less than the stem.
  if (word.substr(0, stem.size()) != stem) return 0;
  const std::string_view rest = word.substr(stem.size());
  int16_t found = 0;
  CurrentTables().ForEachEnding(paradigm, [&](std::string_view endingString) {
    // Tags are ignored. A word equal to the stem needs a paradigm with an empty ending.
    if (EndingOf(endingString) == rest) found = 1;
    return found == 0;
  });
  return found;
}

uint16_t FindBestParadigm(const std::vector<std::string>& endings) {
  const MorphTables& tables = CurrentTables();
  uint16_t best = 0xFFFF;
  long bestScore = 0;
  for (int i = 0; i < tables.ParadigmCount(); ++i) {
    long matches = 0;
    long count = 0;
    tables.ForEachEnding(i, [&](std::string_view endingString) {
      ++count;
      for (const std::string& text : endings)
        if (EndingOf(endingString) == text) ++matches;
      return true;
    });
    // A paradigm without endings covers nothing (and would divide by zero).
    if (count == 0 || matches < static_cast<long>(endings.size())) continue;
    // The share of matching strings in thousandths: 3 matches among 12 strings score 250, among 6
    // score 500, so a paradigm with fewer unrelated endings wins. On a tie the lower number stays,
    // and an empty list scores 0 and leaves 0xFFFF.
    const long score = matches * 1000 / count;
    if (score > bestScore) {
      bestScore = score;
      best = static_cast<uint16_t>(i);
    }
  }
  return best;
}

int16_t IsLexiconNoun(std::string_view word) {
  if (g_nTableSet == 2 || word.size() >= 18) return 0;
  const std::vector<char>& table = g_MorphTables[0].endings;
  static constexpr std::string_view kWordList = "*0";
  // Only a table whose first string is "*0" is searched as a word list. The explicit length 3
  // makes the comparison include the NUL, and the size test comes first so that three bytes exist.
  if (table.size() < kWordList.size() + 1 || std::string_view(table.data(), 3) != std::string_view("*0\0", 3))
    return 0;
  // Whole strings are compared, so "abc" is found as "abc*S" but not through "abc*S1".
  std::string text(word);
  text += "*S";
  for (size_t pos = 0; pos < table.size();) {
    const char* start = table.data() + pos;
    const void* end = std::memchr(start, 0, table.size() - pos);
    // The length is bounded by the table's end, so a last string without a NUL is still compared
    // and ends the loop.
    const size_t length = end ? static_cast<const char*>(end) - start : table.size() - pos;
    if (std::string_view(start, length) == text) return 1;
    pos += length + 1;
  }
  return 0;
}

char* NextToken(char* text, const char* delimiters, char* delimiter) {
  // strchr also finds the terminator, so without the NUL test the skipping loop would run past the
  // end of the text.
  auto isDelimiter = [delimiters](char c) { return c != '\0' && std::strchr(delimiters, c) != nullptr; };
  if (delimiter != nullptr) *delimiter = 0;
  if (text == nullptr) return nullptr;
  while (isDelimiter(*text)) ++text;
  if (*text == '\0') return nullptr;
  char* end = text;
  while (*end != '\0' && !isDelimiter(*end)) ++end;
  // Saved before the NUL overwrites it. For "a,b" split at ',' the caller gets "a" and ',', and
  // goes on at "b".
  if (delimiter != nullptr) *delimiter = *end;
  *end = '\0';
  return text;
}
