#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "4-translation/engine/example_pair.h"

class CSearchBuffer;

// The result model of the grammar window: an all-results list of result
// lists, each holding found text snippets with up to five marked hits.
//
// The grammar notes (".GRM") and examples (".TCX") it searches are byte
// strings in code page 1250: byte 1 separates records, byte 2 is a marker
// removed for display, byte 3 and a 32-bit little-endian offset stand for
// the text of another record of the same file, CR and LF break lines. A
// grammar note begins "headword [pronunciation]".

// Display codes of the texts (a token whose first byte is one of them).
inline constexpr char kCodeNewLine = 7;
inline constexpr char kCodeLineFeed = 8;  // what an LF of a record becomes
inline constexpr char kCodeParagraph = 10;

// File kinds.
inline constexpr int kGrammarFile = 1;
inline constexpr int kExampleFile = 2;

// Search flags beyond those of the scanner (4-translation/engine/search_buffer.h).
inline constexpr int kStopAfterFirst = 0x08;
inline constexpr int kArticleKeyE = 0x10;   // key + the article's weak form and "]"
inline constexpr int kArticleKeyI = 0x20;   // key + the article's form before a vowel and "]"
inline constexpr int kContextReversed = 0x100;

struct s_KeyWord {
  int position = -1;  // character offset in the snippet; -1 no hit
  int length = 0;
  int code = 0;       // display code; 0 the list's default
};

class CFindItem {
 public:
  virtual ~CFindItem() = default;
  // Index of the first key with a hit, or of the next after index; -1 none.
  int FirstHit() const { return NextHit(-1); }
  int NextHit(int index) const;

  std::string text;
  std::array<s_KeyWord, 5> keys{};  // sorted by position: keys without a hit first
  int kind = 0;                     // kGrammarFile or kExampleFile
  int code = 0;
};

class CBlck;

class CFindArray {
 public:
  struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;
  };

  CFindArray() = default;
  CFindArray(const CFindArray&) = delete;
  CFindArray& operator=(const CFindArray&) = delete;
  virtual ~CFindArray() = default;

  // Appends a new item; codes may be null (all hits take code 0).
  void AddItem(std::string_view text, const int positions[5], const int lengths[5], int kind,
               const int* codes, int code);
  // The same on the item at index; false when there is none.
  bool ReplaceItem(int index, std::string_view text, const int positions[5], const int lengths[5], int kind,
                   const int* codes, int code);
  void DeleteItems() { items.clear(); }
  int GetSize() const { return static_cast<int>(items.size()); }
  CFindItem* GetAt(int index) const {
    return index >= 0 && index < GetSize() ? items[static_cast<std::size_t>(index)].get() : nullptr;
  }

  std::vector<std::unique_ptr<CFindItem>> items;
  Rect layout;
  int kind = 2;             // 0 head word, 1 translation, 2 results
  CBlck* block = nullptr;   // the all-results list's selection; null in temporary lists
  std::string markup;       // the display text once built (search_text_layout.h)
  bool markupBuilt = false;
};


// Removes every byte 1 and every run from a byte 3 up to and including the
// next byte 4 (a reference written out by the search).
std::string StripTextMarkers(std::string_view text);

// The grammar (kind 1) or example (kind 2) file of a language, in the
// program's data folder; with swap the reversed direction's file (the first
// two characters of the base name moved to its end). Empty for other kinds
// or when the language has no data file name.
std::string GrammarFilePath(std::string_view languageName, int fileKind, int swap);

class CFindArrayAll {
 public:
  CFindArrayAll();
  ~CFindArrayAll();
  CFindArrayAll(const CFindArrayAll&) = delete;
  CFindArrayAll& operator=(const CFindArrayAll&) = delete;

  void DeleteAll() { lists.clear(); }
  int GetSize() const { return static_cast<int>(lists.size()); }
  CFindArray* GetAt(int index) const {
    return index >= 0 && index < GetSize() ? lists[static_cast<std::size_t>(index)].get() : nullptr;
  }
  int ItemCount() const;

  // Appends a list that takes over the items of the given one (which is
  // left empty).
  void AddListCopy(CFindArray& list);

  // Searches a grammar or example file for the word and appends one list
  // per record found.
  void SearchTextFile(CSearchBuffer* buffer, int swap, std::string_view languageName, int maxRecords,
                      int fileKind, std::string_view word, int flags, std::string_view context);
  // Converts a found record into the first item of the list.
  void AddRecord(CFindArray& list, const std::string& path, std::string_view record, long hitPosition,
                 int wordLength, int fileKind, int flags);
  // The pronunciation of a word: the text between the brackets of its
  // grammar note. True when any note was found.
  bool FindBracketText(CSearchBuffer* buffer, int skipSearch, std::string_view languageName,
                       std::string_view word, std::string* out);

  // The grammar view's content (grammar_view.cpp).
  bool ListsContainText(std::string_view text, int first, int last) const;
  bool AddWordAndTranslation(int direction, std::string_view first, std::string_view second);
  void AddPhraseResults(std::string_view query, const std::vector<s_Pair>& pairs, int direction);

  std::vector<std::unique_ptr<CFindArray>> lists;
  CFindArray::Rect extent;
  std::unique_ptr<CBlck> block;
};

// A referenced record: up to 1,000 bytes from the offset to the next byte 1,
// nested references skipped, markers stripped. Empty when the file cannot
// be read or the offset lies outside it.
std::string ReadReferencedRecord(const std::string& path, long offset);

// The bracket look-up on a temporary list, for the engine's pronunciation
// line while its list loads; InstallNotesLookup hands it to the engine.
bool FindNoteBracketText(CSearchBuffer* buffer, std::string_view languageName, std::string_view word,
                         std::string* out);
void InstallNotesLookup();
