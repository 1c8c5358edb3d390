#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "4-translation/phrase/index_error.h"

// The case note of a variant text: from the nearest "(" before the first
// "p.)" up to its ")", e.g. "(4.p.)"; the whole start of the text when no "("
// precedes it; empty when the text holds no "p.)".
void ExtractCaseNote(std::string_view text, std::string& note);

// out = the text without trailing blanks when the text holds a case note or
// the complement is empty; else that text, one blank and the complement
// trimmed at both ends.
void JoinVariantText(std::string_view text, std::string_view complement, std::string& out);

// One entry of a phrase: item 0 is the source entry, items 1..n the
// translation variants.
struct CTextItem {
  std::string text;
  int score = 0;
  int record = 0;
  std::string sourceText;  // source form "=" parse tags, plus the passes' marker characters
  std::string classes;     // word-class letters and paradigm tags
  std::string caseNote;    // kept equal to ExtractCaseNote(text) by every text setter

  void SetText(std::string_view value);
  // Writes every field: CTextArray reuses deleted items through it.
  void Set(std::string_view value, int newScore, int newRecord, std::string_view newSourceText,
           std::string_view newClasses);
  // Set with the case note given, not searched for in the text.
  void SetNoted(std::string_view value, int newScore, int newRecord, std::string_view newSourceText,
                std::string_view newClasses, std::string_view note);
};

// The items of one phrase; owns them.
class CTextArray {
 public:
  int GetSize() const { return static_cast<int>(items_.size()); }
  // Throws PhraseIndexError outside 0..size-1.
  CTextItem& GetAt(int i) {
    CheckIndex(i, GetSize(), "phrase item");
    return *items_[i];
  }
  const CTextItem& GetAt(int i) const {
    CheckIndex(i, GetSize(), "phrase item");
    return *items_[i];
  }

  void DeleteAll() { Erase(0, -1); }
  // An item 1..n with the same text and classes takes the new values when its
  // score is lower; otherwise a new item is appended.
  void AddOrUpdate(std::string_view text, int score, int record, std::string_view sourceText,
                   std::string_view classes);
  // AddOrUpdate whose new item, appended as item `at`, takes `note` as its
  // case note (true); an item appended elsewhere or updated keeps the note
  // of its text (false). A synthesis read back hands each variant its note
  // this way, without the search of its text.
  bool AddOrUpdateNoted(std::string_view text, int score, int record, std::string_view sourceText,
                        std::string_view classes, int at, std::string_view note);
  // Overwrites item i (item 0 included); nothing when i is out of range.
  void SetItem(int i, std::string_view text, int score, int record, std::string_view sourceText,
               std::string_view classes);
  // Sets item 0's text; throws PhraseIndexError when there are no items.
  void SetSourceText(std::string_view text);
  // Removes count items from start on (all of them to the end when count
  // reaches past it); the caller checks the range.
  void Erase(int start, int count);
  void Swap(int a, int b) { std::swap(items_[a], items_[b]); }

 private:
  std::vector<std::unique_ptr<CTextItem>> items_;
  // Deleted items kept for new ones: every regeneration deletes a phrase's
  // variants and reads them again, and a kept item keeps its strings' room.
  std::vector<std::unique_ptr<CTextItem>> spare_;
  static constexpr size_t kMaxSpare = 16;
};
