#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "4-translation/phrase/link_record.h"
#include "4-translation/phrase/synthesis/target_word.h"

class CTrnEngine;

// What a target variant takes from its source phrase besides the variant's
// own fields. One named record, so that no flag reaches the wrong argument.
struct TargetVariantAttributes {
  int mark = 0;                     // 1: mark the variant (the phrase's markLast, for its last variant)
  int fixed = 0;                    // handed to every word: 1 keeps the words as written
  int extra = 0;                    // the phrase's extra
  int16_t kind = 0;                 // the phrase's kind
  const LinkList* links = nullptr;  // the phrase's link list; none when null
  // The phrase's first reading from the parser, empty when none; it points
  // into the phrase, so the attributes live no longer than the call they
  // are made for (one per variant: no copy is made on the way).
  std::string_view reading;
};

class CPhrase;
// The attributes the regeneration hands over with variant `variant` of a
// phrase of `variantCount` variants: the mark goes with the last one only.
TargetVariantAttributes TargetAttributesOf(const CPhrase& phrase, int variant, int variantCount);

// One translation variant of a target phrase; owns its words.
class CVar {
 public:
  CVar() = default;
  // Builds the words of a translation (cut at blanks; hyphenated words and
  // trailing punctuation become words of their own; see the .cpp).
  CVar(CTrnEngine* owner, std::string_view sourceWord, std::string_view translation, int score, int value,
       std::string_view sourceText, std::string_view classes, int fixed, int extra, int16_t kind,
       const LinkList* links);
  CVar(const CVar&) = delete;
  CVar& operator=(const CVar&) = delete;
  // Makes the variant what the constructor with these arguments makes; its
  // old words are kept for the new ones, so their texts keep their room.
  void Rebuild(CTrnEngine* owner, std::string_view sourceWord, std::string_view translation, int score,
               int value, std::string_view sourceText, std::string_view classes, int fixed, int extra,
               int16_t kind, const LinkList* links);

  int value = 0;  // dictionary record of the translation; -154 the table of proper names
  std::string sourceText;
  std::string classes;
  CTrnEngine* owner = nullptr;
  int score = 0;
  int16_t kind = 0;
  int marked = 0;
  int extra = 0;
  std::string sourceWord;
  // The parser's first reading of the source phrase ("VA V INF"); empty
  // when the parser gave none.
  std::string reading;

  int GetSize() const { return static_cast<int>(words_.size()); }
  // Throws PhraseIndexError outside 0..size-1.
  CWrd& GetAt(int i);
  const CWrd& GetAt(int i) const;

  // Deletes every word; marked and extra 0.
  void DeleteAll();
  // Every word fixed, its inflected form kept as its base.
  void FreezeWords();
  void ClearAgreement();
  // Appends the words of a text, trailing punctuation split off as when built.
  void AppendWords(std::string_view text);
  // Replaces the words by one word per blank-separated word of the text,
  // each fixed when the flag is set; the score stays.
  void SetWords(std::string_view text, int fixedFlag);

  // The shown texts of the words joined with blanks (none before ","); a
  // later word in parentheses is left out and, when it is a case note,
  // appended to notes. "(0.p.)" gives an empty text.
  void GetText(std::string& text, int& outScore, int& outValue, std::string& outSourceText,
               std::string& outClasses, std::string& notes, int wordFlag = 0) const;
  // GetText's text alone.
  void GetShownText(std::string& text) const;
  // The same with each word's dictionary text (savedText, else baseText).
  void GetBaseText(std::string& text, int& outScore, int& outValue, std::string& outSourceText,
                   std::string& outClasses, std::string& notes) const;
  // GetText's text and notes, for a reader that takes the rest from the
  // variant itself.
  void GetTextAndNotes(std::string& text, std::string& notes) const;

  // Gives the words the variant's classes and source text (unless
  // RefreshWords just gave them and nothing changed them since) and, for a
  // one-word variant, the word-class defaults of the classes; appends the
  // words to the sentence word array.
  void PrepareWords(std::vector<CWrd*>& sentenceWords, bool wordsRefreshed = false);
  // Only the classes and source text of the words (regeneration).
  void RefreshWords();
  // Analyses the words (the phrase set for the first two) and applies the
  // scoring bonuses; `hits` is the phrase's running hit count. Returns the
  // bonus added to score.
  int AnalyzeWords(const CFeatureSet& phraseSet, int& hits);
  // Turns each verb's agreement into the verb form of the classes and
  // inflects the words; a one-word variant's agreement goes to `agreementOut`.
  void InflectWords(CFeatureSet& agreementOut, const CFeatureSet& phraseSet);

 private:
  // Adds the words of a text; `fixedWords` is the fixed status of step 2 of
  // the build, `fixFromSecond` fixes every word but the first.
  void AddWords(std::string_view text, int fixedWords, bool fixFromSecond, const LinkList* links);
  // The constructor's work on a variant with no words.
  void Build(std::string_view translation, int fixed, const LinkList* links);
  // A word made from the arguments, a kept word when there is one.
  std::unique_ptr<CWrd> MakeWord(std::string_view text, int fixed, const s_LinkG& link);

  std::vector<std::unique_ptr<CWrd>> words_;
  // Words of the variant's earlier build, for MakeWord.
  std::vector<std::unique_ptr<CWrd>> spareWords_;
};

// Same shown text and identical class strings.
bool IsSameVariant(const CVar& a, const CVar& b);
