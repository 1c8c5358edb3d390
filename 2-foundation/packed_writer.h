#pragma once

// Writer of packed data files in the layout that 2-foundation/packed_file.h
// reads: the data of each sub-file is cut into 2,048-byte units, every unit
// compressed on its own (no reference before its first byte) and padded to a
// byte, the units of a block sharing the block's Huffman tables.
//
// Writing a container, sub-file k being the k-th element:
//
//   std::vector<PackedSubFile> subFiles(3);
//   subFiles[0].data = tables;                    // keys all 0
//   subFiles[1].data = lexiconText;
//   subFiles[1].key = PackedLineKey(LexiconKeyOfLine);
//   subFiles[2].data = rules;
//   subFiles[2].kind = PackedBlockKind::Stored;
//   WritePackedFile(path, EncodePackedContainer(subFiles));
//
// then OpenPackedSubFile(path, k). EncodePackedSubFile(subFile, 0) alone is
// a single file for OpenPackedFile. Data too large for the format (a
// container past 2 GiB, more than 1,024 blocks of the largest size allowed)
// throws std::length_error.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Plain: stored blocks behind a unit index, the units read by copying and
// found by key; for data read a unit at a time on every word, where
// inflating would cost more than the larger file.
enum class PackedBlockKind { Stored, Fixed, Dynamic, Plain };

// Key of a unit. The view runs from the unit's first byte to the end of the
// sub-file's data, so a line that begins near the end of the unit can be read
// whole. No value: no line begins in the unit, which then takes the previous
// unit's key (0 for the first), keeping the keys ascending.
using PackedKeyFunction = std::function<std::optional<uint32_t>(std::string_view fromUnitStart)>;

struct PackedSubFile {
  std::string data;
  PackedBlockKind kind = PackedBlockKind::Dynamic;
  PackedKeyFunction key;   // none: every key is 0
  int unitsPerBlock = 16;  // raised when the data would need more than 1,024 blocks
};

// A key function for text made of lines that each begin with '\n': the key of
// the first line that begins in the unit, computed by `lineKey` from the text
// starting at that '\n' and running to the end of the data.
PackedKeyFunction PackedLineKey(std::function<uint32_t(std::string_view fromLineStart)> lineKey);

// The bytes of one sub-file as it lies at file offset `base`: its blocks,
// directory, block count and total (its uncompressed size).
std::string EncodePackedSubFile(const PackedSubFile& subFile, uint32_t base);

// The bytes of a container of the sub-files in order, with its sub-file table.
std::string EncodePackedContainer(const std::vector<PackedSubFile>& subFiles);

// Writes bytes to a temporary file beside `path` and renames it into place;
// false when it cannot, leaving any earlier file untouched.
bool WritePackedFile(const std::filesystem::path& path, const std::string& bytes);
