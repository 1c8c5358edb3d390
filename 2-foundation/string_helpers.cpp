/*
 * Trims, splits, searches and parses short byte strings. Words are separated by blanks alone, so a
 * tab is part of a word, and lengths and positions are counted in bytes. The word counters and the
 * year parser work on a view from Trimmed or on GetWordAt, whose positions refer to the trimmed
 * text. Nothing here keeps state, but IsInSortedList depends on the case alphabet selected
 * elsewhere, through CompareNoCase.
 */
#include "2-foundation/string_helpers.h"

#include <cstring>

#include "2-foundation/letters.h"

// For a text of blanks the search gives npos, which the minimum turns into the whole length, so
// the text becomes empty.
void TrimLeft(std::string& text) { text.erase(0, std::min(text.find_first_not_of(' '), text.size())); }

void TrimRight(std::string& text) {
  const size_t last = text.find_last_not_of(' ');
  text.erase(last == std::string::npos ? 0 : last + 1);
}

void TrimRightSpaces(std::string& text) { TrimRight(text); }

void CollapseSpaces(std::string& text) {
  if (text.empty()) return;
  TrimRight(text);
  TrimLeft(text);
  std::string collapsed;
  collapsed.reserve(text.size());
  // The ends are bare by now, so only inner runs are left to shorten; each keeps its first blank.
  // The test for an empty result guards back() on the first character.
  for (char c : text)
    if (c != ' ' || collapsed.empty() || collapsed.back() != ' ') collapsed.push_back(c);
  text.swap(collapsed);
}

void TrimLeftBuf(char* buffer) {
  if (buffer == nullptr) return;
  size_t skip = 0;
  while (buffer[skip] == ' ') ++skip;
  // The two areas overlap, hence memmove; the + 1 takes the terminator along.
  if (skip) std::memmove(buffer, buffer + skip, std::strlen(buffer + skip) + 1);
}

void TrimRightBuf(char* buffer) {
  if (buffer == nullptr) return;
  size_t length = std::strlen(buffer);
  while (length > 0 && buffer[length - 1] == ' ') buffer[--length] = '\0';
}

namespace {

// The result points into the caller's text and is valid only as long as that is.
std::string_view Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::vector<std::string> SplitWords(std::string_view text) {
  std::vector<std::string> out;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && text[i] == ' ') ++i;
    std::size_t j = i;
    while (j < text.size() && text[j] != ' ') ++j;
    // Trailing blanks leave j equal to i, and no empty word is added for them.
    if (j > i) out.emplace_back(text.substr(i, j - i));
    i = j;
  }
  return out;
}

int CountWords(std::string_view text) {
  int count = 0;
  bool inWord = false;
  for (char c : text) {
    if (c != ' ' && !inWord) ++count;
    inWord = c != ' ';
  }
  return count;
}

int CountWordsTrimmed(std::string_view text) {
  if (Trimmed(text).empty()) return 0;
  int count = 0;
  std::string word;
  int position = 0;
  for (;;) {
    // The whole text is passed each time: GetWordAt trims it anew, so the returned position fits
    // the next call.
    const int end = GetWordAt(text, position, word);
    if (!word.empty()) ++count;
    if (end < 0) break;
    position = end;
  }
  return count;
}

// Counts separators plus one, so an empty text gives 1 and two blanks in a row count twice.
int CountWordParts(std::string_view text) {
  int count = 1;
  for (char c : text)
    if (c == ' ' || c == '-') ++count;
  return count;
}

// Position and result are offsets into the trimmed text. For "  ab cd", position 0 gives "ab" and
// 2, and position 2 gives "cd" and -1. As -1 also comes with the last word, a caller has to look
// at out to learn whether there was one.
int GetWordAt(std::string_view text, int position, std::string& out) {
  out.clear();
  const std::string_view trimmed = Trimmed(text);
  if (position < 0) position = 0;
  size_t start = static_cast<size_t>(position);
  while (start < trimmed.size() && trimmed[start] == ' ') ++start;
  if (start >= trimmed.size()) return -1;
  const size_t end = trimmed.find(' ', start);
  out.assign(trimmed.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
  return end == std::string_view::npos ? -1 : static_cast<int>(end);
}

// Words are numbered from 1; an n below 1 or past the last word gives kNoText.
void GetNthWord(std::string_view text, int n, std::string& out) {
  int index = 0;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && text[i] == ' ') ++i;
    if (i >= text.size()) break;
    const size_t end = std::min(text.find(' ', i), text.size());
    if (++index == n) {
      out.assign(text.substr(i, end - i));
      return;
    }
    i = end;
  }
  out = kNoText;
}

