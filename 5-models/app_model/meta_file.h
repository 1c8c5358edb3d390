#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "1-platform/ui/geometry.h"

// A rectangle in a metafile's or a device's units.
using MetaRect = UiRect;

// A Windows metafile picture: the 22-byte placeable header (all zero when
// the file has none) and the metafile itself, its 18-byte header and its
// records, kept as read. Every read checks its bounds: a file cut short or
// with sizes that point past its end is "not loaded", never read beyond.
class CMetaFile {
 public:
  static constexpr uint32_t kPlaceableKey = 0x9AC6CDD7;
  static constexpr size_t kPlaceableSize = 22;
  static constexpr size_t kHeaderSize = 18;

  // Reads a metafile (an optional placeable header, then a metafile header
  // of type 1 or 2 whose size field, in 16-bit words, gives the bytes to
  // take). False, and the picture empty, when the bytes are no metafile.
  bool Load(std::string_view bytes);
  bool LoadFile(const std::string& path);
  void Clear();
  bool IsEmpty() const { return data_.empty(); }

  const std::array<uint8_t, kPlaceableSize>& PlaceableHeader() const { return placeable_; }
  bool HasPlaceableHeader() const;
  // The placeable header's bounding box and units per inch (0 without one).
  MetaRect BoundingBox() const;
  int UnitsPerInch() const;
  // The metafile's bytes: its header and records.
  const std::string& Data() const { return data_; }

  // The stored form: the 22 header bytes, a 32-bit byte count n and the n
  // bytes of the metafile (n = 0 for an empty picture). Deserialize is
  // false for a form cut short or holding no metafile.
  std::string Serialize() const;
  bool Deserialize(std::string_view stored);

  // Where the picture goes in the rectangle for an alignment 0-11: with a
  // placeable header whose units per inch is not 0 the picture's size is
  // its box in 0.1 mm; 1-3 at the top, 4-6 in the middle, 7-9 at the
  // bottom; 1, 4, 7 at the left, 2, 5, 8 centred, 3, 6, 9 at the right;
  // 0 and 10 fill the rectangle; 11 keeps the picture's proportions,
  // centred. Except for 11 the result lies within the rectangle.
  MetaRect FitRect(const MetaRect& rect, int alignment) const;

  // Each record after the header in turn, up to the end record (function
  // 0) or the end of the data: its function number and its parameters as
  // 16-bit words. A record whose size runs past the data ends the walk.
  // False when the walk ended on such a record.
  bool ForEachRecord(const std::function<void(uint16_t function, const uint16_t* params, size_t count)>& visit)
      const;

 private:
  std::array<uint8_t, kPlaceableSize> placeable_{};
  std::string data_;
};
