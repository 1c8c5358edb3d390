#pragma once

#include <vector>

#include "4-translation/phrase/index_error.h"

// A growable array of plain records as the passes use them: new elements
// get the record's defaults; ElementAt throws PhraseIndexError for an index
// outside the array.
template <class T>
class CRecordArray : public std::vector<T> {
 public:
  using std::vector<T>::vector;

  int GetSize() const { return static_cast<int>(this->size()); }
  T& ElementAt(int i) {
    CheckIndex(i, GetSize(), "record");
    return (*this)[i];
  }
  const T& ElementAt(int i) const {
    CheckIndex(i, GetSize(), "record");
    return (*this)[i];
  }
  // Grows the array with default records when i lies past its end; a
  // negative i throws PhraseIndexError.
  void SetAtGrow(int i, const T& value) {
    if (i < 0) CheckIndex(i, GetSize(), "record");
    if (i >= GetSize()) this->resize(i + 1);
    (*this)[i] = value;
  }
};
