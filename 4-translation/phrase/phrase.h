#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "2-foundation/feature_set.h"
#include "4-translation/phrase/link_record.h"
#include "4-translation/phrase/parse_info.h"
#include "4-translation/phrase/text_item.h"

class CTrnEngine;

// One token of the sentence under translation with everything the passes
// learn about it. Item 0 is the source entry; variant i is item i + 1.
// One variant of a phrase, read out whole; `marks` is the variant's source
// text (its marks).
struct PhraseVariant {
  std::string text;
  int score = 0;
  int record = 0;
  std::string marks;
  std::string classes;
};

class CPhrase {
 public:
  static constexpr int kCodeCount = 5;

  // The owner is not owned; null until an array sets it.
  explicit CPhrase(CTrnEngine* owner = nullptr);

  CTextArray items;
  int piece = 1;  // 1 when the token is a piece of a token the tokenizer split
  int16_t untranslated = 0;
  CTrnEngine* owner = nullptr;
  s_ParseInfo parseInfo;
  LinkList links;
  int reserved = 0;
  int16_t replaced = 0;
  int run = -1;  // the caller's format run that holds the token
  std::string headword;
  int markLast = 0;
  int fixed = 0;
  int extra = 0;
  CFeatureSet features;
  CFeatureSet targetFeatures;
  std::array<std::string, kCodeCount> codes;
  std::string pendingCode;
  int16_t kind = 0;
  std::array<int, kCodeCount> marks{};
  std::array<int, kCodeCount> codeScores{};
  std::array<std::string, kCodeCount> codeTexts1;
  std::array<std::string, kCodeCount> codeTexts2;
  std::string spaceBefore;
  std::string spaceAfter;
  int unitLength = 0;
  int unitLength2 = 0;
  std::array<int, 6> unitCodes{};

  // Empties items, codes, headword, marks and both feature sets; keeps the
  // spacing, run, parse note, links, kind and the multi-word counts.
  void Clear();
  // Every member as a new phrase of this owner has it, the strings and
  // lists keeping their room: the array reuses deleted phrases through it.
  void Reset(CTrnEngine* newOwner);
  void ClearCodes();

  // The tokenizer's entry. An unsplit token longer than 10 characters keeps
  // its first 10 as code 0; the rest goes in front of spaceAfter.
  void SetToken(std::string_view text, int pieceFlag, int runIndex);
  // Appends text[begin, end) to spaceBefore (kind 1) or spaceAfter (other
  // kinds); nothing when end reaches the end of the text, so the whitespace
  // after the last token is not recorded.
  void AddSpacing(int spacingKind, std::string_view text, int begin, int end);

  // Code i (0..4); throws PhraseIndexError for any other i.
  std::string& GetCode(int i);
  const std::string& GetCode(int i) const;
  void SetCode(int i, std::string_view text);  // nothing outside 0..4
  void AddCode(std::string_view text);         // first empty code; nothing when all are set
  int GetCodeCount() const;                    // up to the first empty code

  // Fills the codes after code i with the lemmas the morphology gives for
  // it and adds its tags' features; 0 when the analysis gives nothing.
  int AddLemmas(int i, int takeV2si);
  void AddCaseFoldedCodes(int first);          // a German word written in capitals, as a noun, then in small letters
  void AddReformedSpelling(int first);         // a German word with "ß" the old way also spelt with "ss"
  // Adds the plural noun value when the word is the base with a noun ending.
  void MarkPluralNoun(std::string_view word, std::string_view base);

  // Code i, lower-cased, looked up in an ascending word list (ended by a null
  // or empty entry): mode 0 the whole code, mode 1 its first word, any other
  // mode each of its words. 0 for a code that is not set.
  int IsCodeInList(const char* const* list, int i, int mode) const;

  int HasMarks() const;
  void ClearMarks() { marks.fill(0); }

  int GetItemCount() const { return items.GetSize(); }
  int GetVariantCount() const { return items.GetSize() > 0 ? items.GetSize() - 1 : 0; }
  // Throw PhraseIndexError for a variant outside 0..count-1.
  std::string& GetVariantText(int i);
  void GetVariantScore(int i, int& score, int& record) const;
  // Copies variant i; for a bad i nothing is copied. Returns i.
  int GetVariant(int i, std::string& text, int& score, int& record, std::string& sourceText,
                 std::string& classes) const;
  // Variant i whole; empty for a bad i.
  PhraseVariant ReadVariant(int i) const;
  // Variant i where it is stored, for a caller that only reads it (no
  // copies); null for a bad i. Valid until the phrase's items change.
  const CTextItem* VariantAt(int i) const {
    return i >= 0 && i < GetVariantCount() ? &items.GetAt(i + 1) : nullptr;
  }
  // Copies item 0; throws PhraseIndexError when there are no items.
  void GetSourceEntry(std::string& text, int& score, int& record, std::string& sourceText,
                      std::string& classes) const;
  // Item-indexed (0 = source entry); nothing for a bad index.
  void GetCaseNote(int item, std::string& note) const;
  void SetCaseNote(int item, std::string_view note);

  void AddVariant(std::string_view text, int score, int record, std::string_view sourceText,
                  std::string_view classes) {
    items.AddOrUpdate(text, score, record, sourceText, classes);
  }
  // AddVariant whose new item, appended as item `item`, takes the case note
  // given; false when no item was appended there (see
  // CTextArray::AddOrUpdateNoted).
  bool AddNotedVariant(std::string_view text, int score, int record, std::string_view sourceText,
                       std::string_view classes, int item, std::string_view note) {
    return items.AddOrUpdateNoted(text, score, record, sourceText, classes, item, note);
  }
  void SetItem(int i, std::string_view text, int score, int record, std::string_view sourceText,
               std::string_view classes) {
    items.SetItem(i, text, score, record, sourceText, classes);
  }
  void SetSourceText(std::string_view text) { items.SetSourceText(text); }
  // For 2 <= item < item count exchanges item `item` with item 1.
  void MakeVariantFirst(int item);
  // The phrase says `text` (with these class letters) as its first variant,
  // unmarked, and no later selection or rule changes it.
  void SettleOn(std::string_view text, int score, std::string_view classes);
  void DeleteVariants();
  // For 1 <= start < item count deletes count items (to the end when count is
  // negative or too large); item 0 is never deleted.
  void DeleteItems(int start, int count);

  // Word-level operations of the passes (defined in 4-translation/passes/).
  // 1 when code 0 is one punctuation character, or the first feature set
  // holds the conjunction bit.
  int IsPunctuation() const;
  // 1 when code 0 has at most 3 characters or begins with a capital (German
  // nouns: only a capital with no features or one plural-noun value and 3 or
  // more codes).
  int IsShortOrCapitalised() const;
  // Prepares the phrase for the analysis and the word rules: the word as
  // written as a variant, frozen tokens, substitute texts, lemmas, the
  // lower-case form, the code order and the class features.
  void PrepareForParse(int first, int plain, int mode);
};

// The text (its first word with the flag), lower-cased, looked up in an
// ascending word list.
int IsWordInList(const char* const* list, std::string_view text, int firstWord);
