#include "4-translation/phrase/synthesis/target_phrase.h"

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

void CPhr::PruneVariants(int maxVariants) {
  if (maxVariants < 0) maxVariants = 0;
  if (GetSize() > maxVariants) variants_.resize(maxVariants);
  if (GetSize() < 2) return;
  // The test of IsSameVariant. Most pairs differ in their classes already;
  // a variant's text is joined only when that is not so, and then once.
  std::vector<std::string> texts;
  std::vector<char> joined;
  auto textOf = [&](int k) -> const std::string& {
    if (texts.empty()) {
      texts.resize(variants_.size());
      joined.assign(variants_.size(), 0);
    }
    if (!joined[k]) {
      variants_[k]->GetShownText(texts[k]);
      joined[k] = 1;
    }
    return texts[k];
  };
  for (int i = GetSize() - 2; i >= 0; --i) {
    for (int j = GetSize() - 1; j > i; --j) {
      if (variants_[i]->classes != variants_[j]->classes || textOf(i) != textOf(j)) continue;
      variants_.erase(variants_.begin() + j);
      texts.erase(texts.begin() + j);
      joined.erase(joined.begin() + j);
    }
  }
}
