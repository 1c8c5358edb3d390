/*
 * Checks, stores and reads the bytes of a Windows metafile, whose numbers are little-endian. Load
 * sets the two members only after its size checks have passed, so a failure leaves the picture
 * empty; LoadFile and Deserialize go through it. FitRect then works from the placeable header
 * alone, and ForEachRecord from the metafile's own bytes.
 */
#include "5-models/app_model/meta_file.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

// The caller must have checked that at + 1 lies inside the bytes. The casts to uint8_t keep a char
// of 0x80 or more from spreading its sign over the other byte.
uint16_t Word(std::string_view bytes, size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1]) << 8);
}

uint32_t DoubleWord(std::string_view bytes, size_t at) {
  return static_cast<uint32_t>(Word(bytes, at)) | static_cast<uint32_t>(Word(bytes, at + 2)) << 16;
}

// Box coordinates can be negative: the cast to int16_t turns the bytes FF FF into -1.
int SignedWord(const std::array<uint8_t, CMetaFile::kPlaceableSize>& header, size_t at) {
  return static_cast<int16_t>(static_cast<uint16_t>(header[at] | header[at + 1] << 8));
}

void AppendDoubleWord(std::string& out, uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>((value >> shift) & 0xFF);
}

}  // namespace

bool CMetaFile::Load(std::string_view bytes) {
  Clear();
  size_t start = 0;
  std::array<uint8_t, kPlaceableSize> placeable{};
  if (bytes.size() >= 4 && DoubleWord(bytes, 0) == kPlaceableKey) {
    if (bytes.size() < kPlaceableSize) return false;
    std::copy_n(reinterpret_cast<const uint8_t*>(bytes.data()), kPlaceableSize, placeable.begin());
    start = kPlaceableSize;
  }
  if (bytes.size() < start + kHeaderSize) return false;
  const std::string_view metafile = bytes.substr(start);
  const uint16_t type = Word(metafile, 0);
  if (type != 1 && type != 2) return false;
  // The doubling is done in 64 bits; in 32 bits a count of 0x80000009 words would wrap to 18 bytes
  // and pass the test below.
  const uint64_t size = 2ULL * DoubleWord(metafile, 6);
  if (size < kHeaderSize || size > metafile.size()) return false;
  placeable_ = placeable;
  // Bytes after the counted size are dropped.
  data_.assign(metafile.substr(0, static_cast<size_t>(size)));
  return true;
}

bool CMetaFile::LoadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    Clear();
    return false;
  }
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  return Load(bytes);
}

void CMetaFile::Clear() {
  placeable_.fill(0);
  data_.clear();
}

bool CMetaFile::HasPlaceableHeader() const {
  const std::string_view header(reinterpret_cast<const char*>(placeable_.data()), placeable_.size());
  return DoubleWord(header, 0) == kPlaceableKey;
}

MetaRect CMetaFile::BoundingBox() const {
  return {SignedWord(placeable_, 6), SignedWord(placeable_, 8), SignedWord(placeable_, 10),
          SignedWord(placeable_, 12)};
}

int CMetaFile::UnitsPerInch() const { return static_cast<uint16_t>(placeable_[14] | placeable_[15] << 8); }

std::string CMetaFile::Serialize() const {
  std::string out(reinterpret_cast<const char*>(placeable_.data()), placeable_.size());
  AppendDoubleWord(out, static_cast<uint32_t>(data_.size()));
  out += data_;
  return out;
}

bool CMetaFile::Deserialize(std::string_view stored) {
  Clear();
  if (stored.size() < kPlaceableSize + 4) return false;
  const uint32_t count = DoubleWord(stored, kPlaceableSize);
  // The length test above keeps this subtraction from wrapping below zero.
  if (count > stored.size() - kPlaceableSize - 4) return false;
  std::array<uint8_t, kPlaceableSize> placeable{};
  std::copy_n(reinterpret_cast<const uint8_t*>(stored.data()), kPlaceableSize, placeable.begin());
  // Load refuses zero bytes, so the empty picture is handled here; its header is still restored.
  if (count == 0) {
    placeable_ = placeable;
    return true;
  }
  // The metafile is read as a file without a placeable header would be.
  if (!Load(stored.substr(kPlaceableSize + 4, count))) return false;
  // Load has set placeable_ from the metafile bytes alone, so the stored header must go in after
  // it.
  placeable_ = placeable;
  return true;
}

