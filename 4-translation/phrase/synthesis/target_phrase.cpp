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
  // The test of IsSameVariant, with each variant's text joined once.
  std::vector<std::string> texts(variants_.size());
  for (size_t v = 0; v < variants_.size(); ++v) variants_[v]->GetShownText(texts[v]);
  for (int i = GetSize() - 2; i >= 0; --i) {
    for (int j = GetSize() - 1; j > i; --j) {
      if (variants_[i]->classes == variants_[j]->classes && texts[i] == texts[j]) {
        variants_.erase(variants_.begin() + j);
        texts.erase(texts.begin() + j);
      }
    }
  }
}
