#pragma once

#include <cstdint>

// Bit fields of a feature word: one grammatical reading of a word.
namespace feature {
inline constexpr uint32_t kNoun = 0x1;
inline constexpr uint32_t kAdjective = 0x2;
inline constexpr uint32_t kPronoun = 0x4;
inline constexpr uint32_t kNumeral = 0x8;
inline constexpr uint32_t kVerb = 0x10;
inline constexpr uint32_t kAdverb = 0x20;
inline constexpr uint32_t kPreposition = 0x40;
inline constexpr uint32_t kConjunction = 0x80;
inline constexpr uint32_t kClassMask = 0xFF;
inline constexpr uint32_t kMarked = 0x100;
inline constexpr uint32_t kSingular = 0x200;
inline constexpr uint32_t kPlural = 0x400;
inline constexpr uint32_t kNumberMask = 0x600;
inline constexpr uint32_t kMasculineAnimate = 0x800;
inline constexpr uint32_t kMasculineInanimate = 0x1000;
inline constexpr uint32_t kFeminine = 0x2000;
inline constexpr uint32_t kNeuter = 0x4000;
inline constexpr uint32_t kGenderMask = 0x7800;
inline constexpr uint32_t kCase1 = 0x8000;  // case n is kCase1 << (n - 1)
inline constexpr uint32_t kCaseMask = 0x3F8000;
inline constexpr uint32_t kPersonMask = 0x38000;  // persons 1 to 3 share the first case bits
inline constexpr uint32_t kInfinitive = 0x800000;
inline constexpr uint32_t kFinite = 0x8000000;
inline constexpr uint32_t kVerbFormMask = 0x3FC00000;
inline constexpr uint32_t kPronounO = 0x40000000;
inline constexpr uint32_t kNegation = 0x80000000;
}  // namespace feature

// A small set of feature words, unique values in the order added. One value
// is held inline; more go to a heap array that grows by one, since a word
// rarely has more than two readings.
class CFeatureSet {
 public:
  CFeatureSet() = default;
  CFeatureSet(const CFeatureSet& other);
  CFeatureSet(CFeatureSet&& other) noexcept;
  CFeatureSet& operator=(const CFeatureSet& other);
  CFeatureSet& operator=(CFeatureSet&& other) noexcept;
  ~CFeatureSet();

  int GetCount() const { return count_; }
  void RemoveAll();
  CFeatureSet& Add(uint32_t value);
  CFeatureSet& AddSet(const CFeatureSet& other);
  // Throws std::out_of_range for an index outside the set.
  uint32_t GetAt(int index) const;

  int HasValue(uint32_t value) const;
  // Inline: the synthesis asks it for every word at every step.
  int HasBits(uint32_t bits) const {
    const uint32_t* values = Values();
    for (int i = 0; i < count_; ++i)
      if ((values[i] & bits) == bits) return 1;
    return 0;
  }
  int MatchesAny(const CFeatureSet& other) const;
  int HasWordClass(uint32_t word) const;
  int SharesWordClass(const CFeatureSet& other) const;
  void ReplaceBits(uint32_t mask, uint32_t bits);

  uint32_t GetCase(uint32_t bits) const { return GetField(bits, feature::kCaseMask); }
  uint32_t GetPerson(uint32_t bits) const { return GetField(bits, feature::kPersonMask); }
  uint32_t GetNumber(uint32_t bits) const { return GetField(bits, feature::kNumberMask); }
  uint32_t GetGender(uint32_t bits) const { return GetField(bits, feature::kGenderMask); }
  uint32_t GetVerbForm(uint32_t bits) const { return GetField(bits, feature::kVerbFormMask); }

 private:
  const uint32_t* Values() const { return count_ > 1 ? array_ : &value_; }
  uint32_t* Values() { return count_ > 1 ? array_ : &value_; }
  uint32_t GetField(uint32_t bits, uint32_t mask) const;

  int count_ = 0;
  union {
    uint32_t value_ = 0;  // the only value when count_ is 1
    uint32_t* array_;     // count_ values when count_ is 2 or more
  };
};
