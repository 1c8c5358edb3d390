#include "4-translation/phrase/synthesis/target_phrase.h"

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
  for (int i = GetSize() - 2; i >= 0; --i) {
    for (int j = GetSize() - 1; j > i; --j) {
      if (IsSameVariant(*variants_[i], *variants_[j])) variants_.erase(variants_.begin() + j);
    }
  }
}
