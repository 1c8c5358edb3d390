/*
 * Searches the grammar and example files and turns the records found into items with a marked hit.
 * SearchTextFile steps through a file with CSearchBuffer::SearchFile, passes each hit through
 * AddRecord into a temporary list, filters it by context and moves what is kept into the results
 * with AddListCopy. AddRecord expands references and control bytes while shifting the hit along
 * with the text. FindBracketText builds on this search and reads the first result list, which is
 * why FindNoteBracketText gives it a fresh, empty one.
 */
#include "5-models/dictwin_model/find_array.h"

#include <algorithm>
#include <fstream>

#include "5-models/dictwin_model/search_text_layout.h"
#include "4-translation/engine/search_buffer.h"
#include "4-translation/engine/word_info.h"
#include "2-foundation/letters.h"
#include "2-foundation/settings_paths.h"
#include "2-foundation/string_helpers.h"
#include "2-foundation/string_table.h"

namespace {

// Chunk sizes of the file search by stage: small steps right after a hit,
// wide ones while nothing is found.
constexpr long kChunkSizes[6] = {0, 3000, 30000, 60000, 60000, 65000};
constexpr int kMaxReferenced = 1000;
constexpr const char* kBracketCut = "!?'(){}[]\\/.,:;-'";

// The arrays must hold five values each. Whole keys are sorted, so length and code stay with their
// position. As -1 sorts first, a single hit ends up at index 4, and readers have to go through
// NextHit instead of taking index 0.
void SetKeys(CFindItem& item, const int positions[5], const int lengths[5], const int* codes) {
  for (int i = 0; i < 5; ++i) {
    item.keys[static_cast<std::size_t>(i)] = {positions[i], lengths[i], codes != nullptr ? codes[i] : 0};
  }
  std::stable_sort(item.keys.begin(), item.keys.end(),
                   [](const s_KeyWord& a, const s_KeyWord& b) { return a.position < b.position; });
}

int LeadingSpaces(std::string_view word) {
  int n = 0;
  while (n < static_cast<int>(word.size()) && word[static_cast<std::size_t>(n)] == ' ') ++n;
  return n;
}

std::string TrimmedCopy(std::string_view text) {
  std::string s(text);
  TrimLeft(s);
  TrimRight(s);
  return s;
}

// Rewrites text byte by byte through convert, keeping the hit [start, end)
// over the same characters: the new start is where the output stood when
// the old start was reached.
template <typename Convert>
std::string Rewrite(const std::string& text, long& start, long& end, Convert convert) {
  // The convert function appends its output and returns the next index to read, which must be
  // greater than i or the loop would not end. Dropping the byte 1 from "a", byte 1, "bc" moves the
  // hit [2, 3) to [1, 2), still over "b".
  std::string out;
  long newStart = -1;
  long newEnd = -1;
  std::size_t i = 0;
  while (i < text.size()) {
    if (static_cast<long>(i) == start) newStart = static_cast<long>(out.size());
    if (static_cast<long>(i) == end) newEnd = static_cast<long>(out.size());
    i = convert(text, i, out);
  }
  // A bound equal to the text's length is not met inside the loop; it becomes the end of the
  // output.
  if (newStart < 0) newStart = static_cast<long>(out.size());
  if (newEnd < 0) newEnd = static_cast<long>(out.size());
  start = newStart;
  end = std::max(newStart, newEnd);
  return out;
}

bool ContainsWholeWord(std::string_view text, std::string_view word) {
  // The word needs a space before it and a space, full stop or question mark after it, so one at
  // the very start or end of the text does not count.
  const std::string needle = " " + std::string(word);
  for (std::size_t at = text.find(needle); at != std::string_view::npos; at = text.find(needle, at + 1)) {
    const std::size_t after = at + needle.size();
    if (after < text.size() && (text[after] == ' ' || text[after] == '.' || text[after] == '?')) return true;
  }
  return false;
}

}  // namespace

int CFindItem::NextHit(int index) const {
  for (int i = index + 1; i < 5; ++i) {
    if (keys[static_cast<std::size_t>(i)].position >= 0) return i;
  }
  return -1;
}

void CFindArray::AddItem(std::string_view text, const int positions[5], const int lengths[5], int kind,
                         const int* codes, int code) {
  auto item = std::make_unique<CFindItem>();
  item->text = std::string(text);
  if (code > 0) item->code = code;
  SetKeys(*item, positions, lengths, codes);
  item->kind = kind;
  items.push_back(std::move(item));
}

bool CFindArray::ReplaceItem(int index, std::string_view text, const int positions[5], const int lengths[5],
                             int kind, const int* codes, int code) {
  CFindItem* item = GetAt(index);
  if (item == nullptr) return false;
  item->text = std::string(text);
  // A code of 0 or less leaves the item's earlier code in place.
  if (code > 0) item->code = code;
  SetKeys(*item, positions, lengths, codes);
  item->kind = kind;
  return true;
}