// Counts blanks, not words, so a double blank uses up two of n. For n = 2, "a b c" gives "a b" and
// 1; "a b" has the one blank needed and also gives 1; "a" is copied whole with 0.
int GetFirstWords(std::string_view text, std::string& out, int n) {
  int spaces = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != ' ') continue;
    if (++spaces == n) {
      out.assign(text.substr(0, i));
      return 1;
    }
  }
  out.assign(text);
  return spaces >= n - 1 ? 1 : 0;
}

int CopyLeft(std::string_view text, std::string& out, int n) {
  if (text.empty() || n <= 0) {
    out.clear();
    return 0;
  }
  out.assign(text.substr(0, static_cast<size_t>(n)));
  return static_cast<int>(out.size());
}

int CutAtAsterisk(std::string_view text, std::string& out) {
  const size_t star = text.find('*');
  // Without an asterisk star is npos, and the whole text is copied.
  out.assign(text.substr(0, star));
  return star == std::string_view::npos ? 0 : 1;
}

void CutAtParenthesis(std::string& text) {
  const size_t open = text.find('(');
  if (open != std::string::npos) text.erase(open);
}

std::string GetTextBeforeParenthesis(std::string_view text) {
  std::string result(text.substr(0, text.find('(')));
  TrimRight(result);
  return result;
}

int StartsWithDigit(std::string_view text) {
  return !text.empty() && text[0] >= '0' && text[0] <= '9' ? 1 : 0;
}

namespace {

// Byte order of the two texts lowered with the selected case alphabet.
int CompareNoCase(std::string_view a, const char* b) {
  const unsigned char* lower = SelectedLowerCaseMap();
  size_t i = 0;
  for (; i < a.size() && b[i] != '\0'; ++i) {
    const unsigned char x = lower[static_cast<unsigned char>(a[i])];
    const unsigned char y = lower[static_cast<unsigned char>(b[i])];
    if (x != y) return x < y ? -1 : 1;
  }
  // When one text is the beginning of the other, the shorter comes first.
  if (i < a.size()) return 1;
  return b[i] == '\0' ? 0 : -1;
}

}  // namespace

// The list ends at a null pointer or an empty string. It must ascend in the order of
// CompareNoCase, because the search stops at the first entry above the word.
int IsInSortedList(std::string_view word, const char* const* list) {
  if (list == nullptr) return 0;
  for (; *list != nullptr && **list != '\0'; ++list) {
    const int r = CompareNoCase(word, *list);
    if (r == 0) return 1;
    if (r < 0) break;
  }
  return 0;
}

// Compares exactly, case included, so the list may be in any order.
int FindInList(std::string_view text, const char* const* list) {
  if (list == nullptr) return -1;
  for (int i = 0; list[i] != nullptr && list[i][0] != '\0'; ++i)
    if (text == list[i]) return i;
  return -1;
}

// The last match wins: with "a" before "ab" in the list, "abc" gives the index of "ab". A longer
// prefix therefore has to stand after the shorter ones it begins with.
int FindPrefixInList(std::string_view text, const char* const* list) {
  if (list == nullptr) return -1;
  int found = -1;
  for (int i = 0; list[i] != nullptr && list[i][0] != '\0'; ++i)
    if (text.substr(0, std::strlen(list[i])) == list[i]) found = i;
  return found;
}

// The blank and the underscore count as punctuation here, the hyphen does not.
bool IsPunctuationChar(unsigned char ch) {
  switch (ch) {
    case ',':
    case '.':
    case '?':
    case '!':
    case ':':
    case ';':
    case ' ':
    case '_':
    case 0x85:
    case 0x97:
    case 0x95:
    case 0x22:
      return true;
    default:
      return false;
  }
}

// At most cuts down to minimum bytes. The minimum must not be negative, or an empty text would
// reach back().
void TrimRightPunctuation(std::string& text, int minimum) {
  while (static_cast<int>(text.size()) > minimum &&
         IsPunctuationChar(static_cast<unsigned char>(text.back())))
    text.pop_back();
}

void PunctuationToSpaces(std::string& text) {
  for (char& c : text)
    if (IsPunctuationChar(static_cast<unsigned char>(c))) c = ' ';
}