MetaRect CMetaFile::FitRect(const MetaRect& rect, int alignment) const {
  const int units = UnitsPerInch();
  if (!HasPlaceableHeader() || units == 0 || alignment == 0 || alignment == 10 || alignment < 0 ||
      alignment > 11)
    return rect;
  // A box 2880 units wide at 1440 units per inch gives 2880 * 254 / 1440 = 508, or 50.8 mm. A box
  // with its sides swapped has a negative size, so the absolute value counts.
  const MetaRect box = BoundingBox();
  // 0.1 mm: 254 to the inch.
  const long long width = std::abs(static_cast<long long>(box.Width())) * 254 / units;
  const long long height = std::abs(static_cast<long long>(box.Height())) * 254 / units;
  if (alignment == 11) {
    if (width == 0 || height == 0) return rect;
    // Cross-multiplying compares the proportions without rounding. A picture of 200 x 100 in a
    // rectangle of 300 x 300 gives 30000 against 60000, so w stays 300, h becomes 300 * 100 / 200
    // = 150 and top moves down by 75.
    long long w = rect.Width(), h = rect.Height();
    if (w * height > h * width)
      w = h * width / height;
    else
      h = w * height / width;
    const int left = rect.left + static_cast<int>((rect.Width() - w) / 2);
    const int top = rect.top + static_cast<int>((rect.Height() - h) / 2);
    return {left, top, left + static_cast<int>(w), top + static_cast<int>(h)};
  }
  // The cap at the rectangle's size keeps the result inside it on each alignment from 1 to 9.
  const int w = static_cast<int>(std::min<long long>(width, rect.Width()));
  const int h = static_cast<int>(std::min<long long>(height, rect.Height()));
  // Alignment 6 gives column 5 % 3 = 2 and row 5 / 3 = 1: right, middle.
  const int column = (alignment - 1) % 3;  // 0 left, 1 centre, 2 right
  const int row = (alignment - 1) / 3;     // 0 top, 1 middle, 2 bottom
  const int left = column == 0 ? rect.left : column == 1 ? rect.left + (rect.Width() - w) / 2 : rect.right - w;
  const int top = row == 0 ? rect.top : row == 1 ? rect.top + (rect.Height() - h) / 2 : rect.bottom - h;
  return {left, top, left + w, top + h};
}

bool CMetaFile::ForEachRecord(
    const std::function<void(uint16_t function, const uint16_t* params, size_t count)>& visit) const {
  if (data_.size() < kHeaderSize) return true;
  const std::string_view bytes(data_);
  // The header's own size, in words, says where the records start.
  size_t at = 2 * static_cast<size_t>(Word(bytes, 2));
  if (at < kHeaderSize) at = kHeaderSize;
  std::vector<uint16_t> params;
  // A record needs at least 6 bytes, its size and its function number; fewer left over end the
  // walk as a normal end.
  while (at + 6 <= bytes.size()) {
    const uint64_t words = DoubleWord(bytes, at);
    const uint16_t function = Word(bytes, at + 4);
    if (function == 0) return true;
    // Size and function take three words, so a smaller size would make the parameter count wrap,
    // and a size of 0 would never move on.
    if (words < 3 || at + 2 * words > bytes.size()) return false;
    params.resize(static_cast<size_t>(words - 3));
    for (size_t i = 0; i < params.size(); ++i) params[i] = Word(bytes, at + 6 + 2 * i);
    // The buffer is used again for the next record, so the pointer holds only during the call.
    visit(function, params.data(), params.size());
    at += static_cast<size_t>(2 * words);
  }
  return true;
}