std::string StripTextMarkers(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == 1) continue;
    if (text[i] == 3) {
      const std::size_t close = text.find('\x04', i + 1);
      if (close == std::string_view::npos) break;  // an unclosed reference runs to the end
      // Lands on the closing byte 4; the loop's own step then moves past it.
      i = close;
      continue;
    }
    out.push_back(text[i]);
  }
  return out;
}

std::string GrammarFilePath(std::string_view languageName, int fileKind, int swap) {
  const char* extension = fileKind == kGrammarFile ? ".GRM" : fileKind == kExampleFile ? ".TCX" : nullptr;
  if (extension == nullptr) return {};
  std::string base = LoadResourceString(2101 + GetLanguageIndex(languageName));
  // The extension has to go before the swap, or it would end up inside the name. With swap, "ABCD"
  // becomes "CDAB"; a base of two characters or fewer stays as it is.
  const std::size_t dot = base.rfind('.');
  if (dot != std::string::npos) base.resize(dot);
  if (base.empty()) return {};
  if (swap != 0 && base.size() > 2) base = base.substr(2) + base.substr(0, 2);
  return GetProgramDataFolder() + base + extension;
}

std::string ReadReferencedRecord(const std::string& path, long offset) {
  // Binary mode keeps offsets equal to byte counts and leaves CR and LF unchanged.
  std::ifstream in(path, std::ios::binary);
  if (!in || offset < 0) return {};
  in.seekg(0, std::ios::end);
  const long size = static_cast<long>(in.tellg());
  if (offset >= size) return {};
  in.seekg(offset);
  std::string text;
  char ch = 0;
  // An offset may name the separator that opens the record.
  if (in.get(ch) && ch != 1) in.unget();
  while (static_cast<int>(text.size()) < kMaxReferenced && in.get(ch)) {
    if (ch == 1) break;
    if (ch == 3) {
      // The four offset bytes are skipped as a block, since one of them may itself be 1 or 3 and
      // would be taken for a separator or another reference.
      in.ignore(4);  // a nested reference is not followed
      continue;
    }
    text.push_back(ch);
  }
  return StripTextMarkers(text);
}

// Constructor and destructor are defined here because unique_ptr needs the complete CBlck, which
// the header only declares.
CFindArrayAll::CFindArrayAll() : block(std::make_unique<CBlck>()) {}
CFindArrayAll::~CFindArrayAll() = default;

int CFindArrayAll::ItemCount() const {
  int n = 0;
  for (const auto& list : lists) n += list->GetSize();
  return n;
}

// Moves the items, so pointers to them stay valid. The markup is not carried over: the new list
// starts with none built. Its block pointer refers to the selection owned by this object and must
// not outlive it.
void CFindArrayAll::AddListCopy(CFindArray& list) {
  auto copy = std::make_unique<CFindArray>();
  copy->layout = list.layout;
  copy->kind = list.kind;
  copy->items = std::move(list.items);
  list.items.clear();
  copy->block = block.get();
  lists.push_back(std::move(copy));
}

void CFindArrayAll::AddRecord(CFindArray& list, const std::string& path, std::string_view record,
                              long hitPosition, int wordLength, int fileKind, int /*flags*/) {
  std::string text(record);
  // Both bounds are forced into the text, and a negative word length counts as 0, so the hit may
  // be empty but never reversed.
  long start = std::clamp(hitPosition, 0L, static_cast<long>(text.size()));
  long end = std::clamp(start + std::max(wordLength, 0), start, static_cast<long>(text.size()));
  // References first, so that the text they bring in is cleaned as well.
  text = Rewrite(text, start, end, [&](const std::string& s, std::size_t i, std::string& out) {
    if (s[i] != 3) {
      out.push_back(s[i]);
      return i + 1;
    }
    // Here the offset stands as decimal digits closed by a byte 4, as in byte 3, "123", byte 4.
    // Without digits the reference just disappears.
    std::size_t j = i + 1;
    long offset = 0;
    bool digits = false;
    // The limit keeps the result at 2147483639 or less, which fits a 32-bit long.
    while (j < s.size() && s[j] >= '0' && s[j] <= '9' && offset < 0x7fffffffL / 10) {
      offset = offset * 10 + (s[j] - '0');
      digits = true;
      ++j;
    }
    if (j < s.size() && s[j] == 4) ++j;
    if (digits) out += ReadReferencedRecord(path, offset);
    return j;
  });
  text = Rewrite(text, start, end, [](const std::string& s, std::size_t i, std::string& out) {
    switch (s[i]) {
      case 1:
      case 2:
        break;
      // The spaces make the display code a token of its own. A CR LF pair grows from two bytes to
      // six, so a hit behind it moves on by 4.
      case '\r':
        out += ' ';
        out += kCodeNewLine;
        out += ' ';
        break;
      case '\n':
        out += ' ';
        out += kCodeLineFeed;
        out += ' ';
        break;
      default:
        out.push_back(s[i]);
    }
    return i + 1;
  });
  const int positions[5] = {static_cast<int>(start), -1, -1, -1, -1};
  const int lengths[5] = {static_cast<int>(end - start), 0, 0, 0, 0};
  if (!list.ReplaceItem(0, text, positions, lengths, fileKind, nullptr, 0)) {
    list.AddItem(text, positions, lengths, fileKind, nullptr, 0);
  }
}

