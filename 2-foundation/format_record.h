#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Paragraph format of a run of text, field for field as the rich-text
// editors hand it over.
class CParaFormat {
 public:
  static constexpr int kMaxTabStops = 32;

  CParaFormat() = default;
  virtual ~CParaFormat() = default;
  CParaFormat(const CParaFormat&) = default;
  CParaFormat& operator=(const CParaFormat&) = default;

  // Equal when every field but cbSize matches, with the tab stops compared
  // as far as cTabCount reaches.
  int IsEqual(const CParaFormat& other) const;
  // Copies the fields IsEqual compares; cbSize and the tab stops past
  // cTabCount stay as they are.
  void Copy(const CParaFormat& other);
  // cTabCount held to 0..32, so a stray count never reads past rgxTabs.
  int UsedTabCount() const;

  uint32_t cbSize = 156;
  uint32_t dwMask = 0;
  uint16_t wNumbering = 0;
  uint16_t wReserved = 0;  // carries the paragraph effects
  int32_t dxStartIndent = 0;
  int32_t dxRightIndent = 0;
  int32_t dxOffset = 0;
  uint16_t wAlignment = 0;
  int16_t cTabCount = 0;
  int32_t rgxTabs[kMaxTabStops] = {};
};

// Character format of a run of text.
class CCharFormat {
 public:
  static constexpr size_t kFaceNameSize = 32;

  CCharFormat() = default;
  virtual ~CCharFormat() = default;
  CCharFormat(const CCharFormat&) = default;
  CCharFormat& operator=(const CCharFormat&) = default;

  // bCharSet is neither compared nor copied: a run carried onto the target
  // text keeps the target's character set.
  int IsEqual(const CCharFormat& other) const;
  void Copy(const CCharFormat& other);

  uint32_t cbSize = 60;
  uint32_t dwMask = 0;
  uint32_t dwEffects = 0;
  int32_t yHeight = 0;
  int32_t yOffset = 0;
  uint32_t crTextColor = 0;
  uint8_t bCharSet = 0;
  uint8_t bPitchAndFamily = 0;
  char szFaceName[kFaceNameSize] = {};  // kept NUL-terminated by Copy
};

class CTextFormat {
 public:
  virtual ~CTextFormat() = default;
  void Copy(const CTextFormat& other);

  CParaFormat para;
  CCharFormat chr;
};

// One format run: the formats and the character range [start, end) they
// apply to.
class s_Format {
 public:
  s_Format() = default;
  virtual ~s_Format() = default;
  // A plain copy (used when the array moves its elements).
  s_Format(const s_Format&) = default;
  // Both parts as CTextFormat::Copy, then start, end and flag.
  s_Format& operator=(const s_Format& other);

  CTextFormat format;
  int start = -1;
  int end = -1;
  int flag = 0;
};

// Growable array of format runs. When no grow-by is set it grows by a
// eighth of its size, at least 4 and at most 1,024 elements.
class CFormatArray {
 public:
  int GetSize() const { return static_cast<int>(items_.size()); }
  int GetCount() const { return GetSize(); }
  int GetCapacity() const { return static_cast<int>(items_.capacity()); }
  bool IsEmpty() const { return items_.empty(); }

  // Checked access: std::out_of_range for an index outside 0..size-1.
  s_Format& ElementAt(int index);
  const s_Format& GetAt(int index) const;
  s_Format& operator[](int index) { return ElementAt(index); }
  const s_Format& operator[](int index) const { return GetAt(index); }

  // Grows to newSize (new runs built by s_Format's constructor) or drops
  // the runs past it; growBy -1 keeps the current step, otherwise sets it.
  void SetSize(int newSize, int growBy = -1);
  // Appends a new run, then assigns the given one with s_Format::operator=;
  // returns its index.
  int Add(const s_Format& run);
  // Grows to index + 1 when needed and assigns the run there.
  void SetAtGrow(int index, const s_Format& run);
  void RemoveAt(int index, int count = 1);
  void RemoveAll();

 private:
  void Reserve(size_t needed);

  std::vector<s_Format> items_;
  int growBy_ = 0;  // 0: the default rule above
};
