#include "4-translation/phrase/synthesis/target_phrase.h"

#include <algorithm>
#include <string>
#include <vector>

#include "4-translation/phrase/index_error.h"

CVar& CPhr::GetAt(int i) {
  CheckIndex(i, GetSize(), "target variant");
  return *variants_[i];
}

const CVar& CPhr::GetAt(int i) const {
  CheckIndex(i, GetSize(), "target variant");
  return *variants_[i];
}

void CPhr::ReleaseVariants(std::vector<std::unique_ptr<CVar>>& spare, size_t limit) {
  for (auto variant = variants_.rbegin(); variant != variants_.rend(); ++variant) {
    if (spare.size() >= limit) break;
    spare.push_back(std::move(*variant));
  }
  variants_.clear();
}

void CPhr::PruneVariants(int maxVariants) {
  if (maxVariants < 0) maxVariants = 0;
  if (GetSize() > maxVariants) variants_.resize(maxVariants);
  if (GetSize() < 2) return;
  // The test of IsSameVariant. Most pairs differ in their classes already;
  // a variant's text is joined only when that is not so, and then once.
  // Every phrase is pruned at every synthesis: the joined texts live in
  // scratch that keeps its room, and a deleted variant's slot is rotated to
  // the end rather than freed.
  thread_local std::vector<std::string> texts;
  thread_local std::vector<char> joined;
  int count = GetSize();
  bool started = false;
  auto textOf = [&](int k) -> const std::string& {
    if (!started) {
      if (texts.size() < static_cast<size_t>(count)) texts.resize(count);
      joined.assign(count, 0);
      started = true;
    }
    if (!joined[k]) {
      variants_[k]->GetShownText(texts[k]);
      joined[k] = 1;
    }
    return texts[k];
  };
  for (int i = count - 2; i >= 0; --i) {
    for (int j = count - 1; j > i; --j) {
      if (variants_[i]->classes != variants_[j]->classes || textOf(i) != textOf(j)) continue;
      variants_.erase(variants_.begin() + j);
      std::rotate(texts.begin() + j, texts.begin() + j + 1, texts.begin() + count);
      joined.erase(joined.begin() + j);
      --count;
    }
  }
}