char ExtractCaseDigit(std::string_view entry, std::string& rest) {
  // Set first, so that each return of '0' below leaves the entry whole.
  rest.assign(entry);
  const size_t open = entry.find('(');
  if (open == std::string_view::npos) return '0';
  const size_t close = entry.find(')', open);
  if (close == std::string_view::npos) return '0';
  std::string inner(entry.substr(open + 1, close - open - 1));
  CollapseSpaces(inner);
  if (inner.empty() || inner[0] < '1' || inner[0] > '7') return '0';
  const char digit = inner[0];
  const size_t comma = inner.find(',');
  if (comma != std::string::npos) {
    std::string further = inner.substr(comma + 1);
    TrimLeft(further);
    // Two different digits name no single case: "(2, 3)" gives '0', while "(2, 2)" and "(2, x)"
    // give '2'.
    if (!further.empty() && further[0] >= '1' && further[0] <= '7' && further[0] != digit) return '0';
  }
  // Only the parentheses and what they enclose go; the blanks on both sides stay, so "a (2) b"
  // leaves two between the words.
  rest.assign(entry.substr(0, open));
  rest.append(entry.substr(close + 1));
  return digit;
}

int ParseYear(std::string_view text) {
  text = Trimmed(text);
  size_t start = 0;
  while (start < text.size() && (text[start] < '0' || text[start] > '9')) ++start;
  size_t end = start;
  int value = 0;
  while (end < text.size() && text[end] >= '0' && text[end] <= '9') {
    // Stops adding after five digits so that a long run cannot overflow; the length test below
    // rejects it anyway.
    if (end - start < 5) value = value * 10 + (text[end] - '0');
    ++end;
  }
  // Only the first run of digits is looked at: "c. 1968" gives 1968, but "12 1968" gives 0.
  if (end - start != 4) return 0;
  return value >= 1500 && value <= 2005 ? value : 0;
}

bool IsAboveSpace(unsigned char ch) { return ch > 32; }

bool IsAsciiPunct(unsigned char ch) {
  if (ch <= 32 || ch >= 0x7F) return false;
  const bool letter = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z');
  return !letter && !(ch >= '0' && ch <= '9');
}

namespace {

// A decimal number read the way the C library's atoi reads one: leading
// blanks, an optional sign, digits up to the first other character.
long LeadingNumber(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  long value = 0;
  // The limit keeps the value at 999999 or less, which is still far above the 255 that ParseRgb
  // accepts.
  while (i < text.size() && text[i] >= '0' && text[i] <= '9' && value < 100000)
    value = value * 10 + (text[i++] - '0');
  return negative ? -value : value;
}

}  // namespace

// On failure colour is left as it was. A part without digits reads as 0, and text after the third
// number is ignored.
int ParseRgb(std::string_view text, ColorRef& colour) {
  if (text.empty()) return 0;
  const size_t first = text.find(',');
  if (first == std::string_view::npos) return 0;
  const size_t second = text.find(',', first + 1);
  if (second == std::string_view::npos) return 0;
  const long parts[3] = {LeadingNumber(text.substr(0, first)),
                         LeadingNumber(text.substr(first + 1, second - first - 1)),
                         LeadingNumber(text.substr(second + 1))};
  for (long part : parts)
    if (part < 0 || part > 255) return 0;
  // The first number goes into the lowest byte: "255,128,0" gives 255 + 128 * 256 = 33023.
  colour = static_cast<ColorRef>(parts[0] | (parts[1] << 8) | (parts[2] << 16));
  return 1;
}

// The reverse of ParseRgb; bits above the lowest 24 are dropped.
void FormatRgb(ColorRef colour, std::string& out) {
  out = std::to_string(colour & 0xFF) + "," + std::to_string((colour >> 8) & 0xFF) + "," +
        std::to_string((colour >> 16) & 0xFF);
}

// Entry i of one list belongs to entry i of the other, and a zero ends either. The first match
// counts, and a key that is not found comes back unchanged. Characters are taken as unsigned, so
// those above 0x7F match keys of 128 to 255.
int MapKeyChar(bool toValue, int key, const char* characters, const uint16_t* values) {
  if (characters == nullptr || values == nullptr) return key;
  if (toValue) {
    // The two lists are walked together, so a shorter one ends the search.
    for (int i = 0; characters[i] != '\0' && values[i] != 0; ++i)
      if (static_cast<unsigned char>(characters[i]) == key) return values[i];
    return key;
  }
  for (int i = 0; values[i] != 0 && characters[i] != '\0'; ++i)
    if (values[i] == key) return static_cast<unsigned char>(characters[i]);
  return key;
}
