/*
 * Keeps a list of 32-bit words to which Add admits no value twice, and answers bit and class
 * queries over it. count_ decides the storage: a single word sits in value_, two or more in a heap
 * array owned through array_. Copying, moving, growing and clearing must therefore keep count_ and
 * the storage in step.
 */
#include "2-foundation/feature_set.h"

#include <algorithm>
#include <stdexcept>

CFeatureSet::CFeatureSet(const CFeatureSet& other) : count_(other.count_) {
  if (count_ > 1) {
    array_ = new uint32_t[count_];
    std::copy(other.array_, other.array_ + count_, array_);
  } else {
    value_ = other.value_;
  }
}

CFeatureSet::CFeatureSet(CFeatureSet&& other) noexcept : count_(other.count_) {
  if (count_ > 1) {
    array_ = other.array_;
  } else {
    value_ = other.value_;
  }
  // A count of 0 keeps the source's destructor from deleting the array that now belongs here.
  other.count_ = 0;
  other.value_ = 0;
}

CFeatureSet& CFeatureSet::operator=(const CFeatureSet& other) {
  if (this != &other) {
    // Copying first means a failed allocation leaves this set as it was.
    CFeatureSet copy(other);
    *this = std::move(copy);
  }
  return *this;
}

CFeatureSet& CFeatureSet::operator=(CFeatureSet&& other) noexcept {
  if (this != &other) {
    // Frees the old array while count_ and array_ still describe it.
    RemoveAll();
    count_ = other.count_;
    if (count_ > 1) {
      array_ = other.array_;
    } else {
      value_ = other.value_;
    }
    other.count_ = 0;
    other.value_ = 0;
  }
  return *this;
}

CFeatureSet::~CFeatureSet() { RemoveAll(); }

void CFeatureSet::RemoveAll() {
  if (count_ > 1) delete[] array_;
  count_ = 0;
  value_ = 0;
}

// The array grows by exactly one element per new value, so each addition beyond the first copies
// all earlier ones.
CFeatureSet& CFeatureSet::Add(uint32_t value) {
  if (HasValue(value)) return *this;
  if (count_ == 0) {
    value_ = value;
  } else {
    uint32_t* grown = new uint32_t[count_ + 1];
    const uint32_t* old = Values();
    std::copy(old, old + count_, grown);
    grown[count_] = value;
    // The old values must be copied before this, and array_ replaced only afterwards; with a count
    // of 1 there is no array to free.
    if (count_ > 1) delete[] array_;
    array_ = grown;
  }
  ++count_;
  return *this;
}

CFeatureSet& CFeatureSet::AddSet(const CFeatureSet& other) {
  if (&other == this) return *this;  // every value is already here
  const uint32_t* values = other.Values();
  for (int i = 0; i < other.count_; ++i) Add(values[i]);
  return *this;
}

uint32_t CFeatureSet::GetAt(int index) const {
  if (index < 0 || index >= count_) throw std::out_of_range("CFeatureSet::GetAt: index out of range");
  return Values()[index];
}

int CFeatureSet::HasValue(uint32_t value) const {
  const uint32_t* values = Values();
  for (int i = 0; i < count_; ++i)
    if (values[i] == value) return 1;
  return 0;
}

int CFeatureSet::MatchesAny(const CFeatureSet& other) const {
  const uint32_t* values = other.Values();
  for (int i = 0; i < other.count_; ++i)
    if (HasBits(values[i])) return 1;
  return 0;
}

// One shared class bit is enough. A word without class bits matches nothing.
int CFeatureSet::HasWordClass(uint32_t word) const {
  const uint32_t classes = word & feature::kClassMask;
  const uint32_t* values = Values();
  for (int i = 0; i < count_; ++i)
    if (values[i] & classes) return 1;
  return 0;
}

int CFeatureSet::SharesWordClass(const CFeatureSet& other) const {
  const uint32_t* values = other.Values();
  for (int i = 0; i < other.count_; ++i)
    if (HasWordClass(values[i])) return 1;
  return 0;
}

// Bits are not limited to the mask: 0x35 with mask 0x0F and bits 0x02 becomes 0x32. Values that
// become equal are not merged.
void CFeatureSet::ReplaceBits(uint32_t mask, uint32_t bits) {
  uint32_t* values = Values();
  for (int i = 0; i < count_; ++i) values[i] = (values[i] & ~mask) | bits;
}

// Returns the masked part of the first value that has all the wanted bits and a nonzero field.
// With bits 0x01 and mask 0xF0, the values 0x12 and 0x31 give 0x30, since 0x12 lacks bit 0x01.
uint32_t CFeatureSet::GetField(uint32_t bits, uint32_t mask) const {
  if (count_ == 1) return (value_ & bits) == bits ? (value_ & mask) : 0;
  for (int i = 0; i < count_; ++i) {
    const uint32_t v = array_[i];
    if ((v & bits) == bits && (v & mask) != 0) return v & mask;
  }
  return 0;
}
