/*
 * Compares and copies text formats field by field and keeps format runs in a growable array.
 * Assigning a run goes through CTextFormat::Copy to both format parts, so fields that Copy leaves
 * out keep the target's values, while copy construction carries everything. Writes into the array
 * use that assignment, and growth passes through SetSize and Reserve.
 */
#include "2-foundation/format_record.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

int CParaFormat::UsedTabCount() const { return std::clamp<int>(cTabCount, 0, kMaxTabStops); }

int CParaFormat::IsEqual(const CParaFormat& other) const {
  if (dwMask != other.dwMask || wNumbering != other.wNumbering || wReserved != other.wReserved ||
      dxStartIndent != other.dxStartIndent || dxRightIndent != other.dxRightIndent ||
      dxOffset != other.dxOffset || wAlignment != other.wAlignment || cTabCount != other.cTabCount)
    return 0;
  // The counts were found equal above, so one clamped count serves both tab arrays.
  const int tabs = UsedTabCount();
  return std::equal(rgxTabs, rgxTabs + tabs, other.rgxTabs) ? 1 : 0;
}

void CParaFormat::Copy(const CParaFormat& other) {
  dwMask = other.dwMask;
  wNumbering = other.wNumbering;
  wReserved = other.wReserved;
  dxStartIndent = other.dxStartIndent;
  dxRightIndent = other.dxRightIndent;
  dxOffset = other.dxOffset;
  wAlignment = other.wAlignment;
  cTabCount = other.cTabCount;
  // The raw cTabCount is copied as it stands, but the range is bounded by its clamped value: a
  // count of 40 copies 32 stops, a count of -1 none.
  std::copy(other.rgxTabs, other.rgxTabs + other.UsedTabCount(), rgxTabs);
}

namespace {

// A face name that lost its terminator still compares and copies only
// inside its field.
size_t FaceNameLength(const char* name) { return strnlen(name, CCharFormat::kFaceNameSize - 1); }

}  // namespace

int CCharFormat::IsEqual(const CCharFormat& other) const {
  if (dwMask != other.dwMask || dwEffects != other.dwEffects || yHeight != other.yHeight ||
      yOffset != other.yOffset || crTextColor != other.crTextColor ||
      bPitchAndFamily != other.bPitchAndFamily)
    return 0;
  // Only the characters before the terminator are compared; leftovers behind it do not make two
  // names differ.
  const size_t length = FaceNameLength(szFaceName);
  return length == FaceNameLength(other.szFaceName) && std::memcmp(szFaceName, other.szFaceName, length) == 0
             ? 1
             : 0;
}

void CCharFormat::Copy(const CCharFormat& other) {
  dwMask = other.dwMask;
  dwEffects = other.dwEffects;
  yHeight = other.yHeight;
  yOffset = other.yOffset;
  crTextColor = other.crTextColor;
  bPitchAndFamily = other.bPitchAndFamily;
  // Copying onto itself must stop here, because memcpy does not allow overlapping ranges.
  if (this == &other) return;
  const size_t length = FaceNameLength(other.szFaceName);
  std::memcpy(szFaceName, other.szFaceName, length);
  // The length is at most 31, so the terminator always fits in the field.
  szFaceName[length] = '\0';
}

void CTextFormat::Copy(const CTextFormat& other) {
  para.Copy(other.para);
  chr.Copy(other.chr);
}

s_Format& s_Format::operator=(const s_Format& other) {
  format.Copy(other.format);
  start = other.start;
  end = other.end;
  flag = other.flag;
  return *this;
}

s_Format& CFormatArray::ElementAt(int index) {
  if (index < 0 || index >= GetSize()) throw std::out_of_range("format run index out of range");
  return items_[static_cast<size_t>(index)];
}

const s_Format& CFormatArray::GetAt(int index) const {
  if (index < 0 || index >= GetSize()) throw std::out_of_range("format run index out of range");
  return items_[static_cast<size_t>(index)];
}

void CFormatArray::Reserve(size_t needed) {
  if (needed <= items_.capacity()) return;
  size_t step = static_cast<size_t>(growBy_);
  // With the default rule 100 runs grow by 12 to room for 112, and 10 runs grow by the minimum of
  // 4 to 14.
  if (step == 0) step = std::clamp<size_t>(items_.size() / 8, 4, 1024);
  items_.reserve(std::max(needed, items_.size() + step));
}

void CFormatArray::SetSize(int newSize, int growBy) {
  if (growBy >= 0) growBy_ = growBy;
  if (newSize < 0) throw std::out_of_range("negative format array size");
  // Reserving first means resize finds the room ready and does not apply the vector's own growth
  // rule.
  Reserve(static_cast<size_t>(newSize));
  items_.resize(static_cast<size_t>(newSize));
}

int CFormatArray::Add(const s_Format& run) {
  const int index = GetSize();
  SetAtGrow(index, run);
  return index;
}

void CFormatArray::SetAtGrow(int index, const s_Format& run) {
  if (index < 0) throw std::out_of_range("negative format run index");
  if (index >= GetSize()) {
    // The run may live in this array: take a copy before the storage moves.
    const s_Format copy(run);
    // An index beyond the end also creates the runs between, which keep start and end at -1.
    SetSize(index + 1);
    // The slot is a newly built run, so fields that the assignment skips hold their defaults here:
    // bCharSet is 0 whatever the given run had.
    items_[static_cast<size_t>(index)] = copy;
    return;
  }
  items_[static_cast<size_t>(index)] = run;
}

void CFormatArray::RemoveAt(int index, int count) {
  if (index < 0 || count < 0 || index + count > GetSize())
    throw std::out_of_range("format run index out of range");
  items_.erase(items_.begin() + index, items_.begin() + index + count);
}

// The capacity stays, so refilling the array up to it needs no new storage.
void CFormatArray::RemoveAll() { items_.clear(); }
