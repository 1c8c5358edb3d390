#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "2-foundation/feature_set.h"
#include "4-translation/phrase/synthesis/target_variant.h"

class CTrnEngine;

// The target phrase of one source phrase: its variants, variant 0 chosen.
class CPhr {
 public:
  explicit CPhr(CTrnEngine* owner = nullptr) : owner(owner) {}
  CPhr(CTrnEngine* owner, const CFeatureSet& features) : owner(owner), features(features) {}
  CPhr(const CPhr&) = delete;
  CPhr& operator=(const CPhr&) = delete;

  CTrnEngine* owner = nullptr;
  CFeatureSet features;  // what the phrase's words must carry

  int GetSize() const { return static_cast<int>(variants_.size()); }
  // Throws PhraseIndexError outside 0..size-1.
  CVar& GetAt(int i);
  const CVar& GetAt(int i) const;

  void DeleteAll() { variants_.clear(); }
  // Moves the variants, last first, to `spare` while it holds fewer than
  // `limit` and deletes the rest; the phrase is left without variants.
  void ReleaseVariants(std::vector<std::unique_ptr<CVar>>& spare, size_t limit);
  // A phrase without variants takes the owner and features of a new one.
  void Reuse(CTrnEngine* newOwner, const CFeatureSet& newFeatures) {
    owner = newOwner;
    features = newFeatures;
  }
  void Add(std::unique_ptr<CVar> variant) { variants_.push_back(std::move(variant)); }
  // The structure edits; the caller checks the indexes.
  void Replace(int v, std::unique_ptr<CVar> variant) { variants_[v] = std::move(variant); }
  void InsertFirst(std::unique_ptr<CVar> variant) { variants_.insert(variants_.begin(), std::move(variant)); }
  void RemoveLast() { variants_.pop_back(); }
  void Swap(int a, int b) { std::swap(variants_[a], variants_[b]); }

  // Deletes the variants from index maxVariants on (the number of
  // alternatives the engine shows), then every later variant equal to an
  // earlier one (IsSameVariant).
  void PruneVariants(int maxVariants);
  // The same with the engine's number of shown alternatives.
  void PruneVariants();

  // Orders the variants by score, highest first (equal scores keep their
  // order).
  void SortByScore();
  // Analyses and scores the variants after the previous phrase; with the
  // sort flag the variants may be reordered.
  void ScoreVariants(std::string_view previousWord, std::string_view previousText,
                     std::string_view previousClasses, int sort);
  // Inflects the words of variant 0 with the phrase's features.
  void InflectVariants();
  void PrepareFirstVariant(std::vector<CWrd*>& sentenceWords);
  void RefreshFirstVariant();

 private:
  std::vector<std::unique_ptr<CVar>> variants_;
};
