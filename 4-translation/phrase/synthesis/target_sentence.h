#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "2-foundation/feature_set.h"
#include "4-translation/phrase/index_map.h"
#include "4-translation/phrase/synthesis/paradigm_ending_memo.h"
#include "4-translation/phrase/synthesis/target_phrase.h"
#include "4-translation/phrase/synthesis/word_analysis_memo.h"

class CTrnEngine;

// A subject noun phrase found for a verb: word indexes of its ends.
struct s_NP {
  int first = -1;
  int last = -1;
  int16_t flag = 0;
};

// Word index -> noun phrase; the link maps of the sentence assembly.
using CVPNP = IndexMap<unsigned, s_NP>;

// The translated sentence: one target phrase per source phrase, in sentence
// order; owns them. `words` lists the words of every chosen variant for the
// assembly and owns nothing; every edit of the structure empties it, so it
// never points at a word that an edit deleted or moved out of variant 0.
// Edits made on a CVar or CPhr directly leave the list to their caller.
class CPhrArr {
 public:
  explicit CPhrArr(CTrnEngine* owner = nullptr) : owner(owner) {}
  CPhrArr(const CPhrArr&) = delete;
  CPhrArr& operator=(const CPhrArr&) = delete;

  int current = -1;  // the phrase new variants go to
  std::vector<CWrd*> words;
  CTrnEngine* owner = nullptr;
  CVPNP linkMap1;
  CVPNP linkMap2;
  // The words' paradigm endings, asked again at every regeneration and in
  // the next sentences; kept from one sentence to the next.
  ParadigmEndingMemo endings;
  // The words' analyses, made again at every regeneration and for every
  // repeated word; kept from one sentence to the next.
  WordAnalysisMemo analyses;

  int GetSize() const { return static_cast<int>(phrases_.size()); }
  // Throws PhraseIndexError outside 0..size-1.
  CPhr& GetAt(int i);
  const CPhr& GetAt(int i) const;

  // Deletes every phrase with its variants and words; current -1.
  void DeleteAll();
  // Appends a phrase with a copy of the features; it receives the variants
  // added next.
  CPhr& AddPhrase(const CFeatureSet& features);
  // Removes phrase i and deletes it; throws PhraseIndexError for a bad i.
  void DeletePhrase(int i);
  // Removes phrase i and inserts it at j (counted after the removal); throws
  // PhraseIndexError unless both are phrase indexes.
  void MovePhrase(int i, int j);
  // For 1 <= v < variant count of phrase i: variant v becomes variant 0 (its
  // words frozen first with the flag); any other index does nothing.
  void ChooseVariant(int v, int i, int freeze);

  // Adds a variant to the current phrase (PhraseIndexError when there is
  // none). A case digit 1-7 of the classes appends " (n.p.)" unless the
  // translation has a note; an empty translation of an English article,
  // pronoun or possessive becomes "(0.p.)".
  void AddVariant(std::string_view sourceWord, std::string_view translation, int score, int value,
                  std::string_view sourceText, std::string_view classes,
                  const TargetVariantAttributes& attrs);
  // Replaces variant v of phrase i; nothing for a bad index.
  void ReplaceVariant(int v, int i, std::string_view sourceWord, std::string_view translation, int score,
                      int value, std::string_view sourceText, std::string_view classes,
                      const TargetVariantAttributes& attrs);
  // Puts a new variant first and drops the last one, so phrase i keeps its
  // number of variants; nothing for a bad index.
  void PrependVariant(int v, int i, std::string_view sourceWord, std::string_view translation, int score,
                      int value, std::string_view sourceText, std::string_view classes,
                      const TargetVariantAttributes& attrs);
  // CVar::AppendWords on variant v of phrase i; nothing for a bad index.
  void AppendToVariant(int v, int i, std::string_view text);
  // CVar::SetWords on variant 0 of phrase i; nothing without one.
  void SetPhraseText(int i, std::string_view text, int fixed);
  // Brings the first empty variant of phrase i to the front, or inserts a
  // blank one scored above variant 0; nothing for a bad i.
  void ChooseEmptyVariant(int i);
  // CVar::GetBaseText with the flag, else CVar::GetText; throws
  // PhraseIndexError for a bad index.
  void GetVariantText(int i, int v, int baseFlag, std::string& text, int& score, int& value,
                      std::string& sourceText, std::string& classes, std::string& notes) const;

  // 1 when word i of `words` starts a clause.
  int IsClauseStart(int i) const;

  // The first synthesis of a sentence: scores and prepares the chosen
  // variants, assembles the sentence and inflects its words.
  void Generate();
  // The synthesis after a change: agreement is worked out afresh, the words'
  // analysis is kept, variants are not reordered.
  void Regenerate();
  // The sentence assembly for the source language: AssembleGerman for a
  // German source, Assemble otherwise.
  void AssembleSentence();
  // Fills every word's agreement from its neighbours (all sources but German).
  void Assemble();
  // The same walk with the rules of German sentences.
  void AssembleGerman();
  // Fills linkMap1 from the words' parse links: each word of a verb phrase
  // gets the word range of its subject noun phrase.
  void BuildLinkMaps();

 private:
  // A new variant, made from a kept one when there is one.
  std::unique_ptr<CVar> BuildVariant(std::string_view sourceWord, std::string_view translation, int score,
                                     int value, std::string_view sourceText, std::string_view classes,
                                     const TargetVariantAttributes& attrs);
  bool IsVariant(int v, int i) const {
    return i >= 0 && i < GetSize() && v >= 0 && v < phrases_[i]->GetSize();
  }

  std::vector<std::unique_ptr<CPhr>> phrases_;
  // Phrases and variants of the sentences before, kept by DeleteAll for the
  // next sentence's: their texts and word lists keep their room.
  std::vector<std::unique_ptr<CPhr>> sparePhrases_;
  std::vector<std::unique_ptr<CVar>> spareVariants_;
};

// 1 for ",", ",\"" and either behind digits.
int IsCommaToken(std::string_view text);
// 1 when the text equals one of the table's strings without regard to case;
// the table ends at a null or empty entry; a null table gives 0.
int IsInWordTable(std::string_view text, const char* const* table);