void CFindArrayAll::SearchTextFile(CSearchBuffer* buffer, int swap, std::string_view languageName,
                                   int maxRecords, int fileKind, std::string_view word, int flags,
                                   std::string_view context) {
  if (languageName.empty() || word.empty()) return;
  std::string dataPath;
  if (FindLanguageData(languageName, dataPath) == 0) return;
  const std::string path = GrammarFilePath(languageName, fileKind, swap);
  if (path.empty()) return;

  // A grammar key ends in two characters that are not part of the marked word: "cat [" gives 3.
  const int wordLength = fileKind == kGrammarFile ? static_cast<int>(word.size()) - 2
                                                  : static_cast<int>(TrimmedCopy(word).size());
  // The endings go onto the key alone; wordLength was taken from the word, so they are not marked.
  std::string key(word);
  if (flags & kArticleKeyE) key += "\xF0\xEA]";
  if (flags & kArticleKeyI) key += "\xF0i:]";

  long offset = 0;
  // Starts with the widest chunk, 65000. A hit drops the stage to 1 (3000), and each miss raises
  // it again up to 5.
  int stage = 5;
  int remaining = maxRecords;
  while (remaining > 0) {
    std::string record;
    long hit = -1;
    long size = 0;
    const long before = offset;
    const int status =
        CSearchBuffer::SearchFile(buffer, path, key, record, offset, hit, size, kChunkSizes[stage], flags);
    if (status == kSearchFound && hit > -1) {
      stage = 1;
      CFindArray found;
      // Leading spaces of the search word are matched but not marked: " cat" found at 7 is marked
      // from 8.
      AddRecord(found, path, record, hit + LeadingSpaces(word), wordLength, fileKind, flags);
      bool keep = found.GetSize() > 0;
      if (keep && !context.empty()) {
        const bool holds = ContainsWholeWord(found.GetAt(0)->text, context);
        keep = (flags & kContextReversed) ? !holds : holds;
      }
      if (keep) {
        AddListCopy(found);
        // Records rejected by the context do not use up maxRecords, nor do they trigger the stop
        // after the first.
        --remaining;
        if (flags & (kStopAfterFirst | kArticleKeyE | kArticleKeyI)) break;
      }
    } else if (status == kSearchNotFound) {
      stage = std::min(stage + 1, 5);
      // A miss covers one chunk, so the search goes on until the offset is back at 0 or has
      // reached the file's size.
      if (offset == 0 || offset >= size) break;
    } else {
      break;
    }
    if (offset <= before) break;  // no progress: the file is used up
  }
}

bool CFindArrayAll::FindBracketText(CSearchBuffer* buffer, int skipSearch, std::string_view languageName,
                                    std::string_view word, std::string* out) {
  out->clear();
  BuildLowerCaseTable(0);
  std::string key(word);
  MakeLowerCase(key);
  key = TrimmedCopy(key);
  // With skipSearch set, the lists already held are read instead.
  if (skipSearch == 0) {
    while (!key.empty() && std::string_view(kBracketCut).find(key.back()) != std::string_view::npos) {
      key.pop_back();
    }
    // A word of punctuation only would otherwise search " [" and take the
    // first note of the file.
    if (!key.empty()) {
      // Cutting may leave a space at the end, as "word -" becomes "word ", and a second one would
      // change the key.
      if (key.back() != ' ') key += ' ';
      key += '[';
      SearchTextFile(buffer, 0, languageName, 50, kGrammarFile, key, 0, {});
    }
  }
  // New lists are appended, so one that was there before the search would be read here in place of
  // the new result.
  const CFindArray* first = GetAt(0);
  if (first != nullptr && first->GetAt(0) != nullptr) {
    const std::string& text = first->GetAt(0)->text;
    const std::size_t open = text.find('[');
    if (open != std::string::npos && open + 1 < text.size()) {
      const std::size_t close = text.find(']', open + 1);
      // In "ab [xy]" the brackets stand at 3 and 6, which gives two characters from 4, "xy".
      if (close != std::string::npos) *out = text.substr(open + 1, close - open - 1);
    }
  }
  // True even if the note had no closed bracket pair and out is empty.
  return !lists.empty();
}

bool FindNoteBracketText(CSearchBuffer* buffer, std::string_view languageName, std::string_view word,
                         std::string* out) {
  CFindArrayAll all;
  return all.FindBracketText(buffer, 0, languageName, word, out);
}

void InstallNotesLookup() { SetBracketTextLookup(&FindNoteBracketText); }
